import QtQuick

// The model as the lyric views read it: the lyric lines and settings, the track, the position
// (fixed, so the texts never move on their own) and the operations, which record their calls
// and change the fake's state as the model would.
QtObject {
    id: fake

    property var lyrics: []
    property real lyricsOffset: 0
    property var media: ({ isAvailable: false, isPlaying: false, title: "", artist: "" })
    property real position: 0
    property bool showsLyricsFocus: false
    property bool floatingLyricsEnabled: true
    property bool floatingLyricsLocked: false
    property bool menuBarLyricsEnabled: false
    property bool hideFloatingLyricsWhenPaused: false
    property real floatingLyricsOpacity: 0.92
    property real floatingLyricsFontSize: 32
    property bool floatingLyricsShowsArtwork: false
    property bool floatingLyricsShowsTitle: true
    property bool floatingLyricsShowsArtist: true
    property bool floatingLyricsShowsOffset: true
    property bool floatingLyricsHighlightsCurrentLine: true
    property bool floatingLyricsShowsUpcomingLine: true
    property bool floatingLyricsKaraoke: false
    property string floatingLyricsFontDesign: "rounded"
    property string floatingLyricsColorChoice: "accent"
    property string floatingLyricsCustomColorHex: ""
    property var calls: []

    function record(name, value) {
        calls = calls.concat([name + "(" + value + ")"])
    }
    function currentPosition(date) { return position }
    // The last line starting at or before the position; the first before any starts.
    function qmlLyricIndex(date) {
        if (lyrics.length === 0)
            return undefined
        const time = position + lyricsOffset
        for (let i = lyrics.length - 1; i >= 0; --i) {
            if (lyrics[i].time <= time)
                return i
        }
        return 0
    }
    function lyric(date) {
        if (lyrics.length > 0) {
            const i = qmlLyricIndex(date)
            return { current: lyrics[i].text, next: i + 1 < lyrics.length ? lyrics[i + 1].text : "End of synced lyrics" }
        }
        if (media.isAvailable)
            return { current: "No synced lyrics found", next: "Timed lyrics appear here when a match is found" }
        return { current: "Start a track to see synced lyrics", next: "Waiting for media" }
    }
    function setFloatingLyricsEnabled(on) { record("setFloatingLyricsEnabled", on); floatingLyricsEnabled = on }
    function setFloatingLyricsLocked(on) { record("setFloatingLyricsLocked", on); floatingLyricsLocked = on }
    function setMenuBarLyricsEnabled(on) { record("setMenuBarLyricsEnabled", on); menuBarLyricsEnabled = on }
    function setHideFloatingLyricsWhenPaused(on) { record("setHideFloatingLyricsWhenPaused", on); hideFloatingLyricsWhenPaused = on }
    function nudgeLyricsOffset(step) {
        record("nudgeLyricsOffset", step)
        lyricsOffset = Math.max(-10, Math.min(10, lyricsOffset + step))
    }
    function updateLyricsOffset(value) { record("updateLyricsOffset", value); lyricsOffset = value }
    function updateFloatingLyricsFontSize(size) {
        record("updateFloatingLyricsFontSize", size)
        floatingLyricsFontSize = Math.max(18, Math.min(52, size))
    }
}
