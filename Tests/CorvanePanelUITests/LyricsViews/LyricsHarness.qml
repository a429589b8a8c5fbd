import QtQuick
import Corvane.Features
import Corvane.FeatureFixtures
import Corvane.PanelUI

// A lyrics feature and a media feature on test services, as the lyric views read them. The test gives plain lines and a track, whose position stays put, so the texts never
// move on their own; `fields` are the feature state's first values, and set() writes one value
// of that state as the feature would.
QtObject {
    id: harness

    // The lines as {time, text} objects, the track as an object of its fields.
    property var lines: []
    property var track: ({})
    property real position: 0
    property var fields: ({})

    readonly property LyricsFeatureFixture fixture: LyricsFixtures.make(Object.assign({ floatingLyricsFontSize: 32 },
                                                                                     harness.fields))
    readonly property LyricsFeature feature: fixture.feature
    readonly property MediaFeatureFixture media: MediaFixtures.make({})
    readonly property MediaFeature nowPlaying: media.feature

    function set(name, value) {
        fixture.assign(name, value)
    }

    function follow() {
        fixture.assign("lyrics", lines)
        fixture.position = position
        media.assign("media", MediaFixtures.snapshot(Object.assign({}, track, { position: position })))
        fixture.mediaAvailable = nowPlaying.state.media.available
    }

    onLinesChanged: follow()
    onPositionChanged: follow()
    onTrackChanged: follow()
    Component.onCompleted: follow()
}
