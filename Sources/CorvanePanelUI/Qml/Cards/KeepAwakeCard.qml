pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// Whether the computer is kept awake and for how long: the three preset chips while off, the
// countdown (or "Until off") and a stop chip while on. Everything follows the model's period
// end; the countdown's clock ticks every second only while on and shown.
Item {
    id: card

    required property SystemCardState systemCard
    property color accent: "brown"

    readonly property bool isOn: KeepAwakeCardLogic.isOn(systemCard.keepAwakeUntil)
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    property date now: new Date()

    onIsOnChanged: now = new Date()
    onVisibleChanged: now = new Date()

    Timer {
        objectName: "keepAwakeTick"
        interval: 1000
        repeat: true
        running: card.visible && card.isOn
        onTriggered: card.now = new Date()
    }

    implicitWidth: 120
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.fill: parent
        spacing: 5

        DeckCardHeader {
            id: header
            width: parent.width
            symbol: "cup.and.saucer.fill"
            title: "KEEP AWAKE"
            tint: card.accent

            Text {
                objectName: "keepAwakeState"
                text: card.isOn ? qsTr("ON") : qsTr("OFF")
                textFormat: Text.PlainText
                color: card.isOn ? card.accent : card.secondary
                font.family: "monospace"
                font.pixelSize: 7
                font.bold: true
            }
        }

        Row {
            width: parent.width
            height: Math.max(30, parent.height - header.height - actions.height - 2 * parent.spacing)
            spacing: 8

            Symbol {
                id: icon
                objectName: "keepAwakeIcon"
                anchors.verticalCenter: parent.verticalCenter
                name: card.isOn ? "cup.and.saucer.fill" : "moon.zzz.fill"
                size: 20
                color: card.isOn ? card.accent : card.secondary
                // A slow pulse while on; none under reduce motion.
                SequentialAnimation on opacity {
                    objectName: "keepAwakePulse"
                    running: card.isOn && card.visible && !Motion.reduce
                    loops: Animation.Infinite
                    onRunningChanged: if (!running) icon.opacity = 1
                    NumberAnimation { to: 0.45; duration: 1000; easing.type: Easing.InOutQuad }
                    NumberAnimation { to: 1; duration: 1000; easing.type: Easing.InOutQuad }
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1

                Text {
                    objectName: "keepAwakeStatus"
                    text: card.isOn ? KeepAwakeCardLogic.remainingText(card.systemCard.keepAwakeUntil, card.now)
                                    : qsTr("Computer can sleep normally")
                    textFormat: Text.PlainText
                    color: card.isOn ? "white" : Qt.rgba(1, 1, 1, 0.65)
                    font.pixelSize: card.isOn ? (text === qsTr("Until off") ? 14 : 16) : 8
                    font.weight: card.isOn ? Font.DemiBold : Font.Medium
                }
                Text {
                    visible: card.isOn
                    text: qsTr("Computer won't sleep")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.65)
                    font.pixelSize: 8
                }
            }
        }

        Row {
            id: actions
            spacing: 4

            component Chip: FocusChipStyle {
                id: chip
                property string name
                signal clicked()
                accent: card.accent
                pressed: area.pressed && area.containsMouse
                Accessible.role: Accessible.Button
                Accessible.name: name
                Accessible.onPressAction: clicked()
                ToolTip.text: name
                ToolTip.visible: area.containsMouse
                ToolTip.delay: 600
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: chip.clicked()
                }
            }

            Chip {
                objectName: "keepAwakeStop"
                visible: card.isOn
                name: qsTr("Stop keeping awake")
                symbol: "stop.fill"
                isProminent: true
                onClicked: card.systemCard.stopKeepAwake()
            }
            Repeater {
                model: card.isOn ? [] : [
                    { title: "1h", name: "Keep awake for 1 hour" },
                    { title: "2h", name: "Keep awake for 2 hours" },
                    { title: "∞", name: "Keep awake until turned off" },
                ]
                delegate: Chip {
                    required property var modelData
                    required property int index
                    objectName: "keepAwakePreset" + index
                    text: modelData.title
                    name: modelData.name
                    onClicked: card.systemCard.startKeepAwake(KeepAwakeCardLogic.presetSeconds()[index])
                }
            }
        }
    }
}
