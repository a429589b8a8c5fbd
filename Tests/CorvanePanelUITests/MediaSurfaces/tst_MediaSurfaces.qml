import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.SharedUI
import Corvane.Features
import Corvane.FeatureFixtures
import Corvane.Models

// The media header, the top bar, the track details band with its scrubber, the playback
// controls and the card faces over a fake model with the central model's names. Runs once with
// motion and once with the desktop asking for less.
Item {
    id: root

    width: 680
    height: 300

    Component {
        id: modelComponent
        // The views' media feature on a test player, the compact wave's look and the deck, recording
        // the commands that reach the player and the panel fits the feature asks for.
        QtObject {
            id: model
            required property MediaFeatureFixture fixture
            // The commands in the order they reached the player; a list of texts only a var holds.
            property var sent: []
            property int layoutChanges: 0
            readonly property CompactWaveFeatureFixture wave: CompactWaveFixtures.make({})
            readonly property CompactWaveState look: wave.state
            readonly property DeckLayoutFeatureFixture deck: DeckLayoutFixtures.make([])
            readonly property Connections calls: Connections {
                target: model.fixture
                function onCalled(text) {
                    if (text.startsWith("player "))
                        model.sent = model.sent.concat([text.slice(7)])
                }
            }
            readonly property Connections layouts: Connections {
                target: model.fixture.requests
                function onLayoutChangeRequested() { model.layoutChanges += 1 }
            }
        }
    }

    Component {
        id: headerComponent
        MediaHeader { width: 680; height: 78 }
    }
    Component {
        id: bandComponent
        TrackDetailsBand { width: 680; height: 146 }
    }
    Component {
        id: topBarComponent
        NotchTopBar { width: 680; height: 32; notchWidth: 180 }
    }
    Component {
        id: playComponent
        PlaybackButton { }
    }
    Component {
        id: waveStyleComponent
        CompactWaveButtonStyle { }
    }
    Component {
        id: playStyleComponent
        PlaybackButtonStyle { }
    }
    Component {
        id: faceStatesComponent
        FeatureRegistry { }
    }
    Component {
        id: faceComponent
        CardFaceTexts { }
    }
    Component {
        id: sliderComponent
        LockSlider { width: 200; x: 20; y: 40 }
    }
    Component {
        id: meterComponent
        AudioMeterView { width: 300 }
    }
    Component {
        id: dimmedMeterComponent
        // A meter inside a half-transparent holder, whose opacity is not the meter's to change.
        Item {
            opacity: 0.5
            readonly property AudioMeterView meter: dimmedMeter
            AudioMeterView { id: dimmedMeter; width: 300 }
        }
    }
    Component {
        id: sceneComponent
        Rectangle {
            id: scene
            required property MediaFeature nowPlaying
            required property CompactWaveState look
            required property DeckLayoutFeature deckLayout
            width: 680
            height: column.height
            color: "black"
            Column {
                id: column
                width: parent.width
                NotchTopBar { width: parent.width; height: 32; notchWidth: 180; deckLayout: scene.deckLayout }
                MediaHeader { width: parent.width; height: 78; nowPlaying: scene.nowPlaying; look: scene.look; showsDashboardButton: true }
                TrackDetailsBand { width: parent.width; height: 146; nowPlaying: scene.nowPlaying; look: scene.look }
                AudioMeterView {
                    x: 14
                    width: parent.width - 28
                    height: 40
                    level: 0.55
                    elapsed: 83
                }
            }
        }
    }
    Component {
        id: spyComponent
        SignalSpy { }
    }

    function track(source, playing, extra) {
        const media = { source: source, title: "Midnight City", artist: "M83", album: "Hurry Up",
                        duration: 240, position: 30, isPlaying: playing }
        for (const key in extra)
            media[key] = extra[key]
        return media
    }

    TestCase {
        name: "MediaSurfaces"
        when: windowShown

        // The snapshot's position is where the views find the track (0 unless given).
        function makeModel(media, position) {
            const fixture = MediaFixtures.make({
                media: MediaFixtures.snapshot(Object.assign({}, media, { position: position ?? 0 })) })
            return createTemporaryObject(modelComponent, root, { fixture: fixture })
        }

        function test_headerStates_data() {
            return [
                { tag: "no media", media: {}, title: "No media session",
                  detail: "Play Spotify, Music, or a browser tab", enabled: false, playing: false },
                { tag: "paused", media: root.track("Spotify", false), title: "Midnight City",
                  detail: "M83 · Spotify", enabled: true, playing: false },
                { tag: "playing", media: root.track("Spotify", true), title: "Midnight City",
                  detail: "M83 · Spotify", enabled: true, playing: true },
            ]
        }

        function test_headerStates(data) {
            const model = makeModel(data.media)
            const header = createTemporaryObject(headerComponent, root, { nowPlaying: model.fixture.feature, look: model.look })
            compare(findChild(header, "headerTitle").text, data.title)
            compare(findChild(header, "headerDetail").text, data.detail)
            compare(findChild(header, "headerArtwork").enabled, data.enabled)
            const play = findChild(header, "headerPlay")
            compare(play.isEnabled, data.enabled)
            compare(play.isPlaying, data.playing)
            compare(play.Accessible.name, data.playing ? "Pause" : "Play")
            compare(findChild(header, "headerWave").isPlaying, data.playing)
            // The play button toggles only with media.
            mouseClick(play)
            compare(model.sent, data.enabled ? ["toggle"] : [])
        }

        function test_badgeOnlyWithTheSetting() {
            const model = makeModel(root.track("Spotify", true))
            const header = createTemporaryObject(headerComponent, root, { nowPlaying: model.fixture.feature, look: model.look })
            compare(header.artwork.badgeBundleID, "")
            model.wave.feature.setShowMediaPlatformIcon(true)
            compare(header.artwork.badgeBundleID, "com.spotify.Client")
            model.fixture.assign("media", MediaFixtures.snapshot({}))
            compare(header.artwork.badgeBundleID, "")
        }

        function test_artworkClickFlipsTheDetailsOnce_data() {
            return [
                { tag: "with media", media: root.track("Spotify", false), flips: true },
                { tag: "without media", media: {}, flips: false },
            ]
        }

        function test_artworkClickFlipsTheDetailsOnce(data) {
            const model = makeModel(data.media)
            const header = createTemporaryObject(headerComponent, root, { nowPlaying: model.fixture.feature, look: model.look })
            const artwork = findChild(header, "headerArtwork")
            compare(artwork.Accessible.name, "Show track details")
            mouseClick(artwork)
            compare(model.fixture.state.showsTrackDetails, data.flips)
            compare(model.layoutChanges, data.flips ? 1 : 0)
            if (!data.flips)
                return
            compare(artwork.Accessible.name, "Hide track details")
            mouseClick(artwork)
            compare(model.fixture.state.showsTrackDetails, false)
            compare(model.layoutChanges, 2)
            compare(model.sent, [])
        }

        function test_dashboardButtonWhereNoTopBarCarriesIt() {
            const model = makeModel({})
            const header = createTemporaryObject(headerComponent, root, { nowPlaying: model.fixture.feature, look: model.look })
            const spy = createTemporaryObject(spyComponent, root, { target: header, signalName: "openDashboard" })
            const button = findChild(header, "dashboardButton")
            verify(button.visible)
            mouseClick(button)
            compare(spy.count, 1)
            header.showsDashboardButton = false
            verify(!button.visible)
        }

        function test_detailsTexts_data() {
            return [
                { tag: "live stream", media: root.track("Spotify", true, { duration: 0 }), position: 75,
                  elapsed: "1:15", total: "LIVE", detail: "M83 · Hurry Up", seekable: false },
                { tag: "no artist, no album", media: root.track("Browser", false, { artist: "  ", album: "",
                  clientDisplayName: "Firefox" }), position: 30, elapsed: "0:30", total: "4:00",
                  detail: "Firefox", seekable: false },
                { tag: "past the end", media: root.track("Spotify", true), position: 300, elapsed: "4:00",
                  total: "4:00", detail: "M83 · Hurry Up", seekable: true },
            ]
        }

        function test_detailsTexts(data) {
            const model = makeModel(data.media, data.position)
            const band = createTemporaryObject(bandComponent, root, { nowPlaying: model.fixture.feature, look: model.look })
            compare(findChild(band, "elapsedText").text, data.elapsed)
            compare(findChild(band, "totalText").text, data.total)
            compare(findChild(band, "bandDetail").text, data.detail)
            compare(findChild(band, "trackScrubber").canSeek, data.seekable)
            compare(band.progress, data.total === "LIVE" ? 0 : Math.min(1, data.position / 240))
        }

        function test_previewShowsTheDraggedTime() {
            const model = makeModel(root.track("Spotify", true, { duration: 200 }), 10)
            const band = createTemporaryObject(bandComponent, root, { nowPlaying: model.fixture.feature, look: model.look })
            const slider = findChild(band, "scrubberSlider")
            const elapsed = findChild(band, "elapsedText")
            compare(elapsed.text, "0:10")
            mousePress(slider, slider.width * 0.25, 7)
            compare(elapsed.text, "0:50")
            compare(model.sent, [])
            mouseMove(slider, slider.width * 0.5, 7)
            compare(elapsed.text, "1:40")
            compare(model.sent, [])
            mouseRelease(slider, slider.width * 0.5, 7)
            compare(model.sent, ["seek 100"])
            verify(!band.previewing)
            // The feature shows the sought position at once, before the player's answer.
            compare(elapsed.text, "1:40")
        }

        function test_oneSeekAtRelease_data() {
            return [
                { tag: "far left", from: 0.5, to: 0, seek: "seek 0" },
                { tag: "far right", from: 0.5, to: 1, seek: "seek 240" },
                { tag: "left of the bar", from: 0.3, to: -0.4, seek: "seek 0" },
                { tag: "right of the bar", from: 0.3, to: 1.6, seek: "seek 240" },
                { tag: "a local player that can seek", from: 0.5, to: 0.25, seek: "seek 60",
                  media: root.track("Browser", true, { canSeek: true }) },
            ]
        }

        function test_oneSeekAtRelease(data) {
            const model = makeModel(data.media ?? root.track("Spotify", true))
            const band = createTemporaryObject(bandComponent, root, { nowPlaying: model.fixture.feature, look: model.look })
            const slider = findChild(band, "scrubberSlider")
            mousePress(slider, slider.width * data.from, 7)
            mouseMove(slider, slider.width * (data.from + data.to) / 2, 7)
            mouseMove(slider, slider.width * data.to, 7)
            compare(model.sent, [])
            mouseRelease(slider, slider.width * data.to, 7)
            compare(model.sent, [data.seek])
        }

        function test_noSeekWithoutALengthOrFromABrowser_data() {
            return [
                { tag: "browser", media: root.track("Browser", true) },
                { tag: "live", media: root.track("Spotify", true, { duration: 0 }) },
            ]
        }

        function test_noSeekWithoutALengthOrFromABrowser(data) {
            const model = makeModel(data.media)
            const band = createTemporaryObject(bandComponent, root, { nowPlaying: model.fixture.feature, look: model.look })
            const scrubber = findChild(band, "trackScrubber")
            verify(!findChild(band, "scrubberSlider").visible)
            verify(findChild(band, "scrubberBar").visible)
            mouseClick(scrubber, scrubber.width * 0.5, 2)
            compare(model.sent, [])
            verify(!band.previewing)
        }

        function test_accessibilityIncrementSeeks() {
            const model = makeModel(root.track("Spotify", false, { duration: 200 }), 194) // 0.97 of the track
            const band = createTemporaryObject(bandComponent, root, { nowPlaying: model.fixture.feature, look: model.look })
            const slider = findChild(band, "scrubberSlider")
            compare(slider.Accessible.description, "97 percent")
            slider.adjust(0.05)
            compare(model.sent, ["seek 200"])
        }

        function test_transportButtons() {
            const model = makeModel(root.track("Spotify", true))
            const band = createTemporaryObject(bandComponent, root, { nowPlaying: model.fixture.feature, look: model.look })
            mouseClick(findChild(band, "previousButton"))
            mouseClick(findChild(band, "bandPlay"))
            mouseClick(findChild(band, "nextButton"))
            compare(model.sent, ["previous", "toggle", "next"])
            compare(findChild(band, "sourceLabel").text, "SPOTIFY")
        }

        function test_tickRunsOnlyWhilePlaying() {
            const model = makeModel(root.track("Spotify", false))
            const band = createTemporaryObject(bandComponent, root, { nowPlaying: model.fixture.feature, look: model.look })
            const tick = findChild(band, "positionTick")
            verify(!tick.running)
            model.fixture.assign("media", MediaFixtures.snapshot(Object.assign(root.track("Spotify", true), { position: 0 })))
            verify(tick.running)
            compare(tick.interval, 500)
            band.visible = false
            verify(!tick.running)
        }

        function test_disabledPlaybackButtonNeverActs() {
            const button = createTemporaryObject(playComponent, root, { isEnabled: false })
            const spy = createTemporaryObject(spyComponent, root, { target: button, signalName: "clicked" })
            mouseClick(button)
            button.activate()
            compare(spy.count, 0)
            button.isEnabled = true
            mouseClick(button)
            compare(spy.count, 1)
        }

        function test_pressedStylesDimAndShrinkOnlyWithMotion() {
            const play = createTemporaryObject(playStyleComponent, root)
            const wave = createTemporaryObject(waveStyleComponent, root)
            compare(wave.width, 42)
            compare(wave.height, 32)
            play.pressed = true
            wave.pressed = true
            compare(play.opacity, 0.8)
            compare(wave.opacity, 0.65)
            if (Motion.reduce) {
                compare(play.scale, 1)
                compare(wave.scale, 1)
            } else {
                tryVerify(() => play.scale < 0.97 && wave.scale < 0.97)
            }
        }

        function test_topBarButtons() {
            const model = makeModel({})
            const bar = createTemporaryObject(topBarComponent, root, { deckLayout: model.deck.feature })
            const layout = findChild(bar, "layoutButton")
            compare(layout.title, "Edit layout")
            compare(layout.symbol, "square.grid.2x2")
            verify(!layout.isActive)
            mouseClick(layout)
            verify(model.deck.state.layoutEditing)
            compare(layout.title, "Done editing layout")
            compare(layout.symbol, "checkmark")
            verify(layout.isActive)
            compare(findChild(layout, "topBarSymbol").color, Qt.color("black"))
            compare(findChild(bar, "topBarGap").width, 196)
            // Hour and minute only: the clock redraws once a minute.
            verify(/^\d{1,2}:\d{2}( [AP]M)?$/.test(findChild(bar, "topBarTime").text), findChild(bar, "topBarTime").text)
            verify(findChild(bar, "topBarDate").text.length > 0)
            const timer = findChild(bar, "minuteTimer")
            verify(timer.running)
            verify(timer.interval > 0 && timer.interval <= 60000)
            const spy = createTemporaryObject(spyComponent, root, { target: bar, signalName: "openDashboard" })
            mouseClick(findChild(bar, "topBarDashboardButton"))
            compare(spy.count, 1)
        }

        function test_sliderPressWithoutMovement() {
            const slider = createTemporaryObject(sliderComponent, root, { value: 0.2 })
            const changes = createTemporaryObject(spyComponent, root, { target: slider, signalName: "change" })
            const commits = createTemporaryObject(spyComponent, root, { target: slider, signalName: "commit" })
            mouseClick(slider, 150, 7)
            compare(changes.count, 1)
            compare(commits.count, 1)
            compare(changes.signalArguments[0][0], 0.75)
            compare(commits.signalArguments[0][0], 0.75)
            verify(!slider.isDragging)
            slider.adjust(-0.05)
            compare(commits.signalArguments[1][0], 0.15)
        }

        function test_meterLightsUpToTheLevel() {
            const meter = createTemporaryObject(meterComponent, root, { level: 0.5, elapsed: -4 })
            compare(meter.lit, 8)
            compare(findChild(meter, "meterElapsed").text, "0:00")
        }

        // Hiding a meter whose dot is fading stops the pulse with the dot fully shown again;
        // what holds the meter keeps its own opacity.
        function test_hiddenMeterShowsItsDotAndLeavesItsHolder() {
            if (Motion.reduce)
                skip("the dot only pulses with motion")
            const holder = createTemporaryObject(dimmedMeterComponent, root)
            const dot = findChild(holder.meter, "recordingDot")
            tryVerify(() => dot.opacity < 0.9, 3000, "the dot pulses while the meter is shown")
            holder.meter.visible = false
            tryCompare(dot, "opacity", 1)
            compare(holder.opacity, 0.5)
        }

        function test_screenshot() {
            const model = makeModel(root.track("Spotify", true, { title: "A title long enough to be cut at the end of its one line, as the header cuts it" }), 83)
            model.wave.feature.setShowMediaPlatformIcon(true)
            model.fixture.assign("showsTrackDetails", true)
            const scene = createTemporaryObject(sceneComponent, root, { nowPlaying: model.fixture.feature, look: model.look, deckLayout: model.deck.feature })
            scene.Window.window.update()
            waitForRendering(scene)
            const image = grabImage(scene)
            compare(image.width, 680)
            compare(image.height, 32 + 78 + 146 + 40)
            let lit = 0
            let accent = 0
            for (let y = 0; y < image.height; y += 2) {
                for (let x = 0; x < image.width; x += 2) {
                    if (image.red(x, y) > 90)
                        ++lit
                    if (image.blue(x, y) > 200 && image.red(x, y) < 80)
                        ++accent
                }
            }
            verify(lit > 200, "texts are drawn on the black")
            verify(accent > 50, "the accent fills the play buttons and the scrubber")
            compare(image.red(2, 2), 0)
            image.save(Motion.reduce ? "/tmp/corvane-media-surfaces-reduced.png" : "/tmp/corvane-media-surfaces.png")
        }

        function test_cardFacesFollowTheModel() {
            // Not temporary: it outlives the faces, which read it until they are gone.
            const states = faceStatesComponent.createObject(root)
            const status = SystemStatusFixtures.make({ appMemory: 536870912 })
            const media = MediaFixtures.make({ media: MediaFixtures.snapshot({ source: "Spotify", title: "Song" }) })
            const face = (module) => createTemporaryObject(faceComponent, root, { module: module, features: states,
                                                                                  media: media.feature,
                                                                                  systemStatus: status.feature })

            const memory = face(Module.Memory)
            compare([memory.value, memory.detail], ["512.0 MB", "Resident memory"])
            // The share of the machine's memory is the feature's to work out; the face shows its answer.
            status.feature.setMemoryAsPercent(true)
            compare([memory.value, memory.detail], [status.feature.memoryText(), "Of physical memory"])

            const keyboard = KeyboardLockFixtures.make({ keyboardLockDuration: 30.9 })
            const lock = createTemporaryObject(faceComponent, root, { module: Module.KeyboardLock, features: states,
                                                                      keyboardLock: keyboard.feature })
            compare(lock.title, "KEYBOARD LOCK")
            compare([lock.value, lock.detail], ["Ready", "Tap to lock 30s"])
            keyboard.assign("isKeyboardLocked", true)
            keyboard.assign("keyboardLockRemaining", 42)
            compare([lock.value, lock.detail], ["0:42", "Tap to unlock early"])

            const lyrics = createTemporaryObject(faceComponent, root, {
                module: Module.Lyrics, features: states, media: media.feature,
                lyrics: LyricsFixtures.make({ mediaAvailable: true }).feature })
            compare([lyrics.value, lyrics.detail], ["No synced lyrics found", "Synced · 0 lines"])

            const battery = face(Module.Battery)
            compare([battery.value, battery.detail], ["Unavailable", "No battery detected"])
            status.assign("battery", SystemStatusFixtures.battery({ level: 91, isCharging: false, isPluggedIn: true }))
            compare([battery.value, battery.detail], ["91%", "Power adapter"])

            const shortcuts = face(Module.Shortcuts)
            compare([shortcuts.value, shortcuts.detail], ["", ""])
        }
    }
}
