pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Corvane.PanelUI
import Corvane.SharedUI
import Corvane.Features

// The lock-screen deck in a window of its own: an ordinary frameless window (Linux lets no
// program over its lock screen), centred on the first screen and scaled there as a whole.
// Each show() puts a fresh deck in, so its entrance plays again.
Window {
    id: window

    required property LockScreenFeature lockScreen
    /// The prayer feature the deck's prayer card reads.
    property PrayerFeature prayer: null
    /// The place the prayer card names.
    property LocationFeature location: null
    /// The sound outputs the media card shows and changes.
    required property AudioOutputsFeature audioOutputs
    required property MediaFeature media
    /// The lyrics feature the media card's lines are read from.
    property LyricsFeature lyrics: null

    flags: Qt.Tool | Qt.FramelessWindowHint
    color: "transparent"
    title: qsTr("Lock-screen deck")

    function show() {
        // The application object QML sees at run time is the Quick one, which lists the screens.
        // qmllint disable
        const screens = Qt.application.screens
        // qmllint enable
        if (screens.length === 0)
            return
        const first = screens[0]
        const frame = LockScreenLogic.deckFrame(Qt.rect(first.virtualX, first.virtualY, first.width, first.height))
        loader.active = false
        loader.active = true
        window.x = frame.x
        window.y = frame.y
        window.width = frame.width
        window.height = frame.height
        window.visible = true
        window.raise()
    }

    ContextLoader {
        id: loader
        objectName: "lockDeckLoader"
        active: false
        anchors.centerIn: parent
        sourceComponent: LockScreenDeckView {
            lockScreen: window.lockScreen
            audioOutputs: window.audioOutputs
            media: window.media
            prayer: window.prayer
            location: window.location
            lyrics: window.lyrics
            scale: window.width / LockScreenLogic.deckWidth
        }
    }
}
