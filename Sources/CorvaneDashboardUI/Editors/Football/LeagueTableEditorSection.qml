pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.Models
import Corvane.SharedUI
import Corvane.DashboardUI

// The league table module's section: the league and a refresh, then the standings as the
// feature holds them, or the loading or failure line while it has none.
ColumnLayout {
    id: section

    required property FootballFeature football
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
        visible: section.football.state.leagueTable.length === 0
        text: figures.emptyLine
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    Repeater {
        objectName: "standingRows"
        model: section.football.state.leagueTable

        RowLayout {
            id: standing

            required property leagueRow modelData

            objectName: "standingRow"
            spacing: 8
            Layout.fillWidth: true

            Text {
                text: String(standing.modelData.position)
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                Layout.preferredWidth: 24
            }
            // The crest when the row has one; an empty frame while it loads or when it fails.
            Image {
                objectName: "crest"
                visible: standing.modelData.hasLogo
                source: standing.modelData.logo
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 32
                sourceSize.height: 32
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
            Text {
                objectName: "team"
                text: standing.modelData.team
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                Layout.fillWidth: true
            }
            Text {
                objectName: "standingSummary"
                text: InformationEditorTexts.leagueSummary(standing.modelData)
                textFormat: Text.PlainText
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 1)
            }
        }
    }
}
