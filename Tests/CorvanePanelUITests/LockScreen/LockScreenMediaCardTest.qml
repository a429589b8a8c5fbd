import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The lock-screen media card over a state made here: titles and subtitle, the scrubber's
// labels and seek, the wallpaper states of the artwork (off, busy, on, a failure sentence),
// the lyric lines, the transport, and its picture.
Item {
    id: root
    width: 660
    height: 300

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    CardTime {
        id: lockClock
        current: new Date(Date.UTC(2026, 2, 11, 11, 0, 0))
    }
    LockShot { id: shot }
    LockPlayer { id: player; sampledAt: lockClock.current }
    LockFeature { id: lock }

    // The sound outputs feature of the card last made, and the operations the card asked of it.
    property AudioOutputsFeatureFixture sound: null
    property var soundCalls: [] // a script list of operation names


    Component {
        id: cardComponent
        LockScreenMediaCard {
            x: 14
            y: 14
            width: 632
            time: lockClock
        }
    }

    TestCase {
        name: "LockScreenMediaCard"
        when: windowShown

        function makeSound(fields) {
            root.soundCalls = []
            root.sound = AudioOutputsFixtures.make(fields || {})
            root.sound.called.connect(operation => root.soundCalls.push(operation))
            return root.sound.feature
        }

        function soundCallCount(operation) {
            return root.soundCalls.filter(called => called === operation).length
        }

        function makeCard(values, lyrics, sound) {
            const base = {
                media: lockFixtures.track("So What", "Miles Davis", "Kind of Blue", true, 200, 40),
                artwork: lockFixtures.artwork("#ff9f0a", "#30d158"),
            }
            for (const key in values)
                base[key] = values[key]
            const media = player.make(base)
            const lockScreen = lock.make(base)
            const lyricsFixture = LyricsFixtures.make(lyrics ? { lyrics: lockFixtures.lines(lyrics) } : {})
            const card = createTemporaryObject(cardComponent, root, { lockScreen: lockScreen, lyrics: lyricsFixture.feature,
                                                                     audioOutputs: makeSound(sound), media: media })
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }

        function test_titles_data() {
            return [
                { tag: "artist and album", artist: "Miles Davis", album: "Kind of Blue", subtitle: "Miles Davis · Kind of Blue" },
                { tag: "album alone", artist: "", album: "Kind of Blue", subtitle: "Kind of Blue" },
                { tag: "neither", artist: "", album: "", subtitle: "" },
            ]
        }

        function test_titles(data) {
            const card = makeCard({ media: lockFixtures.track("So What", data.artist, data.album, true, 200, 40) })
            compare(findChild(card, "lockCardTitle").text, "So What")
            compare(findChild(card, "lockCardSubtitle").text, data.subtitle)
            verify(findChild(card, "lockCardSubtitle").visible)
        }

        function test_scrubber() {
            const card = makeCard({})
            compare(findChild(card, "lockElapsed").text, "0:40")
            compare(findChild(card, "lockRemaining").text, "-2:40")
            mouseClick(findChild(card, "lockRemaining"))
            compare(findChild(card, "lockRemaining").text, "3:20")

            const slider = findChild(card, "lockScrubberSlider")
            mousePress(slider, slider.width / 2, 7)
            compare(findChild(card, "lockElapsed").text, "1:40")
            compare(player.calls.length, 0)
            mouseRelease(slider, slider.width / 2, 7)
            compare(player.calls.length, 1)
            compare(player.calls[0].split(" ")[0], "seek")
            fuzzyCompare(Number(player.calls[0].split(" ")[1]), 100, 0.5)
        }

        function test_unknownLengthDimsTheScrubber() {
            const card = makeCard({ media: lockFixtures.track("Radio", "", "", true, 0, 12) })
            const scrubber = findChild(card, "lockScrubber")
            compare(scrubber.opacity, 0.4)
            verify(!scrubber.enabled)
            compare(findChild(card, "lockRemaining").text, "-0:00")
        }

        function test_wallpaperStates_data() {
            return [
                { tag: "off", active: false, busy: false, border: 1, busyShown: false, badge: 0 },
                { tag: "busy", active: false, busy: true, border: 1, busyShown: true, badge: 0 },
                { tag: "on", active: true, busy: false, border: 2, busyShown: false, badge: 1 },
            ]
        }

        function test_wallpaperStates(data) {
            const card = makeCard({ lockWallpaperActive: data.active, lockWallpaperBusy: data.busy })
            compare(findChild(card, "lockArtworkBorder").border.width, data.border)
            compare(findChild(card, "lockArtworkBusy").visible, data.busyShown)
            tryCompare(findChild(card, "lockWallpaperBadge"), "opacity", data.badge)
            compare(findChild(card, "lockArtworkButton").label,
                    data.active ? "Album art is the wallpaper. Restore your wallpaper" : "Use album art as wallpaper")
            verify(!findChild(card, "lockWallpaperMessage").visible)
        }

        function test_washIsTheArtworks_data() {
            return [
                { tag: "artwork", artwork: lockFixtures.artwork("#ff9f0a", "#30d158"), loaded: true },
                { tag: "none", artwork: undefined, loaded: false },
            ]
        }

        function test_washIsTheArtworks(data) {
            const card = makeCard({ artwork: data.artwork })
            compare(findChild(card, "lockMediaWash").loaded, data.loaded)
        }

        function test_artworkTogglesTheWallpaper() {
            const card = makeCard({})
            mouseClick(findChild(card, "lockArtworkButton"))
            compare(lock.count("toggleLockWallpaper"), 1)
        }

        function test_failureSentence() {
            const card = makeCard({ lockWallpaperMessage: "Album art isn't available for this track." })
            verify(findChild(card, "lockWallpaperMessage").visible)
            compare(findChild(card, "lockWallpaperMessageText").text, "Album art isn't available for this track.")
        }

        function test_lyricLines_data() {
            return [
                { tag: "a sung line and the next", position: 12, current: "So blue", next: "in green" },
                { tag: "an instrumental line hides no next line", position: 25, current: "…", next: "" },
                { tag: "the last line", position: 45, current: "the end", next: "" },
            ]
        }

        function test_lyricLines(data) {
            const card = makeCard({
                media: lockFixtures.track("So What", "Miles Davis", "Kind of Blue", false, 200, data.position),
            }, [[10, "So blue"], [20, "in green"], [24, "♪"], [30, "♪"], [40, "the end"]])
            verify(findChild(card, "lockLyrics").visible)
            compare(findChild(card, "lockLyrics").height, 45)
            compare(findChild(card, "lockLyricCurrent").text, data.current)
            compare(findChild(card, "lockLyricNext").text, data.next)
        }

        function test_lyricsNotWanted() {
            const card = makeCard({
                lockScreenPreferences: lockFixtures.preferences({ lyrics: false }),
            }, [[10, "So blue"]])
            verify(!findChild(card, "lockLyrics").visible)
        }

        function test_transport() {
            const card = makeCard({})
            compare(findChild(card, "lockCardPlayPause").label, "Pause")
            mouseClick(findChild(card, "lockCardPlayPause"))
            mouseClick(findChild(card, "lockCardPrevious"))
            compare(player.calls, ["toggle", "previous"])
        }

        // Two outputs on a sound server that agrees to every change, the headset the default.
        function makeSoundCard(volume) {
            return makeCard({}, undefined, {
                audioOutputs: lockFixtures.outputs([["Speakers", "builtIn", false], ["WH-1000XM4", "bluetooth", true]]),
                audioOutputVolume: volume,
            })
        }

        function test_soundRefreshedOnAppearing() {
            makeSoundCard(0.5)
            compare(soundCallCount("refreshAudioOutputs"), 1)
            // Read back from the server as they were.
            compare(root.sound.state.audioOutputs.length, 2)
            fuzzyCompare(root.sound.state.audioOutputVolume, 0.5, 0.0001)
        }

        function test_withoutVolumeOnlyTheOutputButton() {
            const card = makeCard({})
            verify(!findChild(card, "lockVolume").visible)
            verify(findChild(card, "lockOutputButton").visible)
            compare(findChild(card, "lockOutputName").text, "Output")
            compare(findChild(card, "lockOutputButton").label, "Audio output, unknown")
        }

        function test_muteRemembersTheLevel() {
            const card = makeSoundCard(0.8)
            const mute = findChild(card, "lockMuteButton")
            compare(mute.label, "Mute")
            compare(findChild(card, "lockMuteSymbol").name, "speaker.wave.3.fill")
            mouseClick(mute)
            compare(root.sound.state.audioOutputVolume, 0)
            compare(mute.label, "Unmute")
            compare(findChild(card, "lockMuteSymbol").name, "speaker.slash.fill")
            tryCompare(findChild(card, "lockVolumeSlider"), "opacity", 0.5)
            mouseClick(mute)
            fuzzyCompare(root.sound.state.audioOutputVolume, 0.8, 0.0001)
        }

        function test_volumeSliderSetsTheSystemVolume() {
            const card = makeSoundCard(0.2)
            const slider = findChild(card, "lockVolumeSlider")
            mousePress(slider, slider.width * 0.25, slider.height / 2)
            mouseMove(slider, slider.width * 0.75, slider.height / 2)
            mouseRelease(slider, slider.width * 0.75, slider.height / 2)
            verify(soundCallCount("setSystemVolume") >= 2, "every step of the drag and the release")
            fuzzyCompare(root.sound.state.audioOutputVolume, 0.75, 0.02)
        }

        function test_outputChips() {
            const card = makeSoundCard(0.5)
            const button = findChild(card, "lockOutputButton")
            compare(findChild(card, "lockOutputName").text, "WH-1000XM4")
            compare(button.label, "Audio output, WH-1000XM4")
            verify(!findChild(card, "lockOutputChips").visible)
            const appeared = soundCallCount("refreshAudioOutputs")
            mouseClick(button)
            compare(soundCallCount("refreshAudioOutputs"), appeared + 1, "opening reads the outputs again")
            const chips = findChild(card, "lockOutputChips")
            verify(chips.visible)
            tryVerify(() => card.height > 200)
            const picture = grabImage(root)
            shot.save(picture, "lock-media-card-outputs")
            verify(shot.brighter(picture, 0.95) > 200, "the default output's white chip")

            let speakers = null
            for (let i = 0; i < chips.contentItem.children[0].children.length; ++i) {
                const chip = chips.contentItem.children[0].children[i]
                if (chip.objectName === "lockOutputChip" && chip.label === "Speakers")
                    speakers = chip
            }
            verify(speakers)
            mouseClick(speakers)
            compare(soundCallCount("chooseAudioOutput"), 1)
            verify(!chips.visible, "a choice closes the chips")
            // The server made the speakers the default, and the outputs were read again.
            tryCompare(findChild(card, "lockOutputName"), "text", "Speakers")
            const chosen = soundCallCount("refreshAudioOutputs")
            // Closing with the button reads nothing.
            mouseClick(button)
            mouseClick(button)
            compare(soundCallCount("refreshAudioOutputs"), chosen + 1)
        }

        function test_picture_data() {
            return [ { tag: "playing", playing: true }, { tag: "paused", playing: false } ]
        }

        function test_picture(data) {
            const card = makeCard({
                media: lockFixtures.track("So What", "Miles Davis", "Kind of Blue", data.playing, 200, 40),
            }, [[10, "So blue"], [60, "in green"]])
            tryVerify(() => card.height > 150)
            card.Window.window.update()
            waitForRendering(card)
            const image = grabImage(root)
            shot.save(image, "lock-media-card-" + data.tag)
            compare(image.width, 660)
            verify(shot.near(image, Qt.color("#ff9f0a")) > 1000, "the artwork")
            verify(shot.brighter(image, 0.85) > 300, "white text and the play button")
        }
    }
}
