import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The general Settings page: opening at login, the top band and lyric, the feedback
// form, the version with the last update check's outcome and What's New, the Studio restore
// behind a confirmation, and quitting.
// The restore and quitting are the model's: the page asks for them and its owner calls the model.
DashboardPage {
    id: page

    required property GeneralSettingsFeature generalSettings
    required property FeedbackFeature feedback
    /// What's New, opened from the page.
    required property OnboardingFeature onboarding
    /// The top-bar lyric's switch is the lyrics feature's.
    required property LyricsFeature lyrics
    /// The menu's update check opens this page: the About section says how it went.
    required property UpdatesFeature updates
    // True while the restore confirmation is open.
    property bool confirmsReset: false

    /// The user confirmed the Studio restore.
    signal restoreRequested()
    /// The user asked to quit.
    signal quitRequested()

    eyebrow: "CORVANE"
    title: qsTr("Settings")
    subtitle: qsTr("Interaction, startup and maintenance.")
    maximumContentWidth: 1000

    DeckSection {
        objectName: "systemSection"
        title: qsTr("System")
        subtitle: qsTr("Startup and feedback.")
        dark: page.dark
        Layout.fillWidth: true

        SettingsToggleRow {
            objectName: "launchAtLoginRow"
            label: qsTr("Open Corvane at login")
            checked: page.generalSettings.state.launchAtLoginEnabled
            dark: page.dark
            onToggled: on => page.generalSettings.setLaunchAtLogin(on)
            Layout.fillWidth: true
        }
        // No haptic switch: Linux drives no haptic touchpad, so the tick does nothing here.
        RowLayout {
            objectName: "settingsMessage"
            visible: page.generalSettings.state.hasSettingsMessage
            spacing: 6
            Layout.fillWidth: true

            Symbol {
                name: "exclamationmark.triangle"
                size: DashboardFonts.callout.pixelSize
                color: "#FF9F0A"
                Layout.alignment: Qt.AlignTop
            }
            Text {
                objectName: "settingsMessageText"
                text: page.generalSettings.state.settingsMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.callout
                color: "#FF9F0A"
                Layout.fillWidth: true
            }
        }
    }

    DeckSection {
        objectName: "menuBarSection"
        title: qsTr("Menu bar")
        subtitle: qsTr("Menu bar appearance and the lyric shown beside the clock.")
        dark: page.dark
        Layout.fillWidth: true

        SettingsToggleRow {
            objectName: "blackMenuBarRow"
            label: qsTr("Use a black menu bar background")
            checked: page.generalSettings.state.fullBlackMenuBar
            dark: page.dark
            onToggled: on => page.generalSettings.setFullBlackMenuBar(on)
            Layout.fillWidth: true
        }
        SettingsToggleRow {
            objectName: "menuBarLyricRow"
            label: qsTr("Show current lyric in the menu bar")
            checked: page.lyrics.state.menuBarLyricsEnabled
            dark: page.dark
            onToggled: on => page.lyrics.setMenuBarLyricsEnabled(on)
            Layout.fillWidth: true
        }
    }

    FeedbackSettingsView {
        objectName: "feedbackSection"
        feedback: page.feedback
        dark: page.dark
        Layout.fillWidth: true
    }

    DeckSection {
        objectName: "aboutSection"
        title: qsTr("About")
        subtitle: qsTr("Version details and Studio maintenance.")
        dark: page.dark
        Layout.fillWidth: true

        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            Text {
                text: qsTr("Version")
                textFormat: Text.PlainText
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(page.dark, 0)
                Layout.fillWidth: true
            }
            Text {
                objectName: "versionText"
                text: GeneralSettingsTexts.versionText
                textFormat: Text.PlainText
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(page.dark, 1)
            }
        }
        Text {
            objectName: "updateCheckMessage"
            visible: page.updates.state.hasUpdateCheckMessage
            text: page.updates.state.updateCheckMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.callout
            color: DashboardSurfaceStyle.textColor(page.dark, 1)
            Layout.fillWidth: true
        }
        DashboardButton {
            objectName: "whatsNewButton"
            visible: GeneralSettingsTexts.hasWhatsNew
            text: qsTr("What's New")
            symbol: "sparkles"
            dark: page.dark
            onClicked: page.onboarding.openWhatsNew()
        }
        SettingsDivider { dark: page.dark }
        DashboardButton {
            objectName: "restoreButton"
            text: qsTr("Restore Studio defaults")
            symbol: "arrow.counterclockwise"
            accent: "#FF453A"
            prominent: true
            dark: page.dark
            onClicked: page.confirmsReset = true
        }
        SettingsCaption {
            text: qsTr("Resets notch geometry, behavior, compact wave, focus duration, display selection, and module layout. Integrations and saved content are preserved.")
            dark: page.dark
        }
        SettingsDivider { dark: page.dark }
        RowLayout {
            spacing: 10
            Layout.fillWidth: true

            DashboardButton {
                objectName: "quitButton"
                text: qsTr("Quit Corvane")
                symbol: "power"
                dark: page.dark
                onClicked: page.quitRequested()
            }
            Item { Layout.fillWidth: true }
            Text {
                text: "Ctrl+Q"
                textFormat: Text.PlainText
                font.family: "monospace"
                font.pixelSize: DashboardFonts.caption.pixelSize
                color: DashboardSurfaceStyle.textColor(page.dark, 2)
            }
        }
    }

    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: page.quitRequested()
    }

    Dialog {
        id: confirmation

        objectName: "restoreConfirmation"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        width: 380
        visible: page.confirmsReset
        title: qsTr("Restore Studio defaults?")
        onClosed: page.confirmsReset = false

        contentItem: Text {
            text: qsTr("This resets notch geometry, behavior, compact wave, focus duration, display choice, and extension layout. Integrations and saved content stay untouched.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.body
        }
        footer: DialogButtonBox {
            DashboardButton {
                objectName: "confirmRestore"
                text: qsTr("Restore defaults")
                accent: "#FF453A"
                prominent: true
                onClicked: {
                    page.restoreRequested()
                    confirmation.close()
                }
            }
            DashboardButton {
                objectName: "cancelRestore"
                text: qsTr("Cancel")
                onClicked: confirmation.close()
            }
        }
    }
}
