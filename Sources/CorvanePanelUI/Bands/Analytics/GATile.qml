import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One metric of the overview: today's value, yesterday's, the change pill and the comparison
// bar. A click opens the trend page.
CardPressStyle {
    id: tile

    required property analyticsTile figures
    property color tint: "orange"
    signal open()

    pressed: area.pressed && area.containsMouse
    implicitHeight: face.implicitHeight + 10

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(1, 1, 1, area.containsMouse ? 0.07 : 0.04)
        Behavior on color { enabled: !Motion.reduce; ColorAnimation { duration: 150 } }
    }

    Column {
        id: face
        x: 7
        y: 5
        width: parent.width - 14
        spacing: 1

        Item {
            width: parent.width
            height: 12
            Text {
                objectName: "tileTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (pill.visible ? pill.width + 2 : 0)
                elide: Text.ElideRight
                text: tile.figures.upperTitle
                textFormat: Text.PlainText
                font.family: "monospace"
                font.pixelSize: 7
                font.bold: true
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            Rectangle {
                id: pill
                objectName: "tilePill"
                visible: tile.figures.hasChange
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                readonly property color tone: tile.figures.up ? "#34C759" : "#FF3B30"
                width: pillRow.implicitWidth + 6
                height: 12
                radius: 6
                color: Qt.rgba(tone.r, tone.g, tone.b, 0.14)
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 1
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: tile.figures.up ? "arrow.up.right" : "arrow.down.right"
                        size: 7
                        color: pill.tone
                    }
                    Text {
                        objectName: "tileChange"
                        anchors.verticalCenter: parent.verticalCenter
                        text: tile.figures.change
                        textFormat: Text.PlainText
                        font.pixelSize: 7
                        font.bold: true
                        color: pill.tone
                    }
                }
            }
        }
        Text {
            objectName: "tileValue"
            text: tile.figures.value
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.bold: true
            color: "white"
        }
        Text {
            objectName: "tileYesterday"
            width: parent.width
            elide: Text.ElideRight
            text: tile.figures.vs
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.weight: Font.Medium
            color: Qt.rgba(1, 1, 1, 0.5)
        }
        Item {
            width: parent.width
            height: 4
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                radius: 1
                color: Qt.rgba(1, 1, 1, 0.08)
                Rectangle {
                    objectName: "tileBar"
                    width: parent.width * tile.figures.fraction
                    height: 2
                    radius: 1
                    color: tile.tint
                    opacity: tile.figures.barOpacity
                }
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: tile.open()
    }
    ToolTip.visible: area.containsMouse
    ToolTip.delay: 600
    ToolTip.text: tile.figures.tooltip
    Accessible.role: Accessible.Button
    Accessible.name: tile.figures.tooltip
    Accessible.onPressAction: tile.open()
}
