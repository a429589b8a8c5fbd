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

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        Text {
            text: qsTr("Alarm time")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
            Layout.fillWidth: true
        }
        TextField {
            id: alarmField

            objectName: "alarmField"
            // False while the text is no moment from the minute the section was shown on.
            property bool readable: true

            text: ModuleEditorTexts.alarmText(section.reminderEditor.reminderTime)
            inputMask: "9999-99-99 99:99"
            implicitWidth: 150
            color: readable ? DashboardSurfaceStyle.textColor(section.dark, 0) : Appearance.systemColor("red", section.dark)
            onTextEdited: {
                const chosen = ModuleEditorTexts.parseAlarm(text, section.shownAt)
                readable = !isNaN(chosen.getTime())
                if (readable)
                    section.reminderEditor.reminderTime = chosen
            }
        }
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
