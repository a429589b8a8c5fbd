import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The locked notch over a state made here and a clock the test sets: which sections stack up
// and at which heights, the empty line, the rows' texts, the transport and Stop actions, and
// its picture.
Item {
    id: root
    width: 420
    height: 260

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

    Component {
        id: viewComponent
        LockScreenNotchView {
            width: 420
            height: 260
            topInset: 24
            time: lockClock
        }
    }

    TestCase {
        name: "LockScreenNotchView"
        when: windowShown

        // The prayer feature of the latest view.
        property PrayerFeatureFixture prayer: null

        // `values` set the lock-screen feature's state; a `media` and an `artwork` among them are
        // the media feature's, a `weather` is the weather feature's, a `battery` the system status
        // feature's, a `calendar` the calendar feature's, a `prayer` and an `adhanActivePrayer` the
        // prayer feature's.
        function makeView(values) {
            const forecast = values.weather
            delete values.weather
            const calendar = values.calendar
            delete values.calendar
            const battery = values.battery
            delete values.battery
            const prayerValues = {}
            for (const name of ["prayer", "adhanActivePrayer"]) {
                if (values[name] !== undefined)
                    prayerValues[name] = values[name]
                delete values[name]
            }
            const media = player.make(values)
            const lockScreen = lock.make(values)
            prayer = PrayerFixtures.make(prayerValues)
            const properties = { lockScreen: lockScreen, prayer: prayer.feature, media: media }
            if (forecast !== undefined)
                properties.weather = WeatherFixtures.make({ weather: forecast }).state
            if (calendar !== undefined)
                properties.calendar = CalendarFixtures.make({ calendar: calendar }).state
            if (battery !== undefined)
                properties.systemStatus = SystemStatusFixtures.make({ battery: battery }).state
            const view = createTemporaryObject(viewComponent, root, properties)
            verify(view)
            view.Window.window.update()
            waitForRendering(view)
            return view
        }

        function everything(extra) {
            const values = {
                lockScreenPreferences: lockFixtures.preferences({ calendar: true }),
                media: lockFixtures.track("Blue in Green", "Miles Davis", "Kind of Blue", true, 200, 100),
                prayer: lockFixtures.schedule([["Dhuhr", "2026-03-11T12:30:00Z"], ["Asr", "2026-03-11T15:45:00Z"]]),
                weather: lockFixtures.weather(21.4, "Lisbon"),
                battery: lockFixtures.battery(20, false),
                calendar: lockFixtures.calendarEvent("Stand-up", new Date(Date.UTC(2026, 2, 11, 13, 15, 0))),
            }
            for (const key in extra)
                values[key] = extra[key]
            return values
        }

        function test_sectionsAndHeights_data() {
            return [
                { tag: "media, prayer, glance and calendar", prefs: { calendar: true }, shown: [true, true, true, true], height: 92 + 3 * 34 + 24 },
                { tag: "media, prayer and calendar", prefs: { calendar: true, glance: false }, shown: [true, true, false, true], height: 184 },
                { tag: "glance only", prefs: { media: false, prayer: false }, shown: [false, false, true, false], height: 58 },
                { tag: "nothing chosen", prefs: { media: false, prayer: false, glance: false }, shown: [false, false, false, false], height: 58 },
            ]
        }

        function test_sectionsAndHeights(data) {
            const view = makeView(everything({ lockScreenPreferences: lockFixtures.preferences(data.prefs) }))
            const names = ["lockMediaSection", "lockPrayerRow", "lockGlanceRow", "lockEventRow"]
            for (let i = 0; i < names.length; ++i)
                compare(findChild(view, names[i]).visible, data.shown[i], names[i])
            compare(view.facts.contentHeight, data.height)
            compare(findChild(view, "lockEmpty").visible, data.shown.indexOf(true) < 0)
            // The stack starts 12 points under the top inset.
            compare(findChild(view, "lockSections").y, 36)
            if (data.shown[0])
                compare(findChild(view, "lockMediaSection").height, 92)
        }

        function test_emptyLine() {
            const view = makeView({})
            verify(findChild(view, "lockEmpty").visible)
            compare(findChild(view, "lockEmpty").height, 34)
            compare(view.facts.contentHeight, 58)
        }

        function test_rowTexts() {
            const view = makeView(everything({}))
            compare(findChild(view, "lockMediaTitle").text, "Blue in Green")
            compare(findChild(view, "lockMediaArtist").text, "Miles Davis")
            compare(findChild(view, "lockPrayerText").text, "Dhuhr · 12:30 PM")
            compare(findChild(view, "lockWeatherText").text, "21° Lisbon")
            compare(findChild(view, "lockBatteryText").text, "20%")
            compare(findChild(view, "lockBatterySymbol").name, "battery.25percent")
            verify(Qt.colorEqual(findChild(view, "lockBatteryText").color, "#ff453a"))
            compare(findChild(view, "lockEventTitle").text, "Stand-up")
            verify(findChild(view, "lockEventTime").text.length > 0)
            // Half way through the track.
            fuzzyCompare(findChild(view, "lockProgressFill").width / findChild(view, "lockProgressBar").width, 0.5, 0.01)
            compare(findChild(view, "lockPlayPause").label, "Pause")
        }

        function test_transportAndStop() {
            const view = makeView(everything({ adhanActivePrayer: lockFixtures.prayerTime("Dhuhr", "12:30") }))
            mouseClick(findChild(view, "lockNext"))
            compare(player.calls, ["next"])

            compare(findChild(view, "lockPrayerText").text, "Dhuhr · adhan playing")
            const stop = findChild(view, "lockStopAdhan")
            verify(stop.visible)
            const stopped = signalSpy.createObject(root, { target: prayer, signalName: "called" })
            mouseClick(stop)
            compare(stopped.signalArguments[0][0], "stopAdhan")
            // Once the adhan is over, the row falls back to the next prayer.
            compare(prayer.state.hasAdhanActivePrayer, false)
            tryCompare(findChild(view, "lockPrayerText"), "text", "Dhuhr · 12:30 PM")
            verify(!findChild(view, "lockStopAdhan").visible)
        }

        function test_picture() {
            const view = makeView(everything({ artwork: lockFixtures.artwork("#ff2d55", "#5e5ce6") }))
            const image = grabImage(view)
            shot.save(image, "lock-notch")
            compare(image.width, 420)
            compare(image.height, 260)
            // White text and the artwork's colours drew something.
            verify(shot.brighter(image, 0.8) > 200, "white text")
            verify(shot.near(image, Qt.color("#ff2d55")) > 200, "artwork")
            verify(shot.near(image, Qt.color("#ff453a")) > 5, "the low battery in red")
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
