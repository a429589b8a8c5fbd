import QtQuick
import Corvane.Core
import Corvane.PanelUI

// A lyrics state bound to no model, as the lyric views read it. The test gives it plain lines
// and a track (whose position stays put, so the texts never move on their own); its commands
// record their calls and change the state as the model would.
LyricsState {
    id: state

    // The lines as {time, text} objects, the track as an object of its fields.
    property var lines: []
    property var track: ({})
    property real position: 0
    property var calls: []

    lyrics: LyricsViewLogic.lines(lines)
    media: MediaSurfaceLogic.snapshot(Object.assign({}, track, { position: position }))
    floatingLyricsFontSize: 32
    floatingLyricsShowsTitle: true
    floatingLyricsShowsArtist: true
    floatingLyricsShowsOffset: true
    floatingLyricsHighlightsCurrentLine: true
    floatingLyricsShowsUpcomingLine: true
    floatingLyricsFontDesign: "rounded"
    floatingLyricsColorChoice: "accent"

    function record(name, value) {
        calls = calls.concat([name + "(" + value + ")"])
    }

    onNudgeLyricsOffsetRequested: delta => {
        record("nudgeLyricsOffset", delta)
        lyricsOffset = Math.max(-10, Math.min(10, lyricsOffset + delta))
    }
    onUpdateLyricsOffsetRequested: seconds => {
        record("updateLyricsOffset", seconds)
        lyricsOffset = seconds
    }
    onUpdateFloatingLyricsFontSizeRequested: size => {
        record("updateFloatingLyricsFontSize", size)
        floatingLyricsFontSize = Math.max(18, Math.min(52, size))
    }
    onNotifyLayoutChangeRequested: record("notifyLayoutChange", "")
}
