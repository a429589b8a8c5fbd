pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.Models
import Corvane.SharedUI
import Corvane.DashboardUI

// The screen-time section: today's foreground time, the app in front, the apps with the most
// time with their usage bars, and starting the day over.
ColumnLayout {
    id: section

    required property ScreenTimeFeature screenTime
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property screenTimeSnapshot day: screenTime.state.screenTime
    readonly property real scale: InformationEditorTexts.screenTimeScale(day)
    readonly property string foreground: InformationEditorTexts.screenTimeForeground(day)
    readonly property color accent: Appearance.deckAccent(dark)

    spacing: 10

    EditorValueRow {
        objectName: "screenTimeToday"
        label: qsTr("Today")
        value: InformationEditorTexts.screenTimeToday(section.day)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "screenTimeNow"
        visible: section.foreground.length > 0
        label: qsTr("Now in")
        value: section.foreground
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "appsTracked"
        visible: appRows.count > 0
        label: qsTr("Apps tracked")
        value: String(appRows.count)
        dark: section.dark
        Layout.fillWidth: true
    }
    Repeater {
        id: appRows
        objectName: "appRows"
        model: InformationEditorTexts.screenTimeApps(section.day)

        RowLayout {
            id: appRow

            required property screenTimeAppRow modelData
            readonly property screenTimeAppRow app: modelData

            objectName: "appRow"
            spacing: 8
            Layout.fillWidth: true

            Text {
                objectName: "appName"
                text: appRow.app.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                // One width for every name, so the bars start together.
                Layout.preferredWidth: 120
            }
            Item {
                id: bar

                objectName: "usageBar"
                implicitHeight: 4
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter

                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: Qt.rgba(0.5, 0.5, 0.5, 0.4 * 0.35)
                }
                Rectangle {
                    objectName: "usageFill"
                    width: InformationEditorTexts.usageBarWidth(bar.width, appRow.app.seconds, section.scale)
                    height: parent.height
                    radius: 2
                    color: Qt.rgba(section.accent.r, section.accent.g, section.accent.b, 0.85)
                }
            }
            Text {
                objectName: "appTime"
                text: appRow.app.time
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                font: DashboardFonts.caption
                color: DashboardSurfaceStyle.textColor(section.dark, 1)
                Layout.preferredWidth: 40
            }
        }
    }
    EditorButton {
        objectName: "resetToday"
        text: qsTr("Reset today")
        symbol: "arrow.counterclockwise"
        destructive: true
        dark: section.dark
        onClicked: section.screenTime.resetScreenTime()
    }
    SettingsCaption {
        objectName: "screenTimeNote"
        text: qsTr("Tracked locally from the foreground app while Corvane is running. No activity leaves this computer.")
        font: DashboardFonts.body
        dark: section.dark
    }
}
