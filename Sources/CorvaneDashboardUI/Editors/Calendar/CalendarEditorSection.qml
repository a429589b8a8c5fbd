pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The calendar module's section: the calendars read (files and addresses), each with what the
// reader could not read of it, adding and removing them. These are the calendar access
// settings here: Corvane reads the calendars added in this list and no others.
ColumnLayout {
    id: section

    required property DashboardNavigationFeature dashboardNavigation
    required property CalendarFeature calendar
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property CalendarFeatureState calendarState: calendar.state
    /// The shared status sentence when the section opened, which another page reported (an
    /// extension added, say): it is not this section's to show, until a calendar is added here.
    property string reportedBefore
    property bool addedHere: false
    readonly property string message: dashboardNavigation.state.workspaceMessage
    readonly property string refusalText: addedHere || message !== reportedBefore ? message : ""

    spacing: 8

    EditorGroupBox {
        objectName: "sourcesBox"
        dark: section.dark
        Layout.fillWidth: true

        header: Text {
            text: qsTr("Calendars")
            textFormat: Text.PlainText
            font: DashboardFonts.headline
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }

        UtilityEditorNote {
            objectName: "noSources"
            visible: section.calendarState.calendarSources.length === 0
            caption: true
            text: qsTr("None added: the desktop's own calendars are read (Evolution's local calendars).")
            dark: section.dark
        }
        Repeater {
            objectName: "sources"
            model: section.calendarState.calendarSources

            delegate: RowLayout {
                id: sourceRow

                required property string modelData
                readonly property string problems: {
                    section.calendarState.calendarProblems
                    return UtilityEditorTexts.calendarSourceProblems(modelData, section.calendarState)
                }

                objectName: "source"
                spacing: 8
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true

                    Text {
                        objectName: "sourceName"
                        text: UtilityEditorTexts.calendarSourceName(sourceRow.modelData)
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font: DashboardFonts.body
                        color: DashboardSurfaceStyle.textColor(section.dark, 0)
                        Layout.fillWidth: true
                    }
                    Text {
                        objectName: "sourceDetail"
                        text: UtilityEditorTexts.calendarSourceDetail(sourceRow.modelData)
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font: DashboardFonts.caption
                        color: DashboardSurfaceStyle.textColor(section.dark, 1)
                        Layout.fillWidth: true
                    }
                    UtilityEditorWarning {
                        objectName: "sourceProblem"
                        visible: sourceRow.problems.length > 0
                        text: sourceRow.problems
                        dark: section.dark
                    }
                }
                EditorButton {
                    objectName: "removeSource"
                    text: qsTr("Remove")
                    symbol: "minus.circle"
                    iconOnly: true
                    tip: qsTr("Remove")
                    dark: section.dark
                    Layout.alignment: Qt.AlignTop
                    onClicked: section.calendar.removeCalendarSource(sourceRow.modelData)
                }
            }
        }
    }

    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        TextField {
            id: addressField

            objectName: "addressField"
            placeholderText: qsTr("https:// or webcal:// address of a calendar")
            Layout.fillWidth: true
            onAccepted: section.addAddress()
        }
        EditorButton {
            objectName: "addAddress"
            text: qsTr("Add")
            symbol: "plus"
            enabled: !ModuleEditorTexts.isBlank(addressField.text)
            dark: section.dark
            onClicked: section.addAddress()
        }
    }
    RowLayout {
        spacing: 8

        EditorButton {
            objectName: "addFile"
            text: qsTr("Add calendar file…")
            symbol: "calendar.badge.plus"
            dark: section.dark
            onClicked: {
                section.addedHere = true
                section.calendar.chooseCalendarFile()
            }
        }
        // Which calendars Corvane may read is set right here: the button leads to where
        // an address is added (a file is added through the button beside it).
        EditorButton {
            objectName: "calendarAccessButton"
            text: qsTr("Calendar access settings")
            symbol: "calendar.badge.exclamationmark"
            dark: section.dark
            onClicked: addressField.forceActiveFocus()
        }
    }
    Text {
        objectName: "refusal"
        visible: text.length > 0
        text: section.refusalText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.caption
        color: Appearance.systemColor("red", section.dark)
        Layout.fillWidth: true
    }

    Component.onCompleted: section.reportedBefore = section.message

    /// Adds the typed address; the field empties once the feature lists it.
    function addAddress() {
        const typed = addressField.text.trim()
        if (typed.length === 0)
            return
        section.addedHere = true
        section.calendar.addCalendarSource(typed)
        if (section.calendarState.calendarSources.indexOf(typed) >= 0)
            addressField.clear()
    }
}
