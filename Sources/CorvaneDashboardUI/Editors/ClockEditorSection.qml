import QtQuick
import QtQuick.Controls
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
            font: DashboardFonts.title3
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
    Switch {
        objectName: "uses24Hour"
        text: qsTr("Use 24-hour time")
        checked: section.deviceEditor.clockUses24Hour
        onToggled: {
            const on = checked
            // The setting is the model's: the switch shows it again once it is stored.
            checked = Qt.binding(() => section.deviceEditor.clockUses24Hour)
            section.deviceEditor.clockUses24Hour = on
        }
    }
    Switch {
        objectName: "showsSeconds"
        text: qsTr("Show seconds")
        checked: section.deviceEditor.clockShowsSeconds
        onToggled: {
            const on = checked
            // The setting is the model's: the switch shows it again once it is stored.
            checked = Qt.binding(() => section.deviceEditor.clockShowsSeconds)
            section.deviceEditor.clockShowsSeconds = on
        }
    }
    Switch {
        objectName: "usesUTC"
        text: qsTr("Show UTC instead of local time")
        checked: section.deviceEditor.clockUsesUTC
        onToggled: {
            const on = checked
            // The setting is the model's: the switch shows it again once it is stored.
            checked = Qt.binding(() => section.deviceEditor.clockUsesUTC)
            section.deviceEditor.clockUsesUTC = on
        }
    }
}
