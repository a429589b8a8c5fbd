import QtQuick
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The clock's section: its time and date as the card would show them now, and its three
// settings. The preview does not tick: it is worked out again when a setting changes.
ColumnLayout {
    id: section

    required property DeviceEditorState deviceEditor
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    readonly property date shownAt: {
        deviceEditor.clockUses24Hour
        deviceEditor.clockShowsSeconds
        deviceEditor.clockUsesUTC
        return new Date()
    }

    spacing: 10

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        Text {
            text: qsTr("Preview")
            textFormat: Text.PlainText
            font: DashboardFonts.title3
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
            Layout.fillWidth: true
        }
        Text {
            objectName: "preview"
            text: section.deviceEditor.clockText(section.shownAt)
            textFormat: Text.PlainText
            font.family: DashboardFonts.title3.family
            font.pixelSize: DashboardFonts.title3.pixelSize
            // Digits of one width, so the time does not shift as it changes.
            font.features: { "tnum": 1 }
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
    }
    EditorValueRow {
        objectName: "date"
        label: qsTr("Date")
        value: section.deviceEditor.clockDateText(section.shownAt)
        dark: section.dark
        Layout.fillWidth: true
    }
    SettingsToggleRow {
        objectName: "uses24Hour"
        label: qsTr("Use 24-hour time")
        checked: section.deviceEditor.clockUses24Hour
        dark: section.dark
        onToggled: on => section.deviceEditor.clockUses24Hour = on
        Layout.fillWidth: true
    }
    SettingsToggleRow {
        objectName: "showsSeconds"
        label: qsTr("Show seconds")
        checked: section.deviceEditor.clockShowsSeconds
        dark: section.dark
        onToggled: on => section.deviceEditor.clockShowsSeconds = on
        Layout.fillWidth: true
    }
    SettingsToggleRow {
        objectName: "usesUTC"
        label: qsTr("Show UTC instead of local time")
        checked: section.deviceEditor.clockUsesUTC
        dark: section.dark
        onToggled: on => section.deviceEditor.clockUsesUTC = on
        Layout.fillWidth: true
    }
}
