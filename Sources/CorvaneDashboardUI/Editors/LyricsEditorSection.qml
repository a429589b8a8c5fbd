import QtQuick
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The lyrics module's section: the lyrics settings controls over the model's lyrics state.
ColumnLayout {
    id: section

    required property GeneralSettingsLyricsState generalSettingsLyrics
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    LyricsSettingsControls {
        lyrics: section.generalSettingsLyrics
        dark: section.dark
        Layout.fillWidth: true
    }
}
