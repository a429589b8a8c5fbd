import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The big calendar's section: a warning while the calendars cannot be read, how many events
// the month holds, and reading them again.
ColumnLayout {
    id: section

    required property CalendarFeature calendar
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property CalendarFeatureState calendarState: calendar.state

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("A full month in the notch: each day shows dots in your calendars' own colours, and the selected day's agenda sits beside the grid. It reads the same calendars as Up next, on this computer only.")
        dark: section.dark
    }
    UtilityEditorWarning {
        objectName: "deniedWarning"
        visible: {
            section.calendarState.calendar
            return UtilityEditorTexts.calendarDenied(section.calendarState)
        }
        text: qsTr("None of your calendars can be read. Check them in the Calendar module's settings.")
        dark: section.dark
    }
    EditorValueRow {
        objectName: "eventCount"
        label: qsTr("Events this view")
        value: {
            section.calendarState.bigCalendarEvents
            return String(UtilityEditorTexts.bigCalendarEventCount(section.calendarState))
        }
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "refreshBigCalendar"
        text: qsTr("Refresh")
        symbol: "arrow.clockwise"
        dark: section.dark
        onClicked: section.calendar.loadBigCalendar()
    }
}
