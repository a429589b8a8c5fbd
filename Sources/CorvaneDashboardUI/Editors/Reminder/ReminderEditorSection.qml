import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The reminder's section: its title and alarm time, edited in the feature as they are typed,
// then armed, or, once armed, its moment and the way to cancel it.
ColumnLayout {
    id: section

    required property ReminderFeature reminder
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    /// Alarm times before the minute the section was shown cannot be chosen.
    readonly property date shownAt: reminder.now()
    readonly property ReminderState reminderState: reminder.state
    readonly property bool armed: reminderState.hasReminderDate

    spacing: 10

    // A time offered earlier in the run may have passed by the time the section is opened.
    Component.onCompleted: reminder.offerFutureReminderTime()

    TextField {
        objectName: "titleField"
        placeholderText: qsTr("Reminder")
        text: section.reminderState.reminderTitle
        Layout.fillWidth: true
        onTextEdited: section.reminder.setReminderTitle(text)
    }

    EditorDateTimePicker {
        objectName: "alarmPicker"
        label: qsTr("Alarm time")
        date: section.reminderState.reminderTime
        earliest: section.shownAt
        dark: section.dark
        Layout.fillWidth: true
        onPicked: date => section.reminder.setReminderTime(date)
    }

    EditorButton {
        objectName: "armButton"
        visible: !section.armed
        text: qsTr("Arm reminder")
        symbol: "alarm.fill"
        dark: section.dark
        onClicked: section.reminder.armReminder()
    }
    EditorValueRow {
        objectName: "armedFor"
        visible: section.armed
        label: qsTr("Armed for")
        value: section.armed ? ModuleEditorTexts.armedFor(section.reminderState.reminderDate) : ""
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "cancelButton"
        visible: section.armed
        text: qsTr("Cancel reminder")
        symbol: "xmark"
        destructive: true
        dark: section.dark
        onClicked: section.reminder.cancelReminder()
    }
}
