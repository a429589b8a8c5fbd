import QtQuick
import QtQuick.Layouts
import Corvane.Core
import Corvane.DashboardUI

// The calendar module's section: the way to the desktop's calendar privacy settings.
ColumnLayout {
    required property ModuleEditorState moduleEditor
    required property ModuleEditorDrafts drafts

    spacing: 8

    EditorButton {
        objectName: "calendarAccessButton"
        text: qsTr("Calendar access settings")
        symbol: "calendar.badge.exclamationmark"
        onClicked: moduleEditor.openPrivacySettings("Privacy_Calendars")
    }
}
