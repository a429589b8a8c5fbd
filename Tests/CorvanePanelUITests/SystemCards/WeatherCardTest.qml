import QtQuick
import QtQuick.Controls
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The weather card over a place state made here and a weather feature on a test service:
// loading while a place is known, the set-up prompt without one, the layout chosen from its size, its two actions, and the refresh button's
// tooltip shown whole at the window's corner.
Item {
    id: root

    width: 400
    height: 300

    property var calls: []
    // The fixture of the last card made, to change its forecast afterwards.
    property var fixture: null

    // The card's properties for `values`: the place settings go to its location feature, the
    // rest to its weather feature's state.
    function makeStates(values) {
        const place = {}
        const forecast = {}
        for (const key in values) {
            if (key === "city" || key === "useCurrentLocation")
                place[key] = values[key]
            else
                forecast[key] = values[key]
        }
        const fixture = WeatherFixtures.make(forecast)
        fixture.called.connect(text => root.calls.push(text))
        root.fixture = fixture
        return { location: LocationFixtures.make(place).feature, weather: fixture.feature }
    }

    Component { id: cardComponent; WeatherCard { accent: "#64d2ff" } }
    Component {
        id: chromeComponent
        Rectangle {
            color: "black"
            CardChrome {
                anchors.fill: parent
                accent: "#64d2ff"
            }
        }
    }

    function findChildren(item, name) {
        let found = []
        if (item.objectName === name)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(findChildren(item.children[i], name))
        return found
    }

    TestCase {
        name: "WeatherCard"
        when: windowShown

        function makeCard(values, width, height) {
            const properties = root.makeStates(values)
            root.calls = []
            properties.width = width
            properties.height = height
            const card = createTemporaryObject(cardComponent, root, properties)
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }

        function test_withoutAForecast_data() {
            return [
                { tag: "a city: loading", values: { city: "Paris" }, loading: true },
                { tag: "the current location: loading", values: { useCurrentLocation: true }, loading: true },
                { tag: "no place: set up", values: {}, loading: false },
            ]
        }
        function test_withoutAForecast(data) {
            const card = makeCard(data.values, 220, 95)
            compare(findChild(card, "weatherLoading").visible, data.loading)
            compare(findChild(card, "weatherSetUp").visible, !data.loading)
            verify(!findChild(card, "weatherRefresh").visible)
            if (!data.loading) {
                findChild(card, "weatherSetUp").action()
                compare(root.calls, ["dashboard Studio"])
            }
        }

        function test_layouts_data() {
            // The space under the header.
            return [
                { tag: "199 x 149: small", width: 199, height: 149, shown: "weatherSmall" },
                { tag: "200 x 149: wide, four hours", width: 200, height: 149, shown: "weatherWide", hours: "weatherWideHours", count: 4 },
                { tag: "320 x 149: wide and roomy, six hours", width: 320, height: 149, shown: "weatherWide", hours: "weatherWideHours", count: 6 },
                { tag: "199 x 150: tall", width: 199, height: 150, shown: "weatherTall" },
                { tag: "200 x 150: large, four hours", width: 200, height: 150, shown: "weatherLarge", hours: "weatherLargeHours", count: 4 },
                { tag: "320 x 150: large and roomy", width: 320, height: 150, shown: "weatherLarge", hours: "weatherLargeHours", count: 6 },
            ]
        }
        function test_layouts(data) {
            const card = makeCard({ weather: systemFixtures.weather(), city: "Lisbon" }, data.width, 300)
            const body = findChild(card, "weatherBody")
            card.height = data.height + card.height - body.height
            compare(body.width, data.width)
            compare(body.height, data.height)
            for (const name of ["weatherSmall", "weatherWide", "weatherTall", "weatherLarge"])
                compare(findChild(card, name).visible, name === data.shown, name)
            if (data.hours)
                compare(findChild(card, data.hours).shown, data.count)
            verify(findChild(card, "weatherRefresh").visible)
            // The details row where the block shows it: humidity and wind as texts.
            const details = root.findChildren(card, "weatherDetails")
            verify(details.every(row => !row.visible || (row.humidity === "65%" && /^\d+ km\/h$/.test(row.wind))))
            mouseClick(findChild(card, "weatherRefresh"))
            compare(root.calls, ["refreshWeather"])
        }

        // A one-unit card in the window's top right corner, where the tooltip cannot stand
        // above or beside the button: it moves inside the window and shows its whole text.
        function test_refreshTooltip_data() {
            return [
                { tag: "fetched five minutes ago", updatedAt: -300, text: "Updated 5 minutes ago" },
                { tag: "fetched two hours ago", updatedAt: -2 * 3600 - 60, text: "Updated 2 hours ago" },
                { tag: "no time known", updatedAt: null, text: "Refresh" },
            ]
        }
        function test_refreshTooltip(data) {
            const values = { weather: systemFixtures.weather(), city: "Lisbon" }
            if (data.updatedAt !== null)
                values.weatherUpdatedAt = new Date(Date.now() + data.updatedAt * 1000)
            const properties = root.makeStates(values)
            const frame = createTemporaryObject(chromeComponent, root, { width: 116, height: 113, x: root.width - 116, y: 0 })
            const body = findChild(frame, "chromeBody")
            const card = cardComponent.createObject(body, properties)
            card.anchors.fill = body
            frame.Window.window.update()
            waitForRendering(frame)
            const refresh = findChild(card, "weatherRefresh")
            mouseMove(refresh)
            tryVerify(() => refresh.ToolTip.toolTip.opened, 5000, "the tooltip opens on hover")
            const tip = refresh.ToolTip.toolTip
            compare(tip.text, data.text)
            const label = tip.contentItem
            verify(!label.truncated, "whole")
            compare(label.lineCount, 1)
            verify(label.implicitWidth <= label.width + 0.5, label.implicitWidth + " in " + label.width)
            const box = tip.background.mapToItem(root, 0, 0, tip.background.width, tip.background.height)
            verify(box.x >= -0.5 && box.y >= -0.5, "starts inside the window")
            verify(box.x + box.width <= root.width + 0.5, "ends at " + (box.x + box.width) + " of " + root.width)
            verify(box.y + box.height <= root.height + 0.5)
            if (screenshotDirectory !== "" && data.updatedAt === -300)
                grabImage(root.Window.contentItem ?? root).save(screenshotDirectory + "/weather-refresh-tooltip.png")
            mouseMove(root, 10, root.height - 10)
            tryVerify(() => !tip.visible)
        }

        function test_temperatureCountsToTheNewReading() {
            // In the card's frame, so the frames saved show it as the deck does.
            const properties = root.makeStates({ weather: systemFixtures.weather(), city: "Lisbon" })
            const frame = createTemporaryObject(chromeComponent, root, { width: 360, height: 232 })
            const card = cardComponent.createObject(findChild(frame, "chromeBody"), properties)
            card.anchors.fill = card.parent
            frame.Window.window.update()
            waitForRendering(frame)
            const motion = findChild(card, "weatherTemperatureMotion")
            const shown = findChildren(card, "weatherTemperature").filter(text => text.visible)
            compare(shown.length, 1)
            const text = shown[0]
            compare(text.text, "20°")
            root.fixture.assign("weather", systemFixtures.weather(8, 6, true, 28))
            // On the state spring from the reading shown: the numbers between pass by.
            verify(motion.running)
            tryVerify(() => parseInt(text.text) > 20 && parseInt(text.text) < 28, 1000, text.text)
            for (let i = 0; screenshotDirectory !== "" && i < 30 && motion.running; ++i) {
                grabImage(frame).save(screenshotDirectory + "/weather-temperature-" + String(i).padStart(2, "0") + ".png")
                wait(16)
            }
            tryVerify(() => !motion.running)
            compare(text.text, "28°")
            // A hidden card shows the new reading at once.
            card.visible = false
            tryVerify(() => !motion.active)
            root.fixture.assign("weather", systemFixtures.weather())
            verify(!motion.running)
            compare(text.text, "20°")
        }

        function test_firstForecastShowsAtOnce() {
            const card = makeCard({ city: "Lisbon" }, 360, 232)
            const motion = findChild(card, "weatherTemperatureMotion")
            root.fixture.assign("weather", systemFixtures.weather(8, 6, true, 28))
            verify(!motion.running)
            const shown = findChildren(card, "weatherTemperature").filter(text => text.visible)
            compare(shown.length, 1)
            compare(shown[0].text, "28°")
        }

        function test_screenshots_data() {
            return [
                { tag: "wide", width: 238, height: 113, file: "weather-wide" },
                { tag: "large", width: 360, height: 232, file: "weather-large" },
                { tag: "small", width: 116, height: 113, file: "weather-small" },
            ]
        }
        function test_screenshots(data) {
            const properties = root.makeStates({ weather: systemFixtures.weather(), city: "Lisbon" })
            const frame = createTemporaryObject(chromeComponent, root, { width: data.width, height: data.height })
            const body = findChild(frame, "chromeBody")
            const card = cardComponent.createObject(body, properties)
            card.anchors.fill = body
            frame.Window.window.update()
            waitForRendering(frame)
            const image = grabImage(frame)
            compare(image.width, data.width)
            compare(image.height, data.height)
            let lit = 0
            for (let y = 0; y < image.height; ++y)
                for (let x = 0; x < image.width; ++x)
                    if (Math.max(image.pixel(x, y).r, image.pixel(x, y).g, image.pixel(x, y).b) > 0.6)
                        ++lit
            verify(lit > 60, "lit pixels " + lit)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/" + data.file + ".png")
        }
    }
}
