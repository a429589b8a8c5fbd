import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The clock's section: its time and date as the card would show them now, and its three
// settings. The preview does not tick: it is worked out again when a setting changes.
ColumnLayout {
    id: section

    required property ClockFeature clockSettings
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    readonly property date shownAt: {
        clockSettings.state.clockUses24Hour
        clockSettings.state.clockShowsSeconds
        clockSettings.state.clockUsesUTC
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
            text: section.clockSettings.clockText(section.shownAt)
            textFormat: Text.PlainText
            font: DashboardFonts.title3
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
    }
    EditorValueRow {
        objectName: "date"
        label: qsTr("Date")
        value: section.clockSettings.clockDateText(section.shownAt)
        dark: section.dark
        Layout.fillWidth: true
    }
    Switch {
        objectName: "uses24Hour"
        text: qsTr("Use 24-hour time")
        checked: section.clockSettings.state.clockUses24Hour
        onToggled: {
            const on = checked
            // The setting is the feature's: the switch shows it again once it is stored.
            checked = Qt.binding(() => section.clockSettings.state.clockUses24Hour)
            section.clockSettings.setClockUses24Hour(on)
        }
    }
    Switch {
        objectName: "showsSeconds"
        text: qsTr("Show seconds")
        checked: section.clockSettings.state.clockShowsSeconds
        onToggled: {
            const on = checked
            // The setting is the feature's: the switch shows it again once it is stored.
            checked = Qt.binding(() => section.clockSettings.state.clockShowsSeconds)
            section.clockSettings.setClockShowsSeconds(on)
        }
    }
    Switch {
        objectName: "usesUTC"
        text: qsTr("Show UTC instead of local time")
        checked: section.clockSettings.state.clockUsesUTC
        onToggled: {
            const on = checked
            // The setting is the feature's: the switch shows it again once it is stored.
            checked = Qt.binding(() => section.clockSettings.state.clockUsesUTC)
            section.clockSettings.setClockUsesUTC(on)
        }
    }
}
