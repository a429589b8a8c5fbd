import QtQuick
import Corvane.PanelUI
import Corvane.Features

// How the lock-screen views look with the model's values now: the locked notch as it hangs
// from the top, and the deck, scaled down. Linux lets no program draw over its lock screen, so
// this preview is where they show; a line under them says so.
Item {
    id: preview

    required property LockScreenFeature lockScreen
    /// The weather feature's state; without it the preview shows no forecast.
    property WeatherState weather: null
    /// The system status feature's state; without it the preview shows no battery.
    property SystemStatusState systemStatus: null
    /// The calendar feature's state; without it the preview shows no event.
    property CalendarFeatureState calendar: null
    /// The prayer feature for the preview's prayer line and card; none shows no prayer there.
    property PrayerFeature prayer: null
    /// The place the prayer card names.
    property LocationFeature location: null
    /// The sound outputs the preview's media card shows.
    required property AudioOutputsFeature audioOutputs
    /// The playing track the preview's notch and media card show.
    required property MediaFeature media
    /// The lyrics feature for the preview's media card; none shows no lines there.
    property LyricsFeature lyrics: null
    property QtObject time: null
    readonly property real deckScale: Math.min(1, Math.max(0.2, (width - notchFrame.width - 16) / LockScreenLogic.deckWidth))

    implicitWidth: 420 + 16 + LockScreenLogic.deckWidth * 0.55
    implicitHeight: Math.max(notchFrame.height, LockScreenLogic.deckHeight * deckScale) + 28

    Rectangle {
        id: notchFrame
        objectName: "previewNotch"
        width: 420
        height: notch.topInset + notch.facts.contentHeight
        color: "black"
        radius: 22

        // Square at the top: the panel hangs from the screen's edge.
        Rectangle {
            width: parent.width
            height: notchFrame.radius
            color: "black"
        }

        LockScreenNotchView {
            id: notch
            anchors.fill: parent
            lockScreen: preview.lockScreen
            media: preview.media
            weather: preview.weather
            systemStatus: preview.systemStatus
            calendar: preview.calendar
            prayer: preview.prayer
            topInset: 24
            time: preview.time
        }
    }

    Rectangle {
        objectName: "previewDeckBackdrop"
        x: notchFrame.width + 16
        width: LockScreenLogic.deckWidth * preview.deckScale
        height: LockScreenLogic.deckHeight * preview.deckScale
        radius: 12
        color: "#15161a"
        clip: true

        LockScreenDeckView {
            objectName: "previewDeck"
            transformOrigin: Item.TopLeft
            scale: preview.deckScale
            lockScreen: preview.lockScreen
            audioOutputs: preview.audioOutputs
            media: preview.media
            prayer: preview.prayer
            location: preview.location
            lyrics: preview.lyrics
            time: preview.time
        }
    }

    Text {
        objectName: "previewNote"
        anchors.bottom: parent.bottom
        width: parent.width
        text: qsTr("Linux shows no program over its lock screen: this is how Corvane's lock-screen views look.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 11
        color: Qt.rgba(1, 1, 1, 0.55)
    }
}
