import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The top of both football sections: the one league every football card follows, and
// fetching its data again.
ColumnLayout {
    id: picker

    required property FootballFeature football
    property bool dark: Appearance.dashboardDark

    spacing: 10

    FootballEditorModel {
        id: figures
        state: picker.football.state
    }

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        Text {
            text: qsTr("League")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(picker.dark, 0)
            Layout.fillWidth: true
        }
        ComboBox {
            objectName: "leaguePicker"
            model: InformationEditorTexts.leagueNames()
            currentIndex: figures.leagueIndex
            implicitContentWidthPolicy: ComboBox.WidestText
            // The feature ignores the league it already follows.
            onActivated: index => picker.football.chooseFootballLeague(InformationEditorTexts.league(index))
        }
    }
    EditorButton {
        objectName: "refreshFootball"
        text: qsTr("Refresh now")
        symbol: "arrow.clockwise"
        dark: picker.dark
        onClicked: picker.football.refreshFootball()
    }
}
