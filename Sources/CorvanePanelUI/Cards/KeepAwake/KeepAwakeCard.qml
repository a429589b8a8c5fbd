pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// Whether the computer is kept awake and for how long: the three preset chips while off, the
// countdown (or "Until off") and a stop chip while on. Everything follows the feature's period
// end; the countdown's clock ticks every second only while on and shown. The switch between
// off and on runs on the state spring (a new end time alone does not): colours blend, the
// symbol turns into the other and the status and chips cross-fade; at once under reduce
// motion or while the card is hidden.
Item {
    id: card

    required property KeepAwakeFeature keepAwake
    property color accent: "brown"

    readonly property bool isOn: countdownModel.isOn
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    property date now: new Date()
    // 0 off, 1 on: how far the switch has gone.
    readonly property real onAmount: Math.max(0, Math.min(1, switchMotion.value))

    KeepAwakeCardModel {
        id: countdownModel
        state: card.keepAwake.state
        now: card.now
    }

    onIsOnChanged: card.now = new Date()
    onVisibleChanged: card.now = new Date()

    DeckFollower {
        id: switchMotion
        objectName: "keepAwakeSwitchMotion"
        target: card.isOn ? 1 : 0
        animation: DeckMotion.state
        instant: Motion.reduce
        active: card.visible
    }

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
                color: Qt.rgba(1 + (card.accent.r - 1) * card.onAmount, 1 + (card.accent.g - 1) * card.onAmount,
                               1 + (card.accent.b - 1) * card.onAmount,
                               card.secondary.a + (card.accent.a - card.secondary.a) * card.onAmount)
                font.family: "monospace"
                font.pixelSize: 7
                font.bold: true
            }
        }

        Row {
            width: parent.width
            height: Math.max(30, parent.height - header.height - actions.height - 2 * column.spacing)
            spacing: 8

            SwitchSymbol {
                id: icon
                objectName: "keepAwakeIcon"
                anchors.verticalCenter: parent.verticalCenter
                on: card.isOn
                amount: card.onAmount
                symbolOn: "cup.and.saucer.fill"
                symbolOff: "moon.zzz.fill"
                size: 20
                weight: Font.Medium
                colorOn: card.accent
                colorOff: card.secondary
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

            // The two statuses in one place, the one left fading under the one reached.
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: card.isOn ? onStatus.implicitWidth : offStatus.implicitWidth
                height: card.isOn ? onStatus.implicitHeight : offStatus.implicitHeight

                Text {
                    id: offStatus
                    objectName: "keepAwakeSleeps"
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: 1 - card.onAmount
                    visible: opacity > 0
                    text: qsTr("Computer can sleep normally")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.65)
                    font.pixelSize: 8
                    font.weight: Font.Medium
                }
                Column {
                    id: onStatus
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: card.onAmount
                    visible: opacity > 0
                    spacing: 1

                    Text {
                        id: countdown
                        objectName: "keepAwakeStatus"
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: text === qsTr("Until off") ? 14 : 16
                        font.weight: Font.DemiBold
                    }
                    // Held at the last tick while the on status fades out.
                    Binding {
                        target: countdown
                        property: "text"
                        value: countdownModel.remainingText
                        when: card.isOn
                        restoreMode: Binding.RestoreNone
                    }
                    Text {
                        text: qsTr("Computer won't sleep")
                        textFormat: Text.PlainText
                        color: Qt.rgba(1, 1, 1, 0.65)
                        font.pixelSize: 8
                    }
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

            // The stop chip and the presets in one place, cross-fading with the switch.
            Item {
                width: presets.width
                height: presets.height

                Chip {
                    objectName: "keepAwakeStop"
                    opacity: card.onAmount
                    visible: opacity > 0
                    enabled: card.isOn
                    name: qsTr("Stop keeping awake")
                    symbol: "stop.fill"
                    isProminent: true
                    onClicked: card.keepAwake.stopKeepAwake()
                }
                Row {
                    id: presets
                    opacity: 1 - card.onAmount
                    visible: opacity > 0
                    enabled: !card.isOn
                    spacing: 4
                    Repeater {
                        model: KeepAwakeCardLogic.presets
                        delegate: Chip {
                            required property keepAwakePreset modelData
                            required property int index
                            objectName: "keepAwakePreset" + index
                            text: modelData.title
                            name: modelData.name
                            onClicked: modelData.endless ? card.keepAwake.startKeepAwake() : card.keepAwake.startKeepAwake(modelData.seconds)
                        }
                    }
                }
            }
        }
    }
}
