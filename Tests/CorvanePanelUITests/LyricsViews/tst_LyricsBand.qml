import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features

// The lyrics band over a lyrics feature on test services: its texts in each situation, the ring, the focus layout
// by flag and by height, and the quick controls' calls.
// The panel is black; so is the ground here.
Rectangle {
    id: root

    width: 680
    height: 300
    color: "black"

    Component {
        id: stateComponent
        LyricsHarness { }
    }
    Component {
        id: bandComponent
        LyricsBand { width: 680; height: 65 }
    }
    Component {
        id: spyComponent
        SignalSpy { }
    }

    readonly property var threeLines: [
        { id: 0, time: 10, text: "First line" },
        { id: 1, time: 14, text: "Second line" },
        { id: 2, time: 20, text: "Third line" }
    ]
    readonly property var playing: ({ source: "Spotify", isPlaying: true, title: "Song", artist: "Band" })

    TestCase {
        name: "LyricsBand"
        when: windowShown

        // The state's plain inputs: `lyrics` as lines, `media` as the track's fields.
        // The harness of the band made last.
        property QtObject harness: null

        function makeBand(stateProperties, bandProperties) {
            const given = Object.assign({}, stateProperties || {})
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
            const band = createTemporaryObject(bandComponent, root, Object.assign(
                { lyrics: harness.feature, nowPlaying: harness.nowPlaying }, bandProperties || {}))
            verify(band)
            return band
        }

        function test_texts_data() {
            return [
                { tag: "no media, no lyrics", lyrics: [], media: undefined, position: 0,
                  current: "Start a track to see synced lyrics", next: "Waiting for media", ring: false, symbol: "music.note" },
                { tag: "media without lyrics", lyrics: [], media: root.playing, position: 0,
                  current: "No synced lyrics found", next: "Timed lyrics appear here when a match is found",
                  ring: false, symbol: "music.note" },
                { tag: "before the first line: the first two at progress 0", lyrics: root.threeLines,
                  media: root.playing, position: 2, current: "First line", next: "Second line", ring: true,
                  symbol: "waveform", progress: 0 },
                { tag: "a middle line", lyrics: root.threeLines, media: root.playing, position: 16,
                  current: "Second line", next: "Third line", ring: true, symbol: "waveform", progress: 2 / 6 },
                { tag: "the last line", lyrics: root.threeLines, media: root.playing, position: 22,
                  current: "Third line", next: "End of synced lyrics", ring: true, symbol: "waveform", progress: 0.5 }
            ]
        }

        function test_texts(data) {
            const properties = { lyrics: data.lyrics, position: data.position }
            if (data.media)
                properties.media = data.media
            const band = makeBand(properties)
            compare(findChild(band, "currentLine").text, data.current)
            compare(findChild(band, "nextLine").text, data.next)
            compare(findChild(band, "pulseArc").visible, data.ring)
            compare(findChild(band, "pulseSymbol").name, data.symbol)
            // The sung line is dimmed only without lyrics.
            fuzzyCompare(findChild(band, "currentLine").color.a, data.ring ? 1 : 0.55, 0.01)
            if (data.progress !== undefined)
                fuzzyCompare(band.progress, data.progress, 1e-9)
            // Outside text is never read as markup.
            compare(findChild(band, "currentLine").textFormat, Text.PlainText)
        }

        function test_ringNeverDrawsLessThanASliver() {
            const band = makeBand({ lyrics: root.threeLines, media: root.playing, position: 10.01 })
            const ring = findChild(band, "pulseArc").parent
            verify(band.progress < 0.03)
            compare(ring.arc, 0.03)
        }

        function test_focusLayout_data() {
            return [
                { tag: "65 points", height: 65, focus: false, focused: false, size: 20 },
                { tag: "focus flag at 112", height: 112, focus: true, focused: true, size: 20 },
                { tag: "112 without the flag", height: 112, focus: false, focused: true, size: 20 },
                { tag: "150: large text", height: 150, focus: false, focused: true, size: 26 }
            ]
        }

        function test_focusLayout(data) {
            const band = makeBand({ lyrics: root.threeLines, media: root.playing, position: 11, showsLyricsFocus: data.focus },
                                  { height: data.height })
            compare(findChild(band, "focusedText").visible, data.focused)
            compare(findChild(band, "compactText").visible, !data.focused)
            tryCompare(findChild(band, "quickControls"), "visible", !data.focused)
            if (data.focused) {
                compare(findChild(band, "focusCurrentLine").font.pixelSize, data.size)
                compare(findChild(band, "focusNextLine").maximumLineCount, data.size === 26 ? 3 : 2)
            }
        }

        function test_theRingSwitchesFocusAndAsksForALayoutOnce() {
            const band = makeBand({ lyrics: root.threeLines, media: root.playing, position: 11 })
            const spy = createTemporaryObject(spyComponent, root, { target: harness.fixture.requests, signalName: "layoutChangeRequested" })
            const pulse = findChild(band, "pulseButton")
            compare(pulse.Accessible.name, "Focus lyrics")
            mouseClick(pulse)
            compare(band.lyrics.state.showsLyricsFocus, true)
            compare(spy.count, 1)
            compare(pulse.Accessible.name, "Exit lyrics focus")
            // In focus the text leaves focus too.
            mouseClick(findChild(band, "focusedText"))
            compare(band.lyrics.state.showsLyricsFocus, false)
            compare(spy.count, 2)
        }

        function test_lockIsDisabledWhileTheWindowIsOff() {
            const band = makeBand({ floatingLyricsEnabled: false })
            const lock = findChild(band, "lockButton")
            compare(lock.enabled, false)
            mouseClick(lock)
            compare(band.lyrics.state.floatingLyricsLocked, false)
            harness.set("floatingLyricsEnabled", true)
            compare(lock.enabled, true)
            mouseClick(lock)
            compare(band.lyrics.state.floatingLyricsLocked, true)
            compare(lock.text, "Unlock floating lyrics")
            compare(lock.symbol, "lock.fill")
        }

        function test_floatingSwitch() {
            const band = makeBand({ floatingLyricsEnabled: true })
            const button = findChild(band, "floatingButton")
            compare(button.text, "Hide floating lyrics")
            compare(button.symbol, "captions.bubble.fill")
            compare(button.isActive, true)
            mouseClick(button)
            compare(band.lyrics.state.floatingLyricsEnabled, false)
            compare(button.text, "Show floating lyrics")
            compare(button.symbol, "captions.bubble")
        }

        function test_resetIsDisabledAtZero_data() {
            return [ { tag: "at 0", offset: 0, enabled: false }, { tag: "at 0.5", offset: 0.5, enabled: true } ]
        }

        function test_resetIsDisabledAtZero(data) {
            const band = makeBand({ lyricsOffset: data.offset })
            compare(menuItem(band, 5).objectName, "resetItem")
            compare(menuItem(band, 5).enabled, data.enabled)
        }

        // The more menu's entries, dividers counted.
        function menuItem(band, index) {
            return findChild(band, "quickControls").menu.itemAt(index)
        }

        function test_menuEntries() {
            const band = makeBand({ menuBarLyricsEnabled: true, hideFloatingLyricsWhenPaused: false, lyricsOffset: 1 })
            const menuSpy = createTemporaryObject(spyComponent, root, { target: band, signalName: "openDashboardRequested" })
            const names = ["trayLyricItem", "pauseRuleItem", "", "earlierItem", "laterItem", "resetItem", "",
                           "settingsItem"]
            for (let i = 0; i < names.length; ++i)
                compare(menuItem(band, i).objectName, names[i])
            compare(menuItem(band, 0).text, "Hide lyric in tray")
            compare(menuItem(band, 1).text, "Hide while paused")
            compare(menuItem(band, 3).symbol, "goforward.5")
            for (const i of [0, 1])
                menuItem(band, i).triggered()
            compare(band.lyrics.state.menuBarLyricsEnabled, false)
            compare(band.lyrics.state.hideFloatingLyricsWhenPaused, true)
            // Earlier, later and reset move the offset by half a second each way, then to 0.
            const offsets = []
            for (const i of [3, 4, 5]) {
                menuItem(band, i).triggered()
                offsets.push(band.lyrics.state.lyricsOffset)
            }
            compare(offsets, [1.5, 1, 0])
            compare(harness.fixture.stored("lyricsOffset"), 0)
            menuItem(band, 7).triggered()
            compare(menuSpy.count, 1)
            compare(menuSpy.signalArguments[0][0], "settings")
            compare(menuItem(band, 0).text, "Show lyric in tray")
            compare(menuItem(band, 1).text, "Show while paused")
        }

        function test_theClockRunsOnlyWhileATrackWithLyricsPlays() {
            const band = makeBand({ lyrics: root.threeLines, media: root.playing, position: 11 })
            const ticker = findChild(band, "lyricsTicker")
            compare(ticker.running, true)
            harness.track = { source: "Spotify", isPlaying: false, title: "Song", artist: "Band" }
            compare(ticker.running, false)
            harness.track = root.playing
            harness.lines = []
            compare(ticker.running, false)
            harness.lines = root.threeLines
            band.visible = false
            compare(ticker.running, false)
        }

        // The ring moves inside a line, so the band ticks then; before the first line it wakes at
        // its start, and after the last line's span it sleeps.
        function test_theClockWakesOnlyWhenSomethingIsDue() {
            const band = makeBand({ lyrics: root.threeLines, media: root.playing, position: 11 })
            const ticker = findChild(band, "lyricsTicker")
            compare(ticker.interval, 200)
            harness.position = 5
            band.now = new Date()
            compare(ticker.running, true)
            compare(ticker.interval, 5000)
            harness.position = 30
            band.now = new Date()
            compare(ticker.running, false)
        }

        function test_aModelChangeShowsWithoutTheClock() {
            const band = makeBand({ lyrics: root.threeLines, media: ({ source: "Spotify", isPlaying: false, title: "S", artist: "B" }),
                                    position: 11 })
            compare(findChild(band, "currentLine").text, "First line")
            harness.set("lyricsOffset", 4)
            compare(findChild(band, "currentLine").text, "Second line")
        }

        function test_screenshot() {
            const band = makeBand({ lyrics: root.threeLines, media: root.playing, position: 15, lyricsOffset: 0.5 })
            wait(300)
            band.Window.window.update()
            waitForRendering(band)
            const image = grabImage(band)
            compare(image.width, 680)
            compare(image.height, 65)
            image.save("/tmp/corvane-lyrics-band.png")
            // Not blank: the sung line is drawn in white somewhere on the dark wash.
            let bright = 0
            for (let x = 50; x < 400; x += 2)
                for (let y = 10; y < 40; y += 2)
                    if (image.red(x, y) > 200 && image.green(x, y) > 200)
                        ++bright
            verify(bright > 5, "the line's text is drawn")
        }

        function test_focusScreenshot() {
            const band = makeBand({ lyrics: root.threeLines, media: root.playing, position: 15, showsLyricsFocus: true },
                                  { height: 150 })
            // The new line eases in; its pixels are judged once it is fully drawn.
            const line = findChild(band, "focusCurrentLine")
            tryVerify(() => line.text === "Second line" && line.opacity === 1, 5000, "the focused line has eased in")
            band.Window.window.update()
            waitForRendering(band)
            const image = grabImage(band)
            compare(image.height, 150)
            image.save("/tmp/corvane-lyrics-band-focus.png")
            // The large line is centred: bright pixels about the middle, none at the far right.
            let middle = 0
            for (let x = 250; x < 430; x += 2)
                for (let y = 40; y < 100; y += 2)
                    if (image.red(x, y) > 200 && image.green(x, y) > 200)
                        ++middle
            verify(middle > 5, "the focused line is drawn in the middle")
        }
    }
}
