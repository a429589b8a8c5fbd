import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The floating lyrics card over a lyrics feature on test services: the three slots and the line sizes, the colour
// choices, a double click's seek, the header's badge versus its hover controls, a transparent
// card, and the empty state.
Item {
    id: root

    width: 760
    height: 300

    Component {
        id: stateComponent
        LyricsHarness { }
    }
    Component {
        id: viewComponent
        FloatingLyricsView { width: 720; height: 190 }
    }
    Component {
        id: spyComponent
        SignalSpy { }
    }

    readonly property var fiveLines: [
        { id: 0, time: 10, text: "Zero" },
        { id: 1, time: 12, text: "One" },
        { id: 2, time: 14, text: "Two" },
        { id: 3, time: 16, text: "Three" },
        { id: 4, time: 18, text: "Four" }
    ]
    readonly property var playing: ({ source: "Spotify", isPlaying: true, title: "Song", artist: "Band" })
    readonly property var noTrack: ({})

    TestCase {
        name: "FloatingLyricsView"
        when: windowShown

        // The state's plain inputs: `lyrics` as lines, `media` as the track's fields.
        // The harness of the view made last.
        property QtObject harness: null

        function makeView(stateProperties) {
            const given = Object.assign({}, { lyrics: root.fiveLines, media: root.playing }, stateProperties || {})
            const properties = { fields: {} }
            for (const key in given) {
                if (key === "lyrics")
                    properties.lines = given.lyrics
                else if (key === "media")
                    properties.track = given.media
                else if (key === "position")
                    properties.position = given.position
                else
                    properties.fields[key] = given[key]
            }
            // Not temporary: it outlives the view, which reads it until it is gone.
            harness = stateComponent.createObject(root, properties)
            const view = createTemporaryObject(viewComponent, root, { lyrics: harness.feature, nowPlaying: harness.nowPlaying })
            verify(view)
            return view
        }

        function slotsOf(view) {
            const area = findChild(view, "lyricSlots")
            const result = []
            for (let k = 0; k < 3; ++k) {
                const slot = findChild(area, "slot" + k)
                result.push(slot && slot.item ? slot.item : null)
            }
            return result
        }

        function test_slots_data() {
            return [
                { tag: "first line: previous slot empty", position: 10.5, upcoming: true, texts: [null, "Zero", "One"] },
                { tag: "middle", position: 14.5, upcoming: true, texts: ["One", "Two", "Three"] },
                { tag: "last line: next slot empty", position: 19, upcoming: true, texts: ["Three", "Four", null] },
                { tag: "upcoming off", position: 14.5, upcoming: false, texts: ["One", "Two", null] }
            ]
        }

        function test_slots(data) {
            const view = makeView({ position: data.position, floatingLyricsShowsUpcomingLine: data.upcoming })
            const slots = slotsOf(view)
            for (let k = 0; k < 3; ++k) {
                const item = slots[k]
                verify(item)
                if (data.texts[k] === null) {
                    compare(item.objectName, "spacer")
                    compare(item.height, 22)
                } else {
                    compare(item.objectName, "line")
                    compare(item.line.text, data.texts[k])
                    compare(item.isCurrent, k === 1)
                }
            }
        }

        function test_lineSizesFollowTheCardWidth() {
            const view = makeView({ position: 14.5, floatingLyricsFontSize: 32 })
            const slots = slotsOf(view)
            const area = findChild(view, "lyricArea")
            compare(area.width, 720 - 28)
            fuzzyCompare(slots[1].pointSize, 32 * (692 / 720), 1e-9)
            compare(findChild(slots[1], "spokenText").font.bold, true)
            compare(slots[0].pointSize, Math.max(32 * 0.52 * (692 / 720), 13))
            compare(slots[1].implicitHeight >= 42, true)
        }

        function test_colourChoices_data() {
            const accent = Appearance.deckAccent(true)
            return [
                { tag: "karaoke on, highlight on", karaoke: true, lit: true, base: "#ffffff", fill: true },
                { tag: "karaoke off, highlight on", karaoke: false, lit: true, base: accent, fill: false },
                { tag: "highlight off, karaoke on", karaoke: true, lit: false, base: "#ffffff", fill: false }
            ]
        }

        function test_colourChoices(data) {
            const view = makeView({ position: 15, floatingLyricsKaraoke: data.karaoke,
                                    floatingLyricsHighlightsCurrentLine: data.lit })
            const current = slotsOf(view)[1]
            verify(Qt.colorEqual(current.baseColor, data.base), current.baseColor + " vs " + data.base)
            compare(findChild(current, "karaokeFill").visible, data.fill)
            if (data.fill) {
                // Half-way through the line, half the text is filled.
                tryCompare(findChild(current, "karaokeFill"), "shownFill", 0.5)
                fuzzyCompare(findChild(current, "karaokeFill").width,
                             findChild(current, "spokenText").contentWidth * 0.5, 0.01)
            }
            // Other lines keep white at 0.62 whatever the settings.
            verify(Qt.colorEqual(slotsOf(view)[0].baseColor, Qt.rgba(1, 1, 1, 0.62)))
        }

        function test_customColour_data() {
            return [
                { tag: "#1E90FF", hex: "#1E90FF", color: "#1e90ff" },
                { tag: "1e90ff with spaces", hex: " 1e90ff ", color: "#1e90ff" },
                { tag: "#12345 falls back", hex: "#12345", color: Appearance.deckAccent(true) },
                { tag: "blue falls back", hex: "blue", color: Appearance.deckAccent(true) }
            ]
        }

        function test_customColour(data) {
            const view = makeView({ floatingLyricsColorChoice: "custom", floatingLyricsCustomColorHex: data.hex })
            verify(Qt.colorEqual(view.highlight, data.color), view.highlight + "")
        }

        function test_doubleClickSeeks_data() {
            return [
                { tag: "12.0 with +0.5", offset: 0.5, line: 1, target: 11.5 },
                { tag: "a line at 0.3 with +0.5", offset: 0.5, line: 0, target: 0, lines: [
                    { id: 0, time: 0.3, text: "Early" }, { id: 1, time: 5, text: "Later" }] }
            ]
        }

        function test_doubleClickSeeks(data) {
            const properties = { position: 13, lyricsOffset: data.offset }
            if (data.lines)
                properties.lyrics = data.lines
            const view = makeView(properties)
            const spy = createTemporaryObject(spyComponent, root, { target: view, signalName: "seekRequested" })
            const current = slotsOf(view)[data.lines ? 0 : 1]
            compare(current.line.id, data.line)
            view.Window.window.update()
            waitForRendering(view)
            mouseDoubleClickSequence(current)
            compare(spy.count, 1)
            fuzzyCompare(spy.signalArguments[0][0], data.target, 1e-9)
        }

        function test_hoverControlsVersusTheBadge() {
            const view = makeView({ position: 11, media: root.noTrack })
            const badge = findChild(view, "statusBadge")
            const controls = findChild(view, "headerControls")
            compare(badge.visible, false)
            compare(controls.visible, false)
            compare(findChild(view, "headerTitle").text, "Corvane Lyrics")
            compare(findChild(view, "headerArtist").text, "Floating lyric mode")
            mouseMove(view, 300, 100)
            tryCompare(view, "hovering", true)
            compare(controls.visible, true)
            compare(badge.visible, false)
            // A track: the badge still gives way to the controls while hovered.
            harness.track = root.playing
            compare(badge.visible, false)
            // Locked: the badge stays and no control shows.
            harness.set("floatingLyricsLocked", true)
            compare(controls.visible, false)
            compare(badge.visible, true)
            compare(findChild(view, "statusText").text, "Live")
            harness.set("floatingLyricsLocked", false)
            mouseMove(root, 740, 280)
            tryCompare(view, "hovering", false)
            compare(controls.visible, false)
            compare(badge.visible, true)
        }

        function test_controlsCallTheModel() {
            const view = makeView({ floatingLyricsFontSize: 50 })
            mouseMove(view, 300, 100)
            tryCompare(view, "hovering", true)
            const larger = findChild(view, "largerButton")
            mouseClick(larger)
            compare(view.lyrics.state.floatingLyricsFontSize, 52)
            compare(larger.enabled, false)
            compare(harness.fixture.stored("floatingLyricsFontSize"), 52)
            mouseClick(findChild(view, "laterButton"))
            compare(view.lyrics.state.lyricsOffset, -0.5)
            mouseClick(findChild(view, "earlierButton"))
            compare(view.lyrics.state.lyricsOffset, 0)
            mouseClick(findChild(view, "lockButton"))
            compare(view.lyrics.state.floatingLyricsLocked, true)
            harness.set("floatingLyricsLocked", false)
            mouseClick(findChild(view, "hideButton"))
            compare(view.lyrics.state.floatingLyricsEnabled, false)
            harness.set("floatingLyricsFontSize", 18)
            compare(findChild(view, "smallerButton").enabled, false)
        }

        function test_offsetBadge_data() {
            return [
                { tag: "zero", offset: 0, text: "+0.0s", lit: false },
                { tag: "+1.5", offset: 1.5, text: "+1.5s", lit: true },
                { tag: "-0.5", offset: -0.5, text: "-0.5s", lit: true }
            ]
        }

        function test_offsetBadge(data) {
            const view = makeView({ lyricsOffset: data.offset })
            const text = findChild(view, "offsetText")
            compare(text.text.replace("\u2212", "-"), data.text)
            compare(String(text.color) === String(view.highlight), data.lit)
        }

        function test_opacityZeroDrawsNoCard() {
            const view = makeView({ floatingLyricsOpacity: 0 })
            const card = findChild(view, "card")
            compare(card.border.width, 0)
            compare(card.gradient.stops[0].color.a, 0)
            compare(findChild(view, "glows").visible, false)
        }

        function test_emptyState_data() {
            return [
                { tag: "a track without lyrics", media: root.playing, title: "No synced lyrics",
                  description: "No timed LRCLIB result was found." },
                { tag: "a track while the lyrics service is out of reach", media: root.playing, unreachable: true,
                  title: "No synced lyrics", description: "LRCLIB could not be reached." },
                { tag: "no track", media: root.noTrack,
                  title: "Start a track", description: "Spotify and other media players are supported." }
            ]
        }

        function test_emptyState(data) {
            const view = makeView({ lyrics: [], media: data.media, lyricsUnreachable: data.unreachable ?? false })
            compare(findChild(view, "emptyState").visible, true)
            compare(findChild(view, "lyricSlots").visible, false)
            compare(findChild(view, "emptyTitle").text, data.title)
            compare(findChild(view, "emptyDescription").text, data.description)
        }

        function test_theAreaRebuildsLinesOnlyWhenTheActiveLineChanges() {
            const view = makeView({ position: 14.5 })
            const before = slotsOf(view)[1]
            harness.position = 15.5
            findChild(view, "lyricArea").now = new Date()
            compare(slotsOf(view)[1], before, "a tick within a line keeps its views")
            harness.position = 16.5
            findChild(view, "lyricArea").now = new Date()
            verify(slotsOf(view)[1] !== before)
            compare(slotsOf(view)[1].line.text, "Three")
            compare(findChild(view, "lyricAreaTicker").running, true)
            harness.track = ({ source: "Spotify", isPlaying: false, title: "Song", artist: "Band" })
            compare(findChild(view, "lyricAreaTicker").running, false)
        }

        // Without a karaoke fill nothing moves inside a line: the area wakes when the next line
        // is due, ticks while a fill is under way, and sleeps after the last line.
        function test_theAreaWakesOnlyWhenSomethingIsDue() {
            const view = makeView({ position: 14.5, floatingLyricsKaraoke: false })
            const area = findChild(view, "lyricArea")
            const ticker = findChild(view, "lyricAreaTicker")
            compare(ticker.running, true)
            compare(ticker.interval, 1500)
            harness.set("floatingLyricsKaraoke", true)
            compare(ticker.interval, 200)
            harness.position = 40
            area.now = new Date()
            compare(ticker.running, false)
            harness.set("floatingLyricsKaraoke", false)
            harness.position = 17
            area.now = new Date()
            compare(ticker.running, true)
            compare(ticker.interval, 1000)
        }

        function test_screenshot() {
            const view = makeView({ position: 15, floatingLyricsKaraoke: true, lyricsOffset: 0.5,
                                    floatingLyricsShowsArtwork: true })
            view.Window.window.update()
            waitForRendering(view)
            const image = grabImage(view)
            compare(image.width, 720)
            compare(image.height, 190)
            image.save("/tmp/corvane-floating-lyrics.png")
            let bright = 0
            for (let x = 100; x < 620; x += 3)
                for (let y = 60; y < 170; y += 3)
                    if (image.red(x, y) > 200 && image.green(x, y) > 200 && image.blue(x, y) > 200)
                        ++bright
            verify(bright > 10, "the lines are drawn")
            // Hovered, the header's controls replace the badge.
            mouseMove(view, 300, 100)
            tryCompare(view, "hovering", true)
            view.Window.window.update()
            waitForRendering(view)
            grabImage(view).save("/tmp/corvane-floating-lyrics-hover.png")
            // The card is dark, not blank.
            verify(image.red(360, 40) < 60)
            verify(image.alpha(360, 40) > 200)
        }
    }
}
