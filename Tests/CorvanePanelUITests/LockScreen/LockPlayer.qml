import QtQuick
import Corvane.FeatureFixtures

// The media feature a lock-screen view is handed in a test: make() takes a `media` and an
// `artwork` out of the values given, sampled at `sampledAt`, and hands back a feature over a
// test player; `calls` are the commands that reached that player, in order ("seek" with its
// seconds).
QtObject {
    id: player

    property date sampledAt
    property MediaFeatureFixture fixture: null
    property var calls: [] // a script list of texts

    function make(values) {
        const fields = { mediaAnchor: player.sampledAt }
        for (const name of ["media", "artwork"]) {
            if (values[name] !== undefined)
                fields[name] = values[name]
            delete values[name]
        }
        player.calls = []
        player.fixture = MediaFixtures.make(fields)
        player.fixture.called.connect(text => {
            if (text.startsWith("player "))
                player.calls = player.calls.concat([text.slice(7)])
        })
        return player.fixture.feature
    }
}
