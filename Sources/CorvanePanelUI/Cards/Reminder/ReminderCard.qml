pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The one-shot reminder: four presets that arm it while none is armed; while one is, its
// title, the minutes and seconds left (read again every second while the card shows), when it
// fires, and cancel and snooze. Everything goes to the reminder feature; the card keeps nothing.
Item {
    id: card

    required property ReminderFeature reminder
    property color accent: "red"
    // Where the time comes from: the feature's clock, or a test's.
    property CardTime time: null

    readonly property ReminderState reminderState: reminder.state
    readonly property bool armed: alarm.armed

    ReminderCardModel {
        id: alarm
        state: card.reminderState
    }
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    CardClock {
        id: clock
        objectName: "reminderTick"
        period: 1
        running: card.visible && card.armed
        source: card.time ?? card.reminder
    }

    implicitWidth: 120
    implicitHeight: column.implicitHeight

    // A chip and its click area; the chip's own children go into its label.
    component Chip: Item {
        id: chip
        signal clicked()
        property alias text: style.text
        property alias symbol: style.symbol
        implicitWidth: style.implicitWidth
        implicitHeight: style.implicitHeight
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: clicked()
        DeckChipStyle {
            id: style
            anchors.fill: parent
            tint: card.accent
            pressed: area.pressed && area.containsMouse
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: chip.clicked()
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 4

        DeckCardHeader {
            objectName: "reminderHeader"
            width: parent.width
            symbol: "alarm.fill"
            title: "REMINDER"
            tint: card.accent

            Rectangle {
                objectName: "reminderDot"
                visible: card.armed
                width: 5
                height: 5
                radius: 2.5
                color: Appearance.systemColor("red", true)
            }
        }

        Text {
            objectName: "reminderTitle"
            width: parent.width
            text: card.armed ? card.reminderState.reminderTitle : ReminderCardLogic.idleTitle(card.reminderState.reminderTitle)
            textFormat: Text.PlainText
            color: card.armed ? "white" : card.secondary
            font.pixelSize: 10
            font.weight: Font.Bold
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        // Armed: the countdown and when it fires.
        Column {
            visible: card.armed
            width: parent.width
            spacing: 1

            Text {
                objectName: "reminderCountdown"
                text: card.armed ? ReminderCardLogic.countdown(alarm.date, clock.now) : ""
                textFormat: Text.PlainText
                color: card.accent
                font.pixelSize: 17
                font.weight: Font.Bold
            }
            Text {
                objectName: "reminderFireLine"
                width: parent.width
                text: card.armed ? ReminderCardLogic.fireLine(alarm.date, clock.now) : ""
                textFormat: Text.PlainText
                color: card.secondary
                font.pixelSize: 8
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        // Not armed: the presets, two to a row.
        Grid {
            objectName: "reminderPresets"
            visible: !card.armed
            width: parent.width
            columns: 2
            rowSpacing: 3
            columnSpacing: 6

            Repeater {
                model: ReminderCardLogic.presets
                Chip {
                    required property string modelData
                    objectName: "reminderPreset" + modelData
                    width: (card.width - 6) / 2
                    text: modelData
                    onClicked: card.reminder.armReminder(ReminderCardLogic.presetMinutes(modelData))
                }
            }
        }
    }

    // The foot of the card: the actions while armed, the hint otherwise.
    Row {
        objectName: "reminderActions"
        visible: card.armed
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        spacing: 4

        Chip {
            objectName: "reminderCancel"
            text: "Cancel"
            symbol: "xmark"
            onClicked: card.reminder.cancelReminder()
        }
        Chip {
            objectName: "reminderSnooze"
            text: "Snooze +5m"
            onClicked: card.reminder.armReminder(5)
        }
    }

    Text {
        objectName: "reminderHint"
        visible: !card.armed
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        text: "Full picker in dashboard"
        textFormat: Text.PlainText
        font.family: "monospace"
        font.pixelSize: 7
        color: Qt.rgba(1, 1, 1, 0.3)
    }
}
