import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The lyrics module's section: the lyrics settings controls over the lyrics feature.
ColumnLayout {
    id: section

    required property LyricsFeature lyrics
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    LyricsSettingsControls {
        lyrics: section.lyrics
        dark: section.dark
        Layout.fillWidth: true
    }
}
