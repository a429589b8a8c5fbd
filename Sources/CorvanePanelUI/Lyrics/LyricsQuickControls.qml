import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The lyrics band's quick controls: the floating lyrics switch, its lock, and a menu with the
// tray lyric, the pause rule, the timing nudges and the way to the settings.
Row {
    id: controls

    required property LyricsFeature lyrics
    readonly property alias menu: moreMenu
    signal openSettingsRequested()

    readonly property bool floatingOn: lyrics.state.floatingLyricsEnabled
    readonly property bool locked: lyrics.state.floatingLyricsLocked
    readonly property bool trayLyricOn: lyrics.state.menuBarLyricsEnabled
    readonly property bool hideWhenPaused: lyrics.state.hideFloatingLyricsWhenPaused
    readonly property real offset: lyrics.state.lyricsOffset

    spacing: 5

    LyricsIconButton {
        objectName: "floatingButton"
        anchors.verticalCenter: parent.verticalCenter
        text: controls.floatingOn ? qsTr("Hide floating lyrics") : qsTr("Show floating lyrics")
        symbol: controls.floatingOn ? "captions.bubble.fill" : "captions.bubble"
        isActive: controls.floatingOn
        onClicked: controls.lyrics.setFloatingLyricsEnabled(!controls.floatingOn)
    }

    LyricsIconButton {
        objectName: "lockButton"
        anchors.verticalCenter: parent.verticalCenter
        text: controls.locked ? qsTr("Unlock floating lyrics") : qsTr("Lock floating lyrics")
        symbol: controls.locked ? "lock.fill" : "lock.open"
        isActive: controls.locked
        enabled: controls.floatingOn
        onClicked: controls.lyrics.setFloatingLyricsLocked(!controls.locked)
    }

    LyricsIconButton {
        id: moreButton
        objectName: "moreButton"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("More lyrics controls")
        symbol: "ellipsis"
        onClicked: moreMenu.opened ? moreMenu.close() : moreMenu.popup(moreButton, 0, moreButton.height + 4)
    }

    Menu {
        id: moreMenu
        objectName: "moreMenu"

        LyricsMenuItem {
            objectName: "trayLyricItem"
            text: controls.trayLyricOn ? qsTr("Hide lyric in tray") : qsTr("Show lyric in tray")
            symbol: "menubar.rectangle"
            onTriggered: controls.lyrics.setMenuBarLyricsEnabled(!controls.trayLyricOn)
        }
        LyricsMenuItem {
            objectName: "pauseRuleItem"
            text: controls.hideWhenPaused ? qsTr("Show while paused") : qsTr("Hide while paused")
            symbol: "pause.circle"
            onTriggered: controls.lyrics.setHideFloatingLyricsWhenPaused(!controls.hideWhenPaused)
        }
        MenuSeparator { }
        LyricsMenuItem {
            objectName: "earlierItem"
            text: qsTr("Show lyrics earlier")
            symbol: "goforward.5"
            onTriggered: controls.lyrics.nudgeLyricsOffset(0.5)
        }
        LyricsMenuItem {
            objectName: "laterItem"
            text: qsTr("Show lyrics later")
            symbol: "gobackward.5"
            onTriggered: controls.lyrics.nudgeLyricsOffset(-0.5)
        }
        LyricsMenuItem {
            objectName: "resetItem"
            text: qsTr("Reset lyric timing")
            symbol: "arrow.counterclockwise"
            enabled: controls.offset !== 0
            onTriggered: controls.lyrics.updateLyricsOffset(0)
        }
        MenuSeparator { }
        LyricsMenuItem {
            objectName: "settingsItem"
            text: qsTr("Lyrics settings")
            symbol: "slider.horizontal.3"
            onTriggered: controls.openSettingsRequested()
        }
    }
}
