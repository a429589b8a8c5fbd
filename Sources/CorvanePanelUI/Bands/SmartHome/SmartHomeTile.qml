import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One device of the smart-home strip: its symbol, the power button when it can be switched,
// its name and status line; tinted while on, framed while selected, faded while offline.
Rectangle {
    id: tile
    objectName: "tile_" + tile.tile.id

    required property smartHomeDeviceTile tile
    property color accent: "#FFD60A"
    signal tapped()
    signal powerPressed()

    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    width: 98
    height: 52
    radius: 12
    color: tile.tile.on ? Qt.rgba(accent.r, accent.g, accent.b, 0.14) : Qt.rgba(1, 1, 1, 0.06)
    border.color: tile.tile.selected ? accent : Qt.rgba(1, 1, 1, 0.08)
    border.width: tile.tile.selected ? 1.5 : 1
    opacity: tile.tile.online ? 1 : 0.5
    Accessible.role: Accessible.Button
    Accessible.name: tile.tile.name
    Accessible.description: qsTr("Shows its controls")

    MouseArea {
        anchors.fill: parent
        onClicked: tile.tapped()
    }

    Column {
        x: 7
        y: 7
        width: parent.width - 14
        // Tight enough that both lines fit the tile's height.
        spacing: 1

        Item {
            width: parent.width
            height: 18

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: tile.tile.symbol
                size: 11
                color: tile.tile.on ? tile.accent : tile.secondary
            }
            Rectangle {
                objectName: "power"
                visible: tile.tile.power
                anchors.right: parent.right
                width: 18
                height: 18
                radius: 9
                color: tile.tile.on ? tile.accent : Qt.rgba(1, 1, 1, 0.12)
                Accessible.role: Accessible.Button
                Accessible.name: tile.tile.powerLabel

                BusyIndicator {
                    objectName: "powerSpinner"
                    anchors.centerIn: parent
                    visible: tile.tile.pending
                    running: visible && tile.visible
                    width: 12
                    height: 12
                    palette.dark: tile.tile.on ? "black" : "white"
                }
                Symbol {
                    anchors.centerIn: parent
                    visible: !tile.tile.pending
                    name: "power"
                    size: 8
                    color: tile.tile.on ? "black" : "white"
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !tile.tile.pending
                    onClicked: tile.powerPressed()
                }
            }
        }
        Text {
            objectName: "tileName"
            width: parent.width
            text: tile.tile.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: "white"
        }
        Text {
            objectName: "tileStatus"
            width: parent.width
            text: tile.tile.status
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 8
            font.weight: Font.Medium
            color: tile.secondary
        }
    }
}
