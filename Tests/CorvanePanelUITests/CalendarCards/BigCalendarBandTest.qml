import QtQuick
import QtTest
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.FeatureFixtures

// The big calendar band over a calendar feature on test parts and a clock the test sets: the
// month header and its paging, the weekday row, the grid's cells, the agenda, the access
// prompt for each state, and how it looks.
Item {
    id: root

    width: 640
    height: 300

    // 12:00 UTC on Tuesday 3 March 2026.
    readonly property real noon: Date.UTC(2026, 2, 3, 12, 0)
    // What the band asked of the feature, as its fixture tells it, in order: the operations by
    // name and what they asked of the application ("open <link>", "privacy <anchor>").
    property var calls: []
    // The feature's fixture of the band made last.
    property CalendarFeatureFixture fixture: null

    function at(day, hour, minute) { return new Date(Date.UTC(2026, 2, day, hour, minute || 0)) }

    CardTime { id: testTime }

    Component {
        id: bandComponent
        Rectangle {
            property alias band: band
            property alias calendar: band.calendar
            width: 620
            height: 236
            color: "black"
            BigCalendarBand {
                id: band
                anchors.fill: parent
                time: testTime
                firstDayOfWeek: 1
            }
        }
    }

    TestCase {
        name: "BigCalendarBand"
        when: windowShown

        // A calendar feature whose time is the test's noon, its state set from `values`.
        function makeFeature(values) {
            testTime.current = new Date(root.noon)
            const fields = Object.assign({
                bigCalendarMonth: new Date(root.noon), bigCalendarSelectedDay: new Date(root.noon),
                calendar: calendarFixtures.state("clear") }, values || {})
            const fixture = CalendarFixtures.make(fields)
            // The fixture's clock starts at 09:30 UTC on 1 March 2026.
            fixture.advance((root.noon - Date.UTC(2026, 2, 1, 9, 30)) / 1000)
            fixture.called.connect(text => root.calls.push(text))
            root.fixture = fixture
            return fixture
        }
        function makeBand(values) {
            const fixture = makeFeature(values)
            const cell = createTemporaryObject(bandComponent, root, { calendar: fixture.feature })
            verify(cell)
            cell.Window.window.update()
            waitForRendering(cell)
            root.calls = []
            return cell.band
        }
        function events() {
            return [
                calendarFixtures.event({ title: "Standup", start: root.at(3, 9), end: root.at(3, 9, 30), color: "#30D158" }),
                calendarFixtures.event({ title: "Review", start: root.at(3, 11, 30), end: root.at(3, 12, 30), url: "https://meet.example.com/abc" }),
                calendarFixtures.event({ title: "Later", start: root.at(3, 15), end: root.at(3, 16), url: "https://example.com/later" }),
                calendarFixtures.event({ title: "Dentist", start: root.at(5, 9), end: root.at(5, 10) }),
            ]
        }

        function test_monthGridAndAgenda() {
            const band = makeBand({ bigCalendarEvents: events() })
            compare(findChild(band, "bigCalendarHeader").title, "MARCH 2026")
            verify(findChild(band, "bigCalendarContent").visible)
            verify(!findChild(band, "bigCalendarPrompt").visible)
            const grid = findChild(band, "bigCalendarGrid")
            compare(grid.weekdaySymbols, ["M", "T", "W", "T", "F", "S", "S"])
            compare(grid.cells.length, 42)
            // Monday 23 February leads; 3 March is cell 8: today, selected, three dots.
            const today = findChild(band, "bigCalendarDay8")
            compare(today.day.number, 3)
            verify(today.day.isToday)
            verify(findChild(today, "todayDisc").visible)
            compare(findChild(today, "dayDots").children.length - 1, 3)
            compare(today.Accessible.name, "Tuesday, March 3, 2026, 3 events")
            compare(findChild(band, "bigCalendarDay0").day.inMonth, false)
            // The agenda of today: three events, the running one with "NOW".
            compare(findChild(band, "agendaHeading").text, "Tuesday, Mar 3")
            compare(findChild(band, "agendaCount").text, "3 events")
            const rows = findChild(band, "agendaRows")
            rows.forceLayout()
            compare(rows.count, 3)
            verify(findChild(rows.itemAtIndex(1), "agendaNow").visible)
            verify(!findChild(rows.itemAtIndex(1), "agendaLink").visible)
            verify(findChild(rows.itemAtIndex(2), "agendaLink").visible)
            compare(rows.itemAtIndex(0).opacity, 0.45)
            // A row with a link opens it; one without takes no click.
            mouseClick(rows.itemAtIndex(1))
            mouseClick(rows.itemAtIndex(0))
            compare(root.calls, ["openWebPage", "open https://meet.example.com/abc"])
        }

        function test_monthChangeSlidesUnlessReduced() {
            const band = makeBand()
            const cells = findChild(band, "bigCalendarCells")
            root.fixture.assign("bigCalendarMonth", new Date(Date.UTC(2026, 3, 3, 12)))
            const leaving = findChild(band, "bigCalendarLeavingCells")
            // A new month slides in from the forward side and fades in while the old one slides
            // the other way and fades out; reduced, the new month is there at once.
            if (Motion.reduce) {
                compare(cells.x, 0)
                compare(cells.opacity, 1)
                verify(!leaving.visible)
            } else {
                verify(cells.x > 0)
                verify(cells.opacity < 1)
                verify(leaving.visible)
                tryVerify(() => leaving.x < 0 && leaving.opacity < 1)
                verify(leaving.x >= -8)
                // With a picture folder set, the slide's frames to look at; nothing asserted.
                for (let i = 0; screenshotDirectory !== "" && i < 40 && leaving.visible; ++i) {
                    grabImage(band).save(screenshotDirectory + "/calendar-month-" + String(i).padStart(2, "0") + ".png")
                    wait(16)
                }
            }
            tryCompare(cells, "x", 0)
            tryCompare(cells, "opacity", 1)
            tryVerify(() => !leaving.visible)

            // Paging back mirrors it: the new month comes from the left.
            band.direction = -1
            root.fixture.assign("bigCalendarMonth", new Date(Date.UTC(2026, 2, 3, 12)))
            if (!Motion.reduce) {
                verify(cells.x < 0)
                tryVerify(() => leaving.x > 0)
            }
            tryCompare(cells, "x", 0)

            // Hidden, the month changes without a frame of slide.
            band.visible = false
            root.fixture.assign("bigCalendarMonth", new Date(Date.UTC(2026, 4, 3, 12)))
            compare(cells.x, 0)
            compare(cells.opacity, 1)
            verify(!findChild(band, "bigCalendarMonthSlide").running)
        }

        function test_paging() {
            const band = makeBand()
            // The today button is off while today is shown and selected.
            const todayButton = findChild(band, "bigCalendarToday")
            verify(!todayButton.enabled)
            compare(todayButton.opacity, 0.4)
            mouseClick(findChild(band, "bigCalendarForward"))
            compare(band.direction, 1)
            mouseClick(findChild(band, "bigCalendarBack"))
            compare(band.direction, -1)
            compare(root.calls, ["shiftBigCalendarMonth", "refreshBigCalendar", "shiftBigCalendarMonth", "refreshBigCalendar"])
            compare(findChild(band, "bigCalendarHeader").title, "MARCH 2026")
            // Another month shown: the button comes back though today stays selected.
            mouseClick(findChild(band, "bigCalendarForward"))
            compare(findChild(band, "bigCalendarHeader").title, "APRIL 2026")
            verify(todayButton.enabled)
            root.calls = []
            mouseClick(todayButton)
            compare(band.direction, 1)
            compare(findChild(band, "bigCalendarHeader").title, "MARCH 2026")
            verify(!todayButton.enabled)
            // A day of the neighbouring month is a day like any other: it is selected and its
            // month shown. The new month's cells are placed on the next frame.
            band.Window.window.update()
            waitForRendering(band)
            const first = findChild(band, "bigCalendarCellRepeater").itemAt(0)
            mouseClick(first)
            compare(root.calls, ["showBigCalendarToday", "refreshBigCalendar", "selectBigCalendarDay", "refreshBigCalendar"])
            compare(root.fixture.state.bigCalendarSelectedDay, new Date(Date.UTC(2026, 1, 23)))
            compare(findChild(band, "bigCalendarHeader").title, "FEBRUARY 2026")
        }

        function test_dayTapGlidesTheRing() {
            const band = makeBand()
            const repeater = findChild(band, "bigCalendarCellRepeater")
            // Thursday 5 March, cell 10 with Monday first.
            mouseClick(repeater.itemAt(10))
            // A day of the shown month: selected, nothing read again.
            compare(root.calls, ["selectBigCalendarDay"])
            compare(root.fixture.state.bigCalendarSelectedDay, new Date(Date.UTC(2026, 2, 5)))
            // Under reduced motion the selection moves without the glide.
            compare(band.ringGliding, !Motion.reduce)
            compare(findChild(band, "bigCalendarGlideRing").visible, !Motion.reduce)
            // The ring lands and the cell draws its own again.
            tryVerify(() => !band.ringGliding)
            verify(repeater.itemAt(10).day.isSelected)
            verify(!repeater.itemAt(8).day.isSelected)
            compare(findChild(band, "agendaHeading").text, "Thursday, Mar 5")
            tryCompare(findChild(band, "bigCalendarAgenda"), "opacity", 1)
        }

        // The heading of the agenda drawn under `item`: the new one or the one fading out.
        function headingIn(item) {
            return findChild(item, "agendaHeading").text
        }

        function test_dayTapCrossFadesTheAgenda() {
            const band = makeBand({ bigCalendarEvents: events() })
            const agenda = findChild(band, "bigCalendarAgenda")
            const leaving = findChild(band, "bigCalendarLeavingAgenda")
            // The fade is no item: it is found among the agenda frame's objects.
            const fade = findChild(agenda.parent, "bigCalendarAgendaFade")
            verify(!leaving.visible)
            mouseClick(findChild(band, "bigCalendarCellRepeater").itemAt(10))
            compare(headingIn(agenda), "Thursday, Mar 5")
            if (Motion.reduce) {
                // At once: no old agenda, the new one fully drawn.
                verify(!fade.running)
                verify(!leaving.visible)
                compare(agenda.opacity, 1)
                return
            }
            // The old day's agenda stays, fading out, while the new one fades in, on the tap's
            // spring.
            compare(fade.animation.duration, DeckMotion.layout.duration)
            verify(fade.running)
            verify(leaving.visible)
            compare(headingIn(leaving), "Tuesday, Mar 3")
            compare(findChild(leaving, "agendaRows").count, 3)
            verify(!leaving.enabled)
            tryVerify(() => agenda.opacity > 0.2 && agenda.opacity < 0.8)
            fuzzyCompare(leaving.opacity, 1 - agenda.opacity, 0.001)
            for (let i = 0; screenshotDirectory !== "" && i < 40 && fade.running; ++i) {
                grabImage(band).save(screenshotDirectory + "/calendar-agenda-" + String(i).padStart(2, "0") + ".png")
                wait(16)
            }
            tryVerify(() => !fade.running)
            compare(agenda.opacity, 1)
            verify(!leaving.visible)
        }

        function test_agendaChangesAtOnceWithoutATapOrWhileHidden() {
            const band = makeBand({ bigCalendarEvents: events() })
            const agenda = findChild(band, "bigCalendarAgenda")
            const leaving = findChild(band, "bigCalendarLeavingAgenda")
            // The fade is no item: it is found among the agenda frame's objects.
            const fade = findChild(agenda.parent, "bigCalendarAgendaFade")
            // The feature moves the selection itself (the today button, paging).
            root.fixture.assign("bigCalendarSelectedDay", new Date(Date.UTC(2026, 2, 5)))
            compare(headingIn(agenda), "Thursday, Mar 5")
            verify(!fade.running)
            verify(!leaving.visible)
            compare(agenda.opacity, 1)
            // A tap while the band is hidden draws no frame of fade.
            band.visible = false
            band.tapDay(8)
            compare(headingIn(agenda), "Tuesday, Mar 3")
            verify(!fade.running)
            verify(!leaving.visible)
            compare(agenda.opacity, 1)
        }

        function test_notLoadedDayIsNotFree() {
            const band = makeBand({ bigCalendarMonth: new Date(Date.UTC(2026, 4, 10, 12)) })
            compare(findChild(band, "agendaCount").text, "")
            compare(findChild(band, "agendaEmptyText").text, "Not loaded")
            root.fixture.assign("bigCalendarMonth", new Date(root.noon))
            compare(findChild(band, "agendaCount").text, "Free")
            compare(findChild(band, "agendaEmptyText").text, "Nothing scheduled")
        }

        function test_access_data() {
            return [
                { tag: "not determined", kind: "notDetermined", prompt: true, title: "Connect your calendars",
                  detail: "Add a calendar file or address in the calendar settings.", button: "Connect",
                  calls: ["connectCalendar", "refreshCalendar"] },
                { tag: "denied", kind: "denied", prompt: true, title: "Calendar access is off",
                  detail: "None of the added calendars can be read. Check them in the calendar settings.",
                  button: "Open Calendar Settings", calls: ["privacy Privacy_Calendars"] },
                { tag: "checking shows the grid", kind: "checking", prompt: false },
            ]
        }
        function test_access(data) {
            const band = makeBand({ calendar: calendarFixtures.state(data.kind) })
            compare(findChild(band, "bigCalendarPrompt").visible, data.prompt)
            compare(findChild(band, "bigCalendarContent").visible, !data.prompt)
            if (!data.prompt)
                return
            compare(findChild(band, "bigCalendarPromptTitle").text, data.title)
            const detail = findChild(band, "bigCalendarPromptDetail")
            compare(detail.text, data.detail)
            // Said in full, inside the band.
            verify(!detail.truncated)
            verify(detail.width <= band.width)
            if (screenshotDirectory !== "")
                grabImage(band).save(screenshotDirectory + "/big-calendar-prompt-" + data.kind + ".png")
            const button = findChild(band, "bigCalendarPromptButton")
            compare(button.text, data.button)
            mouseClick(button)
            compare(root.calls, data.calls)
        }

        function test_loadsOnAppearing() {
            const fixture = makeFeature()
            root.calls = []
            const cell = createTemporaryObject(bandComponent, root, { calendar: fixture.feature })
            compare(root.calls, ["refreshBigCalendar"])
        }

        function test_screenshot() {
            const band = makeBand({ bigCalendarEvents: events() })
            const image = grabImage(band.parent)
            compare(image.width, 620)
            compare(image.height, 236)
            let red = 0
            let white = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const c = image.pixel(x, y)
                    if (c.r > 0.8 && c.g < 0.4 && c.b < 0.4)
                        ++red
                    if (c.r > 0.85 && c.g > 0.85 && c.b > 0.85)
                        ++white
                }
            }
            verify(red > 40, "tint pixels: " + red)
            verify(white > 200, "white pixels: " + white)
            if (screenshotDirectory !== "")
                image.save(screenshotDirectory + "/big-calendar.png")
        }
    }
}
