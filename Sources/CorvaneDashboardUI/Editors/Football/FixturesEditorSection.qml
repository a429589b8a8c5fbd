pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.Models
import Corvane.SharedUI
import Corvane.DashboardUI

// The fixtures module's section: the league and a refresh, then the matches as the feature holds
// them (live, finished or still to come), or the loading or failure line while it has none.
ColumnLayout {
    id: section

    required property FootballFeature football
    // The clock form of kick-off times is the prayer times' setting.
    required property PrayerFeature prayer
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    FootballEditorModel {
        id: figures
        state: section.football.state
    }

    FootballLeaguePicker {
        football: section.football
        dark: section.dark
        Layout.fillWidth: true
    }
    Text {
        objectName: "footballEmpty"
        visible: section.football.state.fixtures.length === 0
        text: figures.emptyLine
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    Repeater {
        objectName: "fixtureRows"
        model: section.football.state.fixtures

        ColumnLayout {
            id: match

            required property fixture modelData
            readonly property int kind: InformationEditorTexts.fixtureCase(modelData)
            readonly property string venue: InformationEditorTexts.fixtureVenue(modelData)

            objectName: "fixtureRow"
            spacing: 2
            Layout.fillWidth: true

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                Text {
                    objectName: "fixtureStatus"
                    text: InformationEditorTexts.fixtureStatus(match.modelData, section.prayer.state.prayerUses24Hour)
                    textFormat: Text.PlainText
                    font: match.kind === InformationEditorTexts.Upcoming ? DashboardFonts.body : DashboardFonts.headline
                    color: match.kind === InformationEditorTexts.Live ? Appearance.systemColor("red", section.dark)
                                                 : DashboardSurfaceStyle.textColor(section.dark, 1)
                    Layout.alignment: Qt.AlignVCenter
                }
                Text {
                    objectName: "fixtureTeams"
                    text: InformationEditorTexts.fixtureTeams(match.modelData)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: match.kind === InformationEditorTexts.Live ? DashboardFonts.headline : DashboardFonts.body
                    color: DashboardSurfaceStyle.textColor(section.dark, 0)
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }
            }
            Text {
                objectName: "fixtureVenue"
                visible: match.venue.length > 0
                text: match.venue
                textFormat: Text.PlainText
                font: DashboardFonts.caption
                color: DashboardSurfaceStyle.textColor(section.dark, 2)
                Layout.fillWidth: true
            }
        }
    }
}
