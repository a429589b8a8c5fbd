pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.DashboardUI
import Corvane.SharedUI

// The Settings pages, one at a time, each handed the feature state it reads: the general page
// (with the keyboard shortcuts and the knock gestures after its own sections) and the lyrics
// controls. A new page joins the switch below.
ContextLoader {
    id: view

    required property FeatureRegistry features
    // "general" or "lyrics".
    property string page: "general"

    sourceComponent: {
        switch (view.page) {
        case "lyrics": return lyricsPage
        default: return generalPage
        }
    }

    Component {
        id: generalPage
        GeneralSettingsPage {
            generalSettings: view.features.generalSettings
            feedback: view.features.feedback
            onboarding: view.features.onboarding
            lyrics: view.features.lyrics
            updates: view.features.updates
            onRestoreRequested: view.features.model.resetWorkspace()
            onQuitRequested: view.features.model.quitApp()

            ShortcutSettingsSection {
                hotKeys: view.features.hotKeys
                generalSettings: view.features.generalSettings.state
                Layout.fillWidth: true
            }
            KnockSettingsSection {
                knock: view.features.knock
                Layout.fillWidth: true
            }
        }
    }
    Component {
        id: lyricsPage
        DashboardPage {
            eyebrow: "CORVANE"
            title: qsTr("Lyrics")
            subtitle: qsTr("The floating lyrics window and the lyric beside the clock.")
            maximumContentWidth: 1000

            LyricsSettingsControls {
                lyrics: view.features.lyrics
                Layout.fillWidth: true
            }
        }
    }
}
