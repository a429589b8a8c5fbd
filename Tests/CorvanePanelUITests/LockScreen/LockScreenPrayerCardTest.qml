import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The lock-screen prayer card over a state made here and a clock the test moves: nothing
// without rows, a column per prayer with the next one highlighted and counting down, the
// highlight moving on as the minute passes a prayer, the adhan switches and bells, the day
// rail, the header's dates, the entrance (at once with reduce motion), and its picture.
Item {
    id: root
    width: 660
    height: 280

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    CardTime {
        id: lockClock
        current: new Date(Date.UTC(2026, 2, 11, 11, 0, 0))
    }
    LockShot { id: shot }
    LockFeature { id: lock }

    readonly property var day: [["Fajr", "2026-03-11T05:00:00Z"], ["Dhuhr", "2026-03-11T12:00:00Z"],
                                ["Asr", "2026-03-11T15:30:00Z"], ["Maghrib", "2026-03-11T18:10:00Z"],
                                ["Isha", "2026-03-11T19:40:00Z"]]

    Component {
        id: cardComponent
        LockScreenPrayerCard {
            width: 660
            time: lockClock
        }
    }
    Component {
        id: signalSpy
        SignalSpy {}
    }

    TestCase {
        name: "LockScreenPrayerCard"
        when: windowShown

        // The prayer feature of the latest card.
        property PrayerFeatureFixture prayer: null

        // The schedule and the adhan's switches go to the prayer feature, the rest to the
        // lock screen's state.
        function makeCard(values) {
            lockClock.current = new Date(Date.UTC(2026, 2, 11, 11, 0, 0))
            const base = { prayer: lockFixtures.schedule(root.day), adhanEnabled: true, city: "Lisbon",
                           adhanPrayerNames: ["Fajr", "Dhuhr"] }
            for (const key in values)
                base[key] = values[key]
            const prayerValues = {}
            const placeValues = {}
            const lockValues = {}
            for (const key in base) {
                if (key === "prayer" || key === "adhanEnabled" || key === "adhanPrayerNames")
                    prayerValues[key] = base[key]
                else if (key === "city" || key === "useCurrentLocation" || key === "locationPlaceName")
                    placeValues[key] = base[key]
                else
                    lockValues[key] = base[key]
            }
            const lockScreen = lock.make(lockValues)
            prayer = PrayerFixtures.make(prayerValues)
            const card = createTemporaryObject(cardComponent, root, { lockScreen: lockScreen, prayer: prayer.feature,
                                                                      location: LocationFixtures.make(placeValues).feature })
            verify(card)
            return card
        }

        function adhanNames() {
            return Array.from(prayer.state.adhanPrayerNames).sort()
        }

        function column(card, index) {
            return findChild(card, "lockPrayerColumn" + index)
        }

        function test_nothingWithoutRows_data() {
            return [
                { tag: "no schedule", values: { prayer: undefined } },
                { tag: "prayer card switched off", values: { lockScreenPreferences: lockFixtures.preferences({ prayerCard: false }) } },
            ]
        }

        function test_nothingWithoutRows(data) {
            const card = makeCard(data.values)
            verify(!card.visible)
            compare(card.implicitHeight, 0)
            verify(!findChild(card, "lockPrayerTick").running)
        }

        function test_columnsAndCountdown() {
            const card = makeCard({})
            verify(card.visible)
            compare(findChild(card, "lockPrayerColumns").children.length - 1, 5)
            const next = column(card, 1)
            compare(findChild(next, "columnName").text, "Dhuhr")
            compare(findChild(next, "columnBadge").size, 48)
            compare(findChild(column(card, 0), "columnBadge").size, 40)
            fuzzyCompare(findChild(column(card, 0), "columnContent").opacity, 0.42, 0.001)
            compare(findChild(column(card, 2), "columnContent").opacity, 1)
            const countdown = findChild(next, "columnCountdown")
            verify(countdown.visible)
            compare(countdown.text, "1:00:00")
            verify(!findChild(column(card, 2), "columnCountdown").visible)
            lockClock.advance(1800 + 26)
            compare(countdown.text, "29:34")
            compare(next.Accessible.description, "Next prayer")
            compare(column(card, 0).Accessible.description, "Passed")
            compare(findChild(card, "lockPrayerPlace").text, "Lisbon")
            compare(findChild(card, "lockHeaderBadge").name, "Dhuhr")
        }

        function test_highlightMovesOnAtTheMinute() {
            const card = makeCard({})
            const highlight = findChild(card, "lockNextHighlight")
            tryVerify(() => column(card, 1).x > 0 && Math.abs(highlight.x - column(card, 1).x) < 0.5)
            lockClock.current = new Date(Date.UTC(2026, 2, 11, 12, 0, 0))
            tryCompare(card.facts, "nextIndex", 2)
            tryVerify(() => Math.abs(highlight.x - column(card, 2).x) < 0.5)
            fuzzyCompare(findChild(column(card, 1), "columnContent").opacity, 0.42, 0.001)
            compare(findChild(column(card, 1), "columnBadge").size, 40)
            compare(findChild(card, "lockHeaderBadge").name, "Asr")
        }

        function test_columnTurnsTheAdhanOver_data() {
            return [
                { tag: "on to off", index: 1, name: "Dhuhr", enabled: false, bell: "bell.fill" },
                { tag: "off to on", index: 2, name: "Asr", enabled: true, bell: "bell.slash" },
            ]
        }

        function test_columnTurnsTheAdhanOver(data) {
            const card = makeCard({})
            const requests = signalSpy.createObject(root, { target: prayer, signalName: "called" })
            compare(findChild(column(card, data.index), "columnBell").name, data.bell)
            mouseClick(column(card, data.index))
            compare(requests.count, 1)
            compare(requests.signalArguments[0][0], "setAdhanPrayerEnabled")
            compare(adhanNames().includes(data.name), data.enabled)
            tryCompare(findChild(column(card, data.index), "columnBell"), "name", data.enabled ? "bell.fill" : "bell.slash")
        }

        function test_adhanAlertsOffMakeColumnsInert() {
            const card = makeCard({ adhanEnabled: false })
            const requests = signalSpy.createObject(root, { target: prayer, signalName: "called" })
            mouseClick(column(card, 1))
            compare(requests.count, 0)
            compare(adhanNames(), ["Dhuhr", "Fajr"])
            verify(!findChild(column(card, 1), "columnBell").visible)
        }

        function test_dayRail() {
            const card = makeCard({})
            const rail = findChild(card, "lockDayRail")
            tryCompare(findChild(card, "railReveal"), "width", rail.width)
            fuzzyCompare(findChild(card, "railTick0").x, rail.width / 10 - 2, 0.5)
            fuzzyCompare(findChild(card, "railTick4").x, rail.width * 9 / 10 - 2, 0.5)
            // 11:00 lies between Fajr (05:00) and Dhuhr (12:00).
            const dot = findChild(card, "railNowDot")
            verify(dot.x + 5 > findChild(card, "railTick0").x && dot.x + 5 < findChild(card, "railTick1").x + 2)
        }

        function test_headerDates() {
            const card = makeCard({})
            compare(findChild(card, "lockPrayerDay").text, "Wednesday, March 11")
            const hijri = findChild(card, "lockPrayerHijri").text
            verify(hijri.indexOf("Ramadan") >= 0 && hijri.indexOf("1447") >= 0, hijri)
        }

        function test_entrance() {
            const card = makeCard({})
            if (Motion.reduce) {
                verify(card.appeared)
                compare(findChild(card, "lockPrayerBody").opacity, 1)
            } else {
                tryCompare(card, "appeared", true)
                tryCompare(findChild(card, "lockPrayerBody"), "opacity", 1)
            }
        }

        function test_picture() {
            const card = makeCard({})
            tryCompare(findChild(card, "lockPrayerBody"), "opacity", 1)
            tryCompare(column(card, 4), "opacity", 1)
            tryCompare(findChild(card, "railReveal"), "width", findChild(card, "lockDayRail").width)
            card.Window.window.update()
            waitForRendering(card)
            const image = grabImage(root)
            shot.save(image, Motion.reduce ? "lock-prayer-card-reduced" : "lock-prayer-card")
            compare(image.width, 660)
            verify(card.height > 150)
            verify(shot.brighter(image, 0.85) > 400, "white times, names and the glowing badge")
            // The glass lifts the card off the black.
            verify(shot.brighter(image, 0.1) > 20000, "the glass")
        }
    }
}
