import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The lock-screen deck: the now-playing card (while the model wants it) above today's prayer
// times, centred in a 660 by 600 point design area that the window scales as a whole. The
// media card enters first and the prayer card just after it. While the album art is the
// desktop picture, it follows the track.
Item {
    id: deck

    required property LockScreenFeature lockScreen
    /// The sound outputs the media card shows and changes.
    required property AudioOutputsFeature audioOutputs
    /// The playing track, its position and its commands.
    required property MediaFeature media
    /// The prayer feature; without it no prayer card shows.
    property PrayerFeature prayer: null
    /// The place the prayer card names.
    property LocationFeature location: null
    /// The lyrics feature; without it the media card shows no lines.
    property LyricsFeature lyrics: null
    property QtObject time: null
    property bool appeared: Motion.reduce
    readonly property alias facts: deckFacts

    width: LockScreenLogic.deckWidth
    height: LockScreenLogic.deckHeight
    Component.onCompleted: appeared = true

    LockScreenFacts {
        id: deckFacts
        state: deck.lockScreen.state
        media: deck.media
        prayer: deck.prayer ? deck.prayer.state : null
    }
    // A track change (not the first track shown) puts the new art on the desktop.
    property string shownIdentity: deckFacts.identity
    onShownIdentityChanged: {
        if (deck.lockScreen.state.lockWallpaperActive)
            deck.lockScreen.applyLockWallpaper()
    }

    Column {
        objectName: "lockDeckStack"
        anchors.centerIn: parent
        width: parent.width

        LockScreenMediaCard {
            objectName: "lockDeckMediaCard"
            visible: deckFacts.showsMediaCard
            x: 14
            width: parent.width - 28
            lockScreen: deck.lockScreen
            audioOutputs: deck.audioOutputs
            media: deck.media
            lyrics: deck.lyrics
            time: deck.time
            scale: deck.appeared ? 1 : 0.96
            opacity: deck.appeared ? 1 : 0
            Behavior on scale {
                enabled: !Motion.reduce
                NumberAnimation { duration: 600; easing.type: Easing.OutCubic }
            }
            Behavior on opacity {
                enabled: !Motion.reduce
                NumberAnimation { duration: 600; easing.type: Easing.OutCubic }
            }
        }
        LockScreenPrayerCard {
            objectName: "lockDeckPrayerCard"
            width: parent.width
            lockScreen: deck.lockScreen
            prayer: deck.prayer
            location: deck.location
            time: deck.time
            entranceDelay: deckFacts.showsMediaCard ? 0.1 : 0
        }
    }
}
