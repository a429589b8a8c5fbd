pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The Integrations page: every outside source Corvane reads, one card each, with a status
// line that follows the model while the page shows. The page keeps nothing and starts no
// refresh of its own: "Refresh all" and "Reload current lyrics" are the only work it asks for.
DashboardPage {
    id: page

    /// Turns the Dashboard to the Studio.
    required property DashboardNavigationFeature dashboardNavigation
    /// The model, which refreshes every source; none when the page is shown without it.
    property AppModel model: null
    // The modules that are on.
    required property ModuleCatalogueFeature catalogue
    required property CalendarFeature calendar
    /// The music card's player, which also reloads the lyrics.
    required property MediaFeature media
    /// Opens the music players; without it (a page shown without the model) they are not opened.
    property QuickLaunchFeature quickLaunch: null
    /// Its token checks are forgotten as the page shows; without it there are none to forget.
    property DeliveryFeature delivery: null
    /// The shortcut card's combinations.
    required property HotKeysFeature hotKeys
    /// The lyrics card's feature; without it the card shows no lines.
    property LyricsFeature lyrics: null
    /// The ClickUp card's feature; without it (a page shown without the model) the card is left out.
    property ClickUpFeature clickUp: null
    /// The store account cards close the page; without the stores feature they are left out.
    property StoresFeature stores: null

    readonly property IntegrationsFigures figures: IntegrationsFigures {
        catalogue: page.catalogue ? page.catalogue.state : null
        clickUpState: page.clickUp ? page.clickUp.state : null
        calendarState: page.calendar.state
        lyricsState: page.lyrics ? page.lyrics.state : null
        mediaState: page.media.state
        hotKeysState: page.hotKeys.state
    }

    maximumContentWidth: 1000
    eyebrow: "INTEGRATIONS"
    title: qsTr("Sources")
    subtitle: qsTr("Accounts and media apps already on this computer. Status updates live.")

    // Check outcomes belong to the form that showed them.
    Component.onCompleted: {
        if (page.delivery)
            page.delivery.forgetDeliveryChecks()
        if (page.clickUp)
            page.clickUp.forgetClickUpCheck()
    }

    actions: [
        DashboardButton {
            objectName: "refreshAllButton"
            text: qsTr("Refresh all")
            symbol: "arrow.clockwise"
            prominent: true
            tip: qsTr("Refresh all sources")
            dark: page.dark
            enabled: page.model !== null
            onClicked: page.model.refreshAll()
        }
    ]

    DashboardButton {
        objectName: "studioLink"
        text: qsTr("Extension settings live in Studio \u2192 Edit.")
        symbol: "arrow.turn.down.right"
        tip: qsTr("Open Studio extension settings")
        dark: page.dark
        background: null
        onClicked: page.dashboardNavigation.openDashboardPage("Studio")
    }

    IntegrationCard {
        objectName: "musicCard"
        title: "Music"
        symbol: "music.note"
        status: page.figures.musicStatus
        connected: page.figures.mediaAvailable
        dark: page.dark
        Layout.fillWidth: true

        ColumnLayout {
            spacing: 10
            Layout.fillWidth: true

            SettingsCaption {
                text: qsTr("Controls Spotify and other media players over MPRIS; no account token is stored.")
                font: DashboardFonts.callout
                dark: page.dark
            }
            RowLayout {
                spacing: 8

                DashboardButton {
                    objectName: "openMusicButton"
                    text: qsTr("Open Music")
                    symbol: "music.note"
                    tip: qsTr("Open Apple Music")
                    dark: page.dark
                    onClicked: {
                        if (page.quickLaunch)
                            page.quickLaunch.openApplication("com.apple.Music")
                    }
                }
                DashboardButton {
                    objectName: "openSpotifyButton"
                    text: qsTr("Open Spotify")
                    symbol: "waveform"
                    tip: qsTr("Open Spotify")
                    dark: page.dark
                    onClicked: {
                        if (page.quickLaunch)
                            page.quickLaunch.openApplication("com.spotify.client")
                    }
                }
            }
        }
    }
    CalendarIntegrationCard {
        objectName: "calendarCard"
        calendar: page.calendar
        figures: page.figures
        dark: page.dark
        Layout.fillWidth: true
    }
    FocusIntegrationCard {
        objectName: "focusCard"
        dark: page.dark
        Layout.fillWidth: true
    }
    IntegrationCard {
        objectName: "lyricsCard"
        title: "Synced lyrics"
        symbol: "quote.bubble"
        tint: Appearance.systemColor("purple", dark)
        status: page.figures.lyricsStatus
        connected: page.figures.lyricsConnected
        dark: page.dark
        Layout.fillWidth: true

        ColumnLayout {
            spacing: 10
            Layout.fillWidth: true

            SettingsCaption {
                text: qsTr("LRCLIB lookup follows the active track and keeps timing local after download.")
                font: DashboardFonts.callout
                dark: page.dark
            }
            RowLayout {
                spacing: 8

                DashboardButton {
                    objectName: "reloadLyricsButton"
                    text: qsTr("Reload current lyrics")
                    symbol: "arrow.clockwise"
                    enabled: page.figures.mediaAvailable
                    tip: page.figures.reloadTip
                    dark: page.dark
                    onClicked: page.media.reloadLyrics()
                }
            }
        }
    }
    IntegrationCard {
        objectName: "shortcutCard"
        title: "Global shortcut"
        symbol: "keyboard"
        tint: Appearance.systemColor("orange", dark)
        status: "Active"
        connected: true
        dark: page.dark
        Layout.fillWidth: true

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true

            IntegrationsValueRow {
                objectName: "toggleShortcutRow"
                label: qsTr("Play or pause")
                value: page.figures.toggleShortcut
                monospaced: true
                dark: page.dark
                Layout.fillWidth: true
            }
            IntegrationsValueRow {
                objectName: "searchShortcutRow"
                label: qsTr("Search extensions")
                value: page.figures.searchShortcut
                monospaced: true
                dark: page.dark
                Layout.fillWidth: true
            }
            SettingsCaption {
                text: qsTr("Playback and search commands stay available while another app is focused. Remap either in Settings \u2192 Keyboard Shortcuts.")
                font: DashboardFonts.callout
                dark: page.dark
            }
        }
    }
    Repeater {
        model: page.clickUp ? [page.clickUp] : []

        IntegrationCard {
            id: clickUpCard
            required property ClickUpFeature modelData
            objectName: "clickUpCard"
            title: "ClickUp"
            symbol: "checkmark.square"
            tint: Appearance.systemColor("pink", dark)
            status: page.figures.clickUpStatus
            connected: clickUpCard.modelData.state.clickUpTokenSaved
            dark: page.dark
            Layout.fillWidth: true

            ClickUpSettings {
                clickUp: clickUpCard.modelData
                catalogue: page.catalogue
                dark: page.dark
                Layout.fillWidth: true
            }
        }
    }
    Repeater {
        model: page.stores ? ["asc", "gp", "hw", "fb"] : []

        StoreAccountCard {
            required property string modelData
            objectName: "storeCard_" + modelData
            stores: page.stores
            store: modelData
            dark: page.dark
            Layout.fillWidth: true
        }
    }
}
