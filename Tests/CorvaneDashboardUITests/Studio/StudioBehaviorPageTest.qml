import QtQuick
import QtTest
import Corvane.Features
import Corvane.DashboardUI
import Corvane.FeatureFixtures
import Corvane.StudioTesting

// The Studio's behaviour sub-page offscreen on a panel behaviour fixture, a compact wave fixture
// (the platform badge) and a lock-screen feature on test parts: the collapse delay's read-out and
// its steps reaching the feature, the hover switch, the badge's switch, no control ever disabled,
// the lock-screen block shown only while its switch is on, its rows and switches (lyrics disabled
// while the now-playing card is off), and a picture.
Rectangle {
    id: root

    width: 640
    height: 900
    color: DashboardSurfaceStyle.windowColor(false)

    // The page's panel behaviour fixture.
    property PanelBehaviorFeatureFixture panel
    // The lock-screen feature of the latest page.
    property LockScreenFeatureFixture lock: null
    // The page's compact wave fixture, for the platform badge.
    property CompactWaveFeatureFixture wave

    Component {
        id: pageComponent
        BehaviorPage { }
    }

    TestCase {
        name: "StudioBehaviorPage"
        when: windowShown

        // A `showOnLockScreen` among `values` goes to the lock-screen feature; `panelValues` go to
        // the panel behaviour fixture.
        function makePage(values, panelValues) {
            const lockValues = {}
            if (values.showOnLockScreen !== undefined)
                lockValues.showOnLockScreen = values.showOnLockScreen
            delete values.showOnLockScreen
            root.lock = LockScreenFixtures.make(lockValues)
            root.panel = PanelBehaviorFixtures.make(panelValues ?? {})
            root.wave = CompactWaveFixtures.make({})
            const page = createTemporaryObject(pageComponent, root, { panelBehavior: root.panel.feature,
                                                                      compactWave: root.wave.feature,
                                                                      lockScreen: root.lock.feature,
                                                                      width: root.width })
            verify(page)
            page.Window.window.update()
            waitForRendering(page)
            return page
        }

        function lockSwitch(page, flag) {
            return findChild(page, "lockScreenSwitch_" + flag)
        }

        function test_collapseDelay() {
            const page = makePage({}, { collapseDelay: 0.65, expandOnHover: false })
            const slider = findChild(page, "collapseDelaySlider")
            compare(findChild(slider, "readout").text, "0.65")
            compare(findChild(slider, "unit").text, "s")
            compare(findChild(slider, "slider").from, 0.15)
            compare(findChild(slider, "slider").to, 2.0)
            // Stays active while expanding on hover is off.
            verify(slider.enabled)
            mouseClick(findChild(findChild(page, "expandOnHoverToggle"), "toggleSwitch"))
            compare(root.panel.state.expandOnHover, true)
            compare(root.panel.stored("expandOnHover"), true)

            // A step of the slider reaches the feature, which stores it.
            findChild(slider, "slider").forceActiveFocus()
            keyClick(Qt.Key_Right)
            tryVerify(() => Math.abs(root.panel.state.collapseDelay - 0.7) < 1e-9)
            compare(findChild(slider, "readout").text, "0.70")
            verify(Math.abs(root.panel.stored("collapseDelay") - 0.7) < 1e-9)
        }

        function test_platformBadgeSwitch() {
            const page = makePage({})
            const toggle = findChild(findChild(page, "platformBadgeToggle"), "toggleSwitch")
            verify(!toggle.checked, "the state's value before the settings are read")
            mouseClick(toggle)
            compare(root.wave.state.showMediaPlatformIcon, true)
            compare(root.wave.stored("showMediaPlatformIcon"), true)
            verify(toggle.checked)
        }

        function test_lockScreenBlockFollowsItsSwitch() {
            const page = makePage({ showOnLockScreen: false })
            const block = findChild(page, "lockScreenSettings")
            verify(!block.visible)
            mouseClick(findChild(findChild(page, "lockScreenToggle"), "toggleSwitch"))
            compare(root.lock.state.showOnLockScreen, true)
            compare(root.lock.stored("showOnLockScreen"), true)
            verify(block.visible)
            root.lock.feature.setShowOnLockScreen(false)
            verify(!block.visible)
        }

        function test_lockScreenRows() {
            const page = makePage({ showOnLockScreen: true })
            const on = flag => findChild(lockSwitch(page, flag), "toggleSwitch").checked
            // Defaults: all on but the calendar event.
            for (const flag of ["media", "prayer", "glance", "mediaCard", "lyrics", "prayerCard"])
                verify(on(flag), flag)
            verify(!on("calendar"))
            verify(lockSwitch(page, "lyrics").enabled)
            compare(findChild(lockSwitch(page, "mediaCard"), "toggleLabel").text,
                    "Now playing (artwork, scrub, volume, output)")
            verify(findChild(findChild(page, "lockScreenRow_0"), "lockScreenNote").text
                   .startsWith("Linux lets no program draw over the lock screen"))

            mouseClick(findChild(lockSwitch(page, "mediaCard"), "toggleSwitch"))
            compare(root.lock.stored("lockScreenShowsMediaCard"), false)
            // The rows follow the feature's new choices before the next switch is flipped.
            page.Window.window.update()
            waitForRendering(page)
            mouseClick(findChild(lockSwitch(page, "calendar"), "toggleSwitch"))
            compare(root.lock.stored("lockScreenShowsCalendar"), true)
            verify(on("calendar"))
            verify(!lockSwitch(page, "lyrics").enabled)
        }

        function test_lyricsDisabledWhileTheCardIsOff() {
            const page = makePage({ showOnLockScreen: true })
            root.lock.assign("lockScreenPreferences", StudioFixtures.lockScreen(false))
            verify(!lockSwitch(page, "lyrics").enabled)
            verify(lockSwitch(page, "lyrics").opacity < 1)
            // It keeps showing its stored value.
            verify(findChild(lockSwitch(page, "lyrics"), "toggleSwitch").checked)
            verify(!findChild(lockSwitch(page, "mediaCard"), "toggleSwitch").checked)
            root.lock.assign("lockScreenPreferences", StudioFixtures.lockScreen(true))
            verify(lockSwitch(page, "lyrics").enabled)
        }

        function test_picture() {
            const page = makePage({ showOnLockScreen: true })
            root.lock.assign("lockScreenPreferences", StudioFixtures.lockScreen(false))
            page.height = page.implicitHeight
            page.Window.window.update()
            waitForRendering(page)
            const image = grabImage(page)
            compare(image.width, root.width)
            verify(image.height > 400)
            image.save("/tmp/corvane-studio-behavior.png")
            const colours = {}
            let samples = 0
            let black = 0
            for (let y = 0; y < image.height; y += 5) {
                for (let x = 0; x < image.width; x += 5) {
                    const colour = image.pixel(x, y)
                    colours[colour] = true
                    samples += 1
                    if (Qt.colorEqual(colour, "black"))
                        black += 1
                }
            }
            verify(Object.keys(colours).length > 8, "more than a flat fill")
            verify(black < samples / 100, "no black areas: " + black + " of " + samples)
        }
    }
}
