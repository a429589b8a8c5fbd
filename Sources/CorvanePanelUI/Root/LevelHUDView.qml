import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// A volume, brightness or keyboard-backlight change: the level's icon, a capsule bar and the
// level in percent (or "Muted"). Display only.
Item {
    id: hud

    required property systemEventShown event
    property bool calm: false

    readonly property color accent: Appearance.deckAccent(true)
    // Marked where the event was made: the title is translated and no longer tells.
    readonly property bool muted: event.muted
    readonly property bool animates: !calm && !Motion.reduce

    Accessible.role: Accessible.StaticText
    Accessible.name: event.title

    Row {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 7
        anchors.bottomMargin: 7
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 15
            color: Qt.rgba(hud.accent.r, hud.accent.g, hud.accent.b, 0.1)

            Symbol {
                objectName: "hudIcon"
                anchors.centerIn: parent
                name: hud.event.symbol
                size: 13
                font.weight: Font.DemiBold
                color: hud.muted ? Qt.rgba(1, 1, 1, 0.55) : hud.accent
            }
        }

        Item {
            id: bar

            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 30 - value.width - 2 * row.spacing
            height: 6

            Rectangle {
                anchors.fill: parent
                radius: 3
                color: Qt.rgba(1, 1, 1, 0.16)
            }

            Rectangle {
                objectName: "hudFill"
                height: parent.height
                radius: 3
                color: hud.accent
                width: NotchViewLogic.hudFillWidth(hud.event, bar.width)

                Behavior on width {
                    enabled: hud.animates
                    NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
                }
            }
        }

        Text {
            id: value

            objectName: "hudValue"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(42, implicitWidth)
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: hud.event.valueText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Qt.rgba(1, 1, 1, hud.muted ? 0.62 : 0.9)
            Accessible.ignored: true
        }
    }
}
