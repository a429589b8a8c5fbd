import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The reminder's section: its title and alarm time, edited in the model as they are typed,
// then armed, or, once armed, its moment and the way to cancel it.
ColumnLayout {
    id: section

    required property ReminderEditorState reminderEditor
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    /// Alarm times before the minute the section was shown cannot be chosen.
    readonly property date shownAt: new Date()
    readonly property bool armed: reminderEditor.reminderDate !== undefined

    spacing: 10

    TextField {
        objectName: "titleField"
        placeholderText: qsTr("Reminder")
        text: section.reminderEditor.reminderTitle
        Layout.fillWidth: true
        onTextEdited: section.reminderEditor.reminderTitle = text
    }

    EditorDateTimePicker {
        objectName: "alarmPicker"
        label: qsTr("Alarm time")
        date: section.reminderEditor.reminderTime
        earliest: section.shownAt
        dark: section.dark
        Layout.fillWidth: true
        onPicked: date => section.reminderEditor.reminderTime = date
    }

    EditorButton {
        objectName: "armButton"
        visible: !section.armed
        text: qsTr("Arm reminder")
        symbol: "alarm.fill"
        dark: section.dark
        onClicked: section.reminderEditor.armReminder()
    }
    EditorValueRow {
        objectName: "armedFor"
        visible: section.armed
        label: qsTr("Armed for")
        value: section.armed ? ModuleEditorTexts.armedFor(section.reminderEditor.reminderDate) : ""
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
        onClicked: section.reminderEditor.cancelReminder()
    }
}
