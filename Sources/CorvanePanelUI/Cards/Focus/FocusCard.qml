pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The focus timer on its card: the set length or the end time in the header, the dial, and
// shorten, start or stop, extend and a presets menu. Everything comes from the focus feature's
// state and goes to its operations; the card keeps nothing.
Item {
    id: card

    required property FocusFeature focusTimer
    property color accent: "orange"

    // The dial's clock: ticks every second only while the card shows and a period runs.
    property date now: new Date()
    readonly property FocusCardModel model: FocusCardModel {
        state: card.focusTimer.state
        now: card.now
    }
    readonly property real focusDuration: model.duration
    readonly property bool isRunning: model.isRunning

    // A period that starts or stops shows from its first moment; told by the state itself, so
    // the new time is not written while the card's own bindings are being worked out.
    Connections {
        target: card.focusTimer.state
        function onFocusEndChanged() { card.now = new Date() }
    }
    onVisibleChanged: card.now = new Date()

    Timer {
        id: tick
        objectName: "focusTick"
        interval: 1000
        repeat: true
        running: card.visible && card.isRunning
        onTriggered: card.now = new Date()
    }

    implicitWidth: 120
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        spacing: 5

        DeckCardHeader {
            id: header
            objectName: "focusHeader"
            width: parent.width
            symbol: "timer"
            title: "FOCUS"
            tint: card.accent

            Text {
                objectName: "focusHeaderTrailing"
                text: card.model.headerText
                textFormat: Text.PlainText
                font: header.font
                color: card.accent
            }
        }

        FocusDial {
            objectName: "focusDial"
            anchors.horizontalCenter: parent.horizontalCenter
            isRunning: card.isRunning
            accent: card.accent
            progress: card.model.progress
            remaining: card.model.remaining
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3

            component Chip: FocusChipStyle {
                id: chip
                property string name
                signal clicked()
                accent: card.accent
                pressed: area.pressed && area.containsMouse && enabled
                opacity: enabled ? 1 : 0.4
                Accessible.role: Accessible.Button
                Accessible.name: name
                Accessible.onPressAction: if (enabled) clicked()
                MouseArea {
                    id: area
                    anchors.fill: parent
                    enabled: chip.enabled
                    onClicked: chip.clicked()
                }
            }

            Chip {
                objectName: "focusShorten"
                name: qsTr("Shorten focus by 5 minutes")
                symbol: "minus"
                enabled: card.model.canShorten
                onClicked: card.focusTimer.adjustFocus(-5)
            }
            Chip {
                objectName: "focusToggle"
                name: card.isRunning ? qsTr("Stop focus") : qsTr("Start focus")
                symbol: card.isRunning ? "stop.fill" : "play.fill"
                isProminent: true
                onClicked: card.focusTimer.toggleFocus()
            }
            Chip {
                objectName: "focusExtend"
                name: qsTr("Extend focus by 5 minutes")
                symbol: "plus"
                enabled: card.model.canExtend
                onClicked: card.focusTimer.adjustFocus(5)
            }

            // The presets: the resting look of a chip, without press feedback.
            Item {
                id: presetsButton
                objectName: "focusPresets"
                width: 22
                height: 22
                Accessible.role: Accessible.ButtonMenu
                Accessible.name: qsTr("Focus presets")
                Accessible.onPressAction: presetsMenu.popup(presetsButton, 0, presetsButton.height)

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Qt.rgba(1, 1, 1, 0.06)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.12)
                }
                Symbol {
                    anchors.centerIn: parent
                    name: "ellipsis"
                    size: 9
                    color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: presetsMenu.popup(presetsButton, 0, presetsButton.height)
                }

                component PresetItem: MenuItem {
                    property int minutes
                    text: qsTr("Start %1 minutes").arg(minutes)
                    onTriggered: card.focusTimer.startFocus(minutes)
                }

                Menu {
                    id: presetsMenu
                    objectName: "focusPresetsMenu"

                    PresetItem { minutes: 1 }
                    PresetItem { minutes: 2 }
                    PresetItem { minutes: 3 }
                    PresetItem { minutes: 4 }
                    PresetItem { minutes: 15 }
                    PresetItem { minutes: 25 }
                    PresetItem { minutes: 45 }
                    PresetItem { minutes: 60 }
                    MenuSeparator {}
                    MenuItem {
                        objectName: "focusEndsAtPrayer"
                        text: qsTr("End before the next prayer")
                        checkable: true
                        checked: card.focusTimer.state.focusEndsAtPrayer
                        onTriggered: card.focusTimer.setFocusEndsAtPrayer(checked)
                    }
                    MenuItem {
                        text: qsTr("Focus settings")
                        onTriggered: card.focusTimer.openDashboardPage("Settings")
                    }
                }
            }
        }
    }
}
