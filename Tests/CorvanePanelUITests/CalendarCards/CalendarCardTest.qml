import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The calendar card over a calendar feature on test parts and a clock the test moves: the carousel and its
// dots, the single page, an event about to start with its link, the countdown as time passes,
// the four empty states with their chips, and how it looks at the deck's cell sizes.
Item {
    id: root

    width: 480
    height: 480

    // 12:00 UTC on Tuesday 3 March 2026.
    readonly property real noon: Date.UTC(2026, 2, 3, 12, 0)
    // What the card asked of the feature, as its fixture tells it, in order: the operations by
    // name and what they asked of the application ("open <link>", "privacy <anchor>", …).
    property var calls: []
    // The feature's fixture of the card made last.
    property CalendarFeatureFixture fixture: null

    function at(minutes) { return new Date(noon + minutes * 60000) }
    // Events A, B, C… an hour apart, each 50 minutes long, A starting `first` minutes from noon.
    function day(count, first) {
        const events = []
        for (let i = 0; i < count; ++i)
            events.push(calendarFixtures.event({ title: String.fromCharCode(65 + i), start: at(first + 60 * i), end: at(first + 60 * i + 50) }))
        return events
    }

    CardTime { id: testTime }

    Component {
        id: cardComponent
        Rectangle {
            id: cell
            property alias card: card
            property alias calendar: card.calendar
            width: 95
            height: 95
            color: "black"
            CalendarCard {
                id: card
                anchors.fill: parent
                accent: "#0a84ff"
                time: testTime
            }
        }
    }


    TestCase {
        name: "CalendarCard"
        when: windowShown

        function makeCard(values, size) {
            testTime.current = new Date(root.noon)
            // The feature outlives the card, as the model's does.
            const fixture = CalendarFixtures.make(values)
            fixture.called.connect(text => root.calls.push(text))
            root.fixture = fixture
            const cell = createTemporaryObject(cardComponent, root, Object.assign({ calendar: fixture.feature }, size || {}))
            root.calls = []
            verify(cell)
            cell.Window.window.update()
            waitForRendering(cell)
            return cell.card
        }
        // What the card asked for, without the launcher's attempt, which depends on the desktop's
        // calendar application.
        function asked() {
            return root.calls.filter(call => !call.startsWith("launch "))
        }
        function pageItem(card, index) {
            const pager = findChild(card, "calendarPager")
            pager.forceLayout()
            return findChild(pager.itemAtIndex(index), "calendarPage")
        }

        function test_carouselOfSeven() {
            const card = makeCard({ calendarTimeline: root.day(9, -180), calendar: calendarFixtures.state("clear") }, { width: 214 })
            compare(card.model.content, CalendarCardModel.Paged)
            const carousel = findChild(card, "calendarCarousel")
            compare(carousel.count, 7)
            compare(carousel.selectedIndex, 2)
            const pager = findChild(card, "calendarPager")
            // Opened on D, the first event still to come, at once.
            fuzzyCompare(pager.itemAtIndex(2).x, pager.contentX, 1)
            compare(findChild(pageItem(card, 2), "eventTitle").text, "D")
            compare(findChild(pageItem(card, 2), "eventHeader").title, "UP NEXT")
            compare(findChild(pageItem(card, 0), "eventHeader").title, "EARLIER")
            compare(findChild(pageItem(card, 0), "eventStatus").text, "Ended")
            verify(findChild(card, "calendarDot2").selected)
            verify(!findChild(card, "calendarDot3").selected)

            // A dot click glides to its page and stays lit after a swipe.
            mouseClick(findChild(card, "calendarDot5"))
            compare(carousel.selectedIndex, 5)
            tryVerify(() => pager.itemAtIndex(5) && Math.abs(pager.itemAtIndex(5).x - pager.contentX) < 1)
            pager.positionViewAtIndex(1, ListView.Beginning)
            verify(findChild(card, "calendarDot5").selected)

            // The title opens the calendar application.
            mouseClick(findChild(pageItem(card, 1), "eventTitleButton"))
            compare(asked(), ["openCalendarApp", "overview"])
        }

        function test_allEnded() {
            const card = makeCard({ calendarTimeline: root.day(3, -240), calendar: calendarFixtures.state("clear") })
            const carousel = findChild(card, "calendarCarousel")
            compare(carousel.count, 2)
            compare(carousel.selectedIndex, 1)
            const page = pageItem(card, 1)
            compare(findChild(page, "eventTitle").text, "C")
            compare(findChild(page, "eventHeader").title, "EARLIER")
            compare(findChild(page, "eventStatus").text, "Ended")
            compare(page.tintKind, CalendarCardLogic.Secondary)
            // The header shows the end time then.
            compare(findChild(page, "eventTime").text, CalendarCardLogic.headerTime(carousel.eventAt(1), testTime.current))
        }

        function test_singleEventAndNextDay_data() {
            return [
                { tag: "one event today", timeline: true, title: "A", status: "In 30 min" },
                { tag: "the model's next event tomorrow", timeline: false, title: "Tomorrow", status: "In 21h" },
            ]
        }
        function test_singleEventAndNextDay(data) {
            const tomorrow = calendarFixtures.event({ title: "Tomorrow", start: root.at(21 * 60), end: root.at(22 * 60) })
            const card = makeCard(data.timeline ? { calendarTimeline: root.day(1, 30), calendar: calendarFixtures.state("clear") }
                                                : { calendar: calendarFixtures.state("event", tomorrow) })
            const page = findChild(card, "calendarSinglePage")
            verify(page)
            compare(findChild(card, "calendarDots"), null)
            compare(findChild(page, "eventTitle").text, data.title)
            compare(findChild(page, "eventHeader").title, "UP NEXT")
            compare(findChild(page, "eventStatus").text, data.status)
        }

        function test_imminentWithLinkAndTicks() {
            const event = calendarFixtures.event({ title: "Sync", start: root.at(6), end: root.at(36), url: "https://meet.example.com/abc" })
            const card = makeCard({ calendarTimeline: [event], calendar: calendarFixtures.state("clear") })
            const page = findChild(card, "calendarSinglePage")
            // Six minutes before: the accent.
            compare(page.tintKind, CalendarCardLogic.Accent)
            compare(findChild(page, "eventStatus").text, "In 6 min")
            verify(findChild(card, "calendarTick").running)
            // Two minutes on, the next 15-second tick turns it orange; no real waiting.
            testTime.advance(120)
            compare(findChild(page, "eventStatus").text, "In 4 min")
            compare(page.tintKind, CalendarCardLogic.Imminent)
            compare(findChild(page, "eventStatus").color, Appearance.systemColor("orange", true))
            const join = findChild(page, "eventJoin")
            verify(join.visible)
            mouseClick(join)
            compare(asked(), ["openEvent", "open https://meet.example.com/abc"])
            // Hidden, it stops ticking.
            card.visible = false
            verify(!findChild(card, "calendarTick").running)
        }

        function test_emptyStates_data() {
            return [
                { tag: "not connected", kind: "notDetermined", message: "Calendar not connected", chip: "Connect", calls: ["connectCalendar", "refreshCalendar"] },
                { tag: "checking", kind: "checking", message: "Checking…", chip: "", calls: [] },
                { tag: "denied", kind: "denied", message: "Access denied", chip: "Settings", calls: ["privacy Privacy_Calendars"] },
                { tag: "nothing scheduled", kind: "clear", message: "Nothing scheduled", chip: "Calendar", calls: ["openCalendarApp", "overview"] },
            ]
        }
        function test_emptyStates(data) {
            const card = makeCard({ calendar: calendarFixtures.state(data.kind) })
            compare(findChild(card, "emptyMessage").text, data.message)
            compare(findChild(card, "emptyHeader").title, "UP NEXT")
            const chip = findChild(card, "emptyChip")
            compare(chip.visible, data.chip !== "")
            // No event to count down: no clock runs.
            verify(!findChild(card, "calendarTick").running)
            if (data.chip === "")
                return
            compare(chip.text, data.chip)
            mouseClick(chip)
            compare(asked(), data.calls)
        }

        function test_requestingCannotBeClicked() {
            const card = makeCard({ calendar: calendarFixtures.state("notDetermined"), calendarConnecting: true })
            const chip = findChild(card, "emptyChip")
            compare(chip.text, "Requesting…")
            verify(!chip.enabled)
            verify(findChild(card, "emptySpinner").visible)
            mouseClick(chip)
            compare(root.calls, [])
            // The feature finishes: the card shows where it got to.
            root.fixture.assign("calendarConnecting", false)
            root.fixture.assign("calendar", calendarFixtures.state("clear"))
            compare(findChild(card, "emptyMessage").text, "Nothing scheduled")
        }

        function test_screenshots_data() {
            return [
                { tag: "small", width: 95, height: 95, paged: true },
                { tag: "medium", width: 214, height: 95, paged: true },
                { tag: "large", width: 214, height: 214, paged: true },
                { tag: "empty", width: 95, height: 95, paged: false },
            ]
        }
        function test_screenshots(data) {
            const values = data.paged ? { calendarTimeline: root.day(4, -65), calendar: calendarFixtures.state("clear") }
                                      : { calendar: calendarFixtures.state("notDetermined") }
            const card = makeCard(values, { width: data.width, height: data.height })
            const image = grabImage(card.parent)
            compare(image.width, data.width)
            compare(image.height, data.height)
            // Not blank: the accent of the header and chips, and white title text.
            let accent = 0
            let white = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (c.b > 0.7 && c.r < 0.3 && c.g > 0.3)
                        ++accent
                    if (c.r > 0.85 && c.g > 0.85 && c.b > 0.85)
                        ++white
                }
            }
            verify(accent > 10, "accent pixels: " + accent)
            if (data.paged)
                verify(white > 10, "white pixels: " + white)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/calendar-" + data.tag + ".png")
        }
    }
}
