import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The lock-screen deck over a state made here: the media card only while the model wants it,
// the prayer card alone and centred without a track, the album art following a track change
// while it is the wallpaper, and its picture at its design size.
Item {
    id: root
    width: 660
    height: 600

    Rectangle {
        anchors.fill: parent
        color: "#101014"
    }
    CardTime {
        id: lockClock
        current: new Date(Date.UTC(2026, 2, 11, 11, 0, 0))
    }
    LockShot { id: shot }
    LockPlayer { id: player; sampledAt: lockClock.current }
    LockFeature { id: lock }

    Component {
        id: deckComponent
        LockScreenDeckView { time: lockClock }
    }
    Component {
        id: windowComponent
        LockScreenDeckWindow {}
    }

    TestCase {
        name: "LockScreenDeckView"
        when: windowShown

        function makeDeck(values) {
            const base = { artwork: lockFixtures.artwork("#64d2ff", "#bf5af2") }
            for (const key in values)
                base[key] = values[key]
            const media = player.make(base)
            const lockScreen = lock.make(base)
            const prayer = PrayerFixtures.make({
                prayer: lockFixtures.schedule([["Fajr", "2026-03-11T05:00:00Z"], ["Dhuhr", "2026-03-11T12:00:00Z"],
                                               ["Asr", "2026-03-11T15:30:00Z"]]) })
            const deck = createTemporaryObject(deckComponent, root, { lockScreen: lockScreen, prayer: prayer.feature,
                                                                      location: LocationFixtures.make({ city: "Lisbon" }).feature,
                                                                      audioOutputs: AudioOutputsFixtures.make({}).feature,
                                                                      media: media })
            verify(deck)
            return deck
        }

        // The deck's own window makes a deck over its state at each show, a fresh one each time
        // so that its entrance plays again.
        function test_windowMakesAFreshDeckAtEachShow() {
            const lockScreen = lock.make({})
            const window = createTemporaryObject(windowComponent, root, { lockScreen: lockScreen,
                                                                          audioOutputs: AudioOutputsFixtures.make({}).feature,
                                                                          media: player.make({}) })
            window.show()
            const loader = findChild(window.contentItem, "lockDeckLoader")
            verify(loader.item !== null, "the window holds a deck")
            compare(loader.item.lockScreen, lockScreen)
            const first = loader.item
            window.show()
            verify(loader.item !== null && loader.item !== first, "a fresh deck")
            window.visible = false
        }

        function test_cards_data() {
            return [
                { tag: "a track playing", media: true, prefs: {}, mediaCard: true, delay: 0.1 },
                { tag: "nothing playing", media: false, prefs: {}, mediaCard: false, delay: 0 },
                { tag: "media card switched off", media: true, prefs: { mediaCard: false }, mediaCard: false, delay: 0 },
            ]
        }

        function test_cards(data) {
            const values = { lockScreenPreferences: lockFixtures.preferences(data.prefs) }
            if (data.media)
                values.media = lockFixtures.track("So What", "Miles Davis", "Kind of Blue", true, 200, 40)
            const deck = makeDeck(values)
            compare(deck.width, 660)
            compare(deck.height, 600)
            compare(findChild(deck, "lockDeckMediaCard").visible, data.mediaCard)
            const prayer = findChild(deck, "lockDeckPrayerCard")
            verify(prayer.visible)
            compare(prayer.entranceDelay, data.delay)
            // The stack sits in the middle of the design area.
            const stack = findChild(deck, "lockDeckStack")
            fuzzyCompare(stack.y + stack.height / 2, 300, 1)
        }

        function test_wallpaperFollowsTheTrack_data() {
            return [ { tag: "art is the wallpaper", active: true, applies: 1 }, { tag: "art is not", active: false, applies: 0 } ]
        }

        function test_wallpaperFollowsTheTrack(data) {
            const deck = makeDeck({ media: lockFixtures.track("So What", "Miles Davis", "Kind of Blue", true, 200, 40),
                                    lockWallpaperActive: data.active })
            // Only what follows counts, not what the deck asked while it was made.
            lock.calls = []
            // The same track again (a new position) is no change.
            player.fixture.assign("media", lockFixtures.track("So What", "Miles Davis", "Kind of Blue", true, 200, 80))
            compare(lock.count("applyLockWallpaper"), 0)
            player.fixture.assign("media", lockFixtures.track("Freddie Freeloader", "Miles Davis", "Kind of Blue", true, 580, 0))
            compare(lock.count("applyLockWallpaper"), data.applies)
        }

        function test_picture() {
            const deck = makeDeck({ media: lockFixtures.track("So What", "Miles Davis", "Kind of Blue", true, 200, 40) })
            tryCompare(findChild(deck, "lockDeckMediaCard"), "opacity", 1)
            tryCompare(findChild(deck, "lockPrayerBody"), "opacity", 1)
            deck.Window.window.update()
            waitForRendering(deck)
            const image = grabImage(root)
            shot.save(image, "lock-deck")
            compare(image.width, 660)
            compare(image.height, 600)
            verify(shot.near(image, Qt.color("#64d2ff")) > 1000, "the artwork")
            verify(shot.brighter(image, 0.85) > 800, "white text, buttons and badges")
        }
    }
}
