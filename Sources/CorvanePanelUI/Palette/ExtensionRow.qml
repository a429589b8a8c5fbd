pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
import Corvane.SharedUI
import Corvane.PanelUI

// One result of the palette: the module's icon tile, title and description, and its switch.
// The pointer entering the row makes it the highlight; clicking outside the switch does
// nothing. Titles and descriptions are the catalogue's own texts.
Item {
    id: row

    required property searchPaletteModule module
    property bool isEnabled: false
    property bool isSelected: false
    // How the icon tile follows a switch: a spring's duration and curve.
    required property deckAnimation tileAnimation
    signal selectRequested()
    signal toggleRequested()

    readonly property color accent: Appearance.deckAccent(true)

    implicitHeight: content.implicitHeight + 14

    HoverHandler {
        onHoveredChanged: {
            if (hovered)
                row.selectRequested()
        }
    }

    Rectangle {
        objectName: "rowHighlight"
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        radius: 8
        color: row.isSelected ? Qt.rgba(1, 1, 1, 0.09) : "transparent"
    }

    Row {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Rectangle {
            id: tile

            objectName: "iconTile"
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 9
            // 1 when the module is on; follows a switch on the tile's own spring.
            property real enabledTarget: row.isEnabled ? 1 : 0
            property real springFrom: 0
            property real springProgress: 1
            readonly property real amount: springFrom + ((row.isEnabled ? 1 : 0) - springFrom)
                                            * row.tileAnimation.valueAt(springProgress)
            color: Qt.rgba(row.accent.r * amount + (1 - amount), row.accent.g * amount + (1 - amount),
                           row.accent.b * amount + (1 - amount), 0.06 + 0.10 * amount)

            onEnabledTargetChanged: {
                const previous = enabledTarget ? 0 : 1
                springFrom = springFrom + (previous - springFrom) * row.tileAnimation.valueAt(springProgress)
                springProgress = 0
                tileSpring.restart()
            }
            NumberAnimation {
                id: tileSpring
                target: tile
                property: "springProgress"
                from: 0
                to: 1
                duration: row.tileAnimation.duration
            }

            // The "on" copy and the "off" copy trade places: opacity, scale and blur.
            Repeater {
                model: [1, 0]
                delegate: Symbol {
                    id: copy
                    required property int modelData
                    readonly property real shown: modelData === 1 ? tile.amount : 1 - tile.amount
                    anchors.centerIn: parent
                    name: row.module.symbol
                    size: 13
                    font.weight: Font.DemiBold
                    color: row.isEnabled ? row.accent : Qt.rgba(1, 1, 1, 0.55)
                    opacity: shown
                    scale: 0.25 + 0.75 * shown
                    visible: shown > 0.001
                    layer.enabled: shown < 0.999 && GraphicsInfo.api !== GraphicsInfo.Software
                    layer.effect: FastBlur { radius: 8 * (1 - copy.shown) }
                }
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - tile.width - toggle.width - 2 * content.spacing
            spacing: 1

            Text {
                width: parent.width
                text: row.module.title
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 12
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: row.module.description
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.55)
                font.pixelSize: 10
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        Switch {
            id: toggle

            objectName: "moduleSwitch"
            anchors.verticalCenter: parent.verticalCenter
            // The model decides: the switch shows what it holds and asks it to change.
            checkable: false
            checked: row.isEnabled
            padding: 0
            focusPolicy: Qt.NoFocus
            Accessible.name: qsTr("%1, %2").arg(row.module.title).arg(row.isEnabled ? "on" : "off")
            onClicked: row.toggleRequested()

            indicator: Rectangle {
                implicitWidth: 26
                implicitHeight: 15
                radius: height / 2
                color: toggle.checked ? row.accent : Qt.rgba(1, 1, 1, 0.16)

                Rectangle {
                    x: toggle.checked ? parent.width - width - 2 : 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    radius: width / 2
                    color: "white"
                    Behavior on x { enabled: !Motion.reduce; NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
                }
            }
        }
    }
}
