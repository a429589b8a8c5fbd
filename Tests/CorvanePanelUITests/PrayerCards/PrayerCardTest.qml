import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The prayer card over a prayer feature on a test service and a clock the test moves: the
// sentence without a schedule, five rows at most, the next prayer's countdown as time passes,
// the highlight moving on, the bells, and its picture.
Item {
    id: root
    width: 260
    height: 140

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    readonly property color accent: "#64d2ff"
    readonly property var sixPrayers: [["Fajr", "05:30"], ["Sunrise", "07:00"], ["Dhuhr", "13:15"],
                                       ["Asr", "16:30"], ["Maghrib", "19:05"], ["Isha", "20:20"]]

    CardTime { id: prayerClock }
    PrayerShot { id: shot }

    Component {
        id: cardComponent
        PrayerCard {
            x: 9
            y: 9
            width: 220
            height: 95
            accent: root.accent
            time: prayerClock
        }
    }

    TestCase {
        name: "PrayerCard"
        when: windowShown

        // The place goes to the location feature, the rest (the schedule, the adhan's prayers, the
        // clock form) to the prayer feature.
        function makeCard(values) {
            prayerClock.current = new Date(Date.UTC(2026, 2, 10, 12, 0, 0))
            const featureValues = {}
            const placeValues = {}
            for (const name of Object.keys(values)) {
                if (name === "city" || name === "useCurrentLocation")
                    placeValues[name] = values[name]
                else
                    featureValues[name] = values[name]
            }
            const fixture = PrayerFixtures.make(featureValues)
            const card = createTemporaryObject(cardComponent, root, { prayer: fixture.feature,
                                                                      location: LocationFixtures.make(placeValues).feature })
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }

        function row(card, index) {
            return findChild(card, "prayerRow" + index)
        }

        function text(item, name) {
            return findChild(item, name).text
        }

        function test_withoutSchedule_data() {
            return [
                { tag: "no place", city: "", current: false, text: "Set a prayer location" },
                { tag: "a city", city: "Makkah", current: false, text: "Prayer times unavailable" },
                { tag: "current location", city: "", current: true, text: "Prayer times unavailable" },
            ]
        }

        function test_withoutSchedule(data) {
            const card = makeCard({ city: data.city, useCurrentLocation: data.current })
            compare(text(card, "prayerEmpty"), data.text)
            verify(findChild(card, "prayerEmpty").visible)
            compare(text(card, "prayerDate"), "")
            verify(!findChild(card, "prayerRows").visible)
            verify(!findChild(card, "prayerTick").running)
        }

        function test_fiveRowsAtMost() {
            const card = makeCard({ prayer: prayerFixtures.schedule("10 Mar 2026", root.sixPrayers) })
            compare(text(card, "prayerDate"), "10 Mar 2026")
            tryVerify(() => row(card, 4) !== null)
            compare(text(row(card, 4), "prayerName"), "Maghrib")
            verify(row(card, 5) === null)
            const three = makeCard({ prayer: prayerFixtures.schedule("10 Mar 2026", root.sixPrayers.slice(0, 3)) })
            tryVerify(() => row(three, 2) !== null)
            verify(row(three, 3) === null)
        }

        function test_countdownFollowsTheClock() {
            const card = makeCard({ prayer: prayerFixtures.schedule("10 Mar 2026", root.sixPrayers),
                                    adhanPrayerNames: ["Dhuhr", "asr"], prayerUses24Hour: true })
            tryVerify(() => row(card, 2) !== null)
            let dhuhr = row(card, 2)
            verify(dhuhr.prayer.isNext)
            compare(text(dhuhr, "prayerCountdown"), "in 1h 15m")
            verify(findChild(dhuhr, "prayerCountdown").visible)
            compare(text(dhuhr, "prayerTime"), "13:15")
            verify(row(card, 0).prayer.passed)
            verify(!findChild(row(card, 0), "prayerCountdown").visible)
            // The bell follows exact names.
            verify(findChild(dhuhr, "prayerBell").visible)
            verify(!findChild(row(card, 3), "prayerBell").visible)

            prayerClock.advance(15 * 60)
            tryVerify(() => text(row(card, 2), "prayerCountdown") === "in 1h 0m")
            prayerClock.advance(59 * 60 + 30)
            tryVerify(() => text(row(card, 2), "prayerCountdown") === "in 1m")
            const highlight = findChild(card, "prayerHighlight")
            compare(highlight.y, 2 * 13)
            // At Dhuhr's time the highlight moves on to Asr.
            prayerClock.advance(30)
            tryVerify(() => row(card, 3) !== null && row(card, 3).prayer.isNext)
            verify(row(card, 2).prayer.passed)
            compare(text(row(card, 3), "prayerCountdown"), "in 3h 15m")
            tryCompare(highlight, "y", 3 * 13)
        }

        function test_twelveHourTimes() {
            const card = makeCard({ prayer: prayerFixtures.schedule("10 Mar 2026", root.sixPrayers),
                                    prayerUses24Hour: false })
            tryVerify(() => row(card, 0) !== null)
            compare(text(row(card, 0), "prayerTime"), "5:30 AM")
            compare(text(row(card, 2), "prayerTime"), "1:15 PM")
        }

        function test_picture() {
            const card = makeCard({ prayer: prayerFixtures.schedule("10 Mar 2026", root.sixPrayers),
                                    adhanPrayerNames: ["Dhuhr"] })
            tryVerify(() => row(card, 4) !== null)
            card.Window.window.update()
            waitForRendering(card)
            const image = grabImage(card)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/prayer-card.png")
            compare(image.width, 220)
            compare(image.height, 95)
            const accentPixels = shot.near(image, root.accent)
            const brightPixels = shot.brighter(image, 0.3)
            verify(accentPixels > 40, "accent pixels: " + accentPixels)
            verify(brightPixels > 300, "bright pixels: " + brightPixels)
        }
    }
}
