import QtQuick
import QtTest
import Corvane.Features
import Corvane.DashboardUI
import Corvane.FeatureFixtures

// The Overview page offscreen on the Dashboard navigation, calendar, weather and system status
// features on test parts, without the model: the idle texts of the strip and cards, the way to
// the Studio, the wide and narrow arrangements, and a picture of the page that is neither blank
// nor black. Its refresh, which the model carries out, is tested on the model
// (tst_DashboardPagesOnModel).
Rectangle {
    id: root

    width: 1000
    height: 900
    color: DashboardSurfaceStyle.windowColor(false)

    property var requests: []
    property DashboardNavigationFeatureFixture navigationFixture

    Component {
        id: navigationComponent
        DashboardNavigation { }
    }
    Component {
        id: pageComponent
        OverviewView { }
    }

    TestCase {
        name: "OverviewPage"
        when: windowShown

        // The place goes to the page's location feature; nothing else is set.
        function makePage(values, width) {
            root.requests = []
            const place = {}
            for (const key in values)
                place[key] = values[key]
            root.navigationFixture = DashboardNavigationFixtures.make({ dashboardSection: "Overview" })
            root.navigationFixture.called.connect(text => root.requests.push(text))
            const navigation = navigationComponent.createObject(root)
            const weather = WeatherFixtures.make({})
            const calendar = CalendarFixtures.make({})
            const prayer = PrayerFixtures.make({})
            const page = createTemporaryObject(pageComponent, root,
                                               { navigation: navigation, dashboardNavigation: root.navigationFixture.feature,
                                                 weather: weather.feature,
                                                 calendar: calendar.feature, prayer: prayer.feature,
                                                 location: LocationFixtures.make(place).feature,
                                                 media: MediaFixtures.make({}).feature,
                                                 systemStatus: SystemStatusFixtures.make({}).feature, width: width,
                                                 height: root.height })
            verify(page)
            page.Window.window.update()
            waitForRendering(page)
            return page
        }

        function test_idleTexts() {
            const page = makePage({}, root.width)
            compare(page.header.subtitle, "Your notch is ready. Start playback or check what's next.")
            compare(findChild(findChild(page, "mediaTile"), "tileValue").text, "Idle")
            compare(findChild(findChild(page, "calendarTile"), "tileValue").text, "Not connected")
            compare(findChild(findChild(page, "prayerTile"), "tileValue").text, "Set location")
            compare(findChild(findChild(page, "batteryTile"), "tileValue").text, "Unavailable")
            compare(findChild(page, "trackTitle").text, "No active media session")
            compare(findChild(page, "sourceLabel").text, "OFFLINE")
            compare(findChild(page, "elapsedText").text, "0:00")
            compare(findChild(page, "remainingText").text, "-0:00 remaining")
            verify(!findChild(page, "playPauseButton").enabled)
            compare(findChild(page, "calendarMessage").text, "Connect Calendar in Integrations.")
            compare(findChild(findChild(page, "prayerStatus"), "statusText").text, "Set a prayer location in Settings.")
            compare(findChild(findChild(page, "weatherStatus"), "statusText").text,
                    "Set a weather location in extension settings.")
            // Nothing plays and nothing is listed: no timer runs.
            verify(!findChild(page, "progressTick").running)
            verify(!findChild(page, "calendarTick").running)
        }

        function test_actions() {
            const page = makePage({}, root.width)
            // Without the model there is nothing to refresh.
            verify(!findChild(page, "refreshButton").enabled)
            mouseClick(findChild(page, "refreshButton"))
            mouseClick(findChild(page, "customizeButton"))
            compare(root.requests, ["openDashboard", "dashboardRequested"])
            compare(root.navigationFixture.state.dashboardSection, "Studio")
        }

        function test_arrangement_data() {
            return [
                { tag: "wide", width: 1000, beside: true },
                { tag: "narrow", width: 640, beside: false },
            ]
        }
        function test_arrangement(data) {
            const page = makePage({}, data.width)
            const nowPlaying = findChild(page, "nowPlayingCard")
            const calendar = findChild(page, "calendarCard")
            const weather = findChild(page, "weatherCard")
            const playing = nowPlaying.mapToItem(page, 0, 0)
            const cal = calendar.mapToItem(page, 0, 0)
            const wea = weather.mapToItem(page, 0, 0)
            if (data.beside) {
                verify(cal.x > playing.x + nowPlaying.width - 1, "the calendar beside the now-playing card")
                fuzzyCompare(calendar.width, 290, 1)
            } else {
                verify(cal.y >= playing.y + nowPlaying.height - 1, "the calendar under the now-playing card")
                fuzzyCompare(calendar.width, nowPlaying.width, 1)
            }
            verify(wea.y >= cal.y + calendar.height - 1, "the weather under the calendar")
        }

        function test_picture() {
            const page = makePage({ city: "Ipoh" }, root.width)
            const image = grabImage(root)
            compare(image.width, root.width)
            compare(image.height, root.height)
            image.save("/tmp/corvane-overview.png")
            const colours = {}
            for (let y = 0; y < root.height; y += 7) {
                for (let x = 0; x < root.width; x += 7)
                    colours[image.pixel(x, y)] = true
            }
            verify(Object.keys(colours).length > 12, "more than a flat fill")
            verify(!colours["#000000"], "no black holes in the light page")
        }
    }
}
