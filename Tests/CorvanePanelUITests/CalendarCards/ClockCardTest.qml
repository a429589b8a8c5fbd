import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The clock card over a clock feature on test parts and a clock the test moves: the zone symbol and
// badge, the time's size and refresh by the seconds setting, the date, and how it looks.
Item {
    id: root

    width: 300
    height: 300

    CardTime { id: testTime }

    Component {
        id: cardComponent
        Rectangle {
            property alias card: card
            property alias clockSettings: card.clockSettings
            width: 95
            height: 95
            color: "black"
            ClockCard {
                id: card
                anchors.fill: parent
                accent: Appearance.systemColor("mint", true)
                time: testTime
            }
        }
    }
    // The feature's fixture of the card made last.
    property ClockFeatureFixture fixture: null

    TestCase {
        name: "ClockCard"
        when: windowShown

        function makeCard(values, size) {
            // 21:05:09 UTC on Monday 9 March 2026; the tests run in UTC.
            testTime.current = new Date(Date.UTC(2026, 2, 9, 21, 5, 9))
            root.fixture = ClockFixtures.make(values)
            const cell = createTemporaryObject(cardComponent, root, Object.assign({ clockSettings: root.fixture.feature }, size || {}))
            verify(cell)
            cell.Window.window.update()
            waitForRendering(cell)
            return cell.card
        }

        function test_settings_data() {
            return [
                { tag: "local, 24-hour", utc: false, seconds: false, h24: true, symbol: "clock.fill", badge: "LOCAL", time: "21:05", size: 23, period: 60 },
                { tag: "UTC with seconds", utc: true, seconds: true, h24: true, symbol: "globe", badge: "UTC", time: "21:05:09", size: 19, period: 1 },
                { tag: "12-hour", utc: false, seconds: false, h24: false, symbol: "clock.fill", badge: "LOCAL", time: "9:05 PM", size: 23, period: 60 },
            ]
        }
        function test_settings(data) {
            const card = makeCard({ clockUsesUTC: data.utc, clockShowsSeconds: data.seconds, clockUses24Hour: data.h24 })
            compare(findChild(card, "clockHeader").symbol, data.symbol)
            compare(findChild(card, "clockHeader").title, "CLOCK")
            compare(findChild(card, "clockZone").text, data.badge)
            compare(findChild(card, "clockTime").text, data.time)
            compare(findChild(card, "clockTime").font.pixelSize, data.size)
            compare(findChild(card, "clockDate").text, "Mon, Mar 9")
            compare(findChild(card, "clockTick").period, data.period)
        }

        function test_ticks() {
            const card = makeCard({ clockShowsSeconds: true })
            const time = findChild(card, "clockTime")
            testTime.advance(1)
            compare(time.text, "21:05:10")
            // Without seconds: the minute shows at the next minute.
            root.fixture.feature.setClockShowsSeconds(false)
            compare(time.text, "21:05")
            testTime.advance(45)
            compare(time.text, "21:05")
            testTime.advance(6)
            compare(time.text, "21:06")
            // The date follows at the minute: midnight.
            testTime.current = new Date(Date.UTC(2026, 2, 9, 23, 59, 59))
            testTime.advance(1)
            compare(findChild(card, "clockDate").text, "Tue, Mar 10")
            // Hidden, the clock does not run.
            card.visible = false
            verify(!findChild(card, "clockTick").running)
        }

        // Every tick source of the card, time and date alike.
        function ticksOf(card) {
            let ticks = 0
            for (let i = 0; i < card.resources.length; ++i) {
                const item = card.resources[i]
                if ("ticks" in item && "period" in item)
                    ticks += item.ticks
            }
            return ticks
        }

        function test_wakesOnlyAsOftenAsItChanges_data() {
            return [
                { tag: "with seconds: once a second", seconds: true, ticks: 120 },
                { tag: "without seconds: once a minute", seconds: false, ticks: 2 },
            ]
        }
        function test_wakesOnlyAsOftenAsItChanges(data) {
            const card = makeCard({ clockShowsSeconds: data.seconds })
            const time = findChild(card, "clockTime")
            const before = ticksOf(card)
            const shown = [time.text]
            // Two minutes, a second at a time, from 21:05:09.
            for (let second = 0; second < 120; ++second) {
                testTime.advance(1)
                if (shown[shown.length - 1] !== time.text)
                    shown.push(time.text)
            }
            compare(ticksOf(card) - before, data.ticks)
            compare(shown.length, data.seconds ? 121 : 3)
            compare(time.text, data.seconds ? "21:07:09" : "21:07")
        }

        function test_narrowNeverWraps() {
            const card = makeCard({ clockShowsSeconds: true, clockUses24Hour: false }, { width: 60 })
            const time = findChild(card, "clockTime")
            compare(time.lineCount, 1)
            verify(time.contentWidth <= time.width + 0.5)
        }

        function test_screenshots_data() {
            return [
                { tag: "small", width: 95, height: 95, seconds: false },
                { tag: "medium-seconds", width: 214, height: 95, seconds: true },
            ]
        }
        function test_screenshots(data) {
            const card = makeCard({ clockShowsSeconds: data.seconds }, { width: data.width, height: data.height })
            const image = grabImage(card.parent)
            compare(image.width, data.width)
            compare(image.height, data.height)
            let white = 0
            let mint = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (c.r > 0.85 && c.g > 0.85 && c.b > 0.85)
                        ++white
                    if (c.g > 0.6 && c.r < 0.5)
                        ++mint
                }
            }
            verify(white > 30, "white pixels: " + white)
            verify(mint > 5, "accent pixels: " + mint)
            // The time sits at the bottom half of the card.
            const time = findChild(card, "clockTime")
            verify(time.y > data.height / 3)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/clock-" + data.tag + ".png")
        }
    }
}
