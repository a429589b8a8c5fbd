import QtQuick
import QtTest
import Corvane.DashboardUI
import Corvane.FeatureFixtures

// The shared date-time picker on its own with a fixed earliest moment, and the reminder
// section on a reminder feature on test parts: a day clicked or chosen with the keys, hours
// and minutes typed, and the moment that reaches the state. Run west of UTC.
Rectangle {
    id: root

    width: 700
    height: 700
    color: DashboardSurfaceStyle.windowColor(false)

    Component {
        id: sectionComponent
        ReminderEditorSection {
            width: 520
            drafts: ModuleEditorDrafts { }
        }
    }
    Component {
        id: pickerComponent
        EditorDateTimePicker {
            width: 480
            label: "Alarm time"
            onPicked: moment => date = moment
        }
    }

    TestCase {
        name: "ReminderEditor"
        when: windowShown

        // 14:30:40 on 10 March 2030, local time: 14:30 that day is the first minute left.
        readonly property date earliest: new Date(2030, 2, 10, 14, 30, 40)

        function makePicker(moment) {
            const picker = createTemporaryObject(pickerComponent, root, { date: moment, earliest: earliest })
            verify(picker)
            picker.Window.window.update()
            waitForRendering(picker)
            return picker
        }

        function openMonth(picker) {
            mouseClick(findChild(picker, "dayButton"))
            const popup = findChild(picker, "monthPopup")
            tryVerify(() => popup.opened)
            const grid = findChild(picker, "monthGrid")
            tryVerify(() => grid.activeFocus, 5000, "the month takes the keys")
            grid.Window.window.update()
            waitForRendering(grid)
            return popup
        }

        function cell(picker, year, month, day) {
            const found = findChild(findChild(picker, "monthGrid"), "day-" + year + "-" + month + "-" + day)
            verify(found, "day " + year + "-" + month + "-" + day + " is in the grid")
            return found
        }

        // Clicks into a spin box's text, replaces it with `text` and presses Return.
        function typeInto(field, text) {
            mouseClick(field.contentItem)
            tryVerify(() => field.contentItem.activeFocus)
            field.contentItem.selectAll()
            for (const character of text)
                keyClick(character)
            keyClick(Qt.Key_Return)
        }

        function compareMoment(actual, expected, message) {
            compare(actual.getTime(), expected.getTime(),
                    message + ": " + actual.toString() + " against " + expected.toString())
        }

        function test_clickedDayKeepsTheTime() {
            const picker = makePicker(new Date(2030, 2, 12, 9, 5))
            const popup = openMonth(picker)
            compare(findChild(picker, "monthTitle").text, "March 2030")
            mouseClick(cell(picker, 2030, 3, 20))
            compareMoment(picker.date, new Date(2030, 2, 20, 9, 5), "the clicked day, not the one before it")
            tryVerify(() => !popup.visible)
            verify(findChild(picker, "dayButton").activeFocus, "the keys go back to the day button")
        }

        function test_daysSitUnderTheirWeekday_data() {
            return [
                { tag: "March 2030 starts on a Friday", year: 2030, month: 3 },
                { tag: "September 2030 starts on a Sunday", year: 2030, month: 9 },
            ]
        }

        function test_daysSitUnderTheirWeekday(data) {
            const picker = makePicker(new Date(data.year, data.month - 1, 12, 9, 5))
            openMonth(picker)
            const grid = findChild(picker, "monthGrid")
            const step = cell(picker, data.year, data.month, 1).width + grid.columnSpacing
            for (let day = 1; day <= 7; ++day) {
                const weekday = new Date(data.year, data.month - 1, day).getDay()
                const column = (weekday - Qt.locale().firstDayOfWeek + 7) % 7
                const shown = cell(picker, data.year, data.month, day)
                fuzzyCompare(shown.x, column * step, 1, "day " + day + " in column " + column)
            }
        }

        function test_earlierDaysCannotBePicked() {
            const picker = makePicker(new Date(2030, 2, 12, 9, 5))
            const popup = openMonth(picker)
            const before = cell(picker, 2030, 3, 9)
            verify(before.visible)
            verify(!before.open)
            mouseClick(before)
            compareMoment(picker.date, new Date(2030, 2, 12, 9, 5), "a day before the earliest is refused")
            verify(popup.visible, "and the month stays open")
            verify(!findChild(picker, "previousMonth").enabled, "no month before the earliest one")
            // The earliest day itself can be picked; its time then moves up to the earliest minute.
            mouseClick(cell(picker, 2030, 3, 10))
            compareMoment(picker.date, new Date(2030, 2, 10, 14, 30), "the earliest minute")
            compare(findChild(picker, "hourField").value, 14)
            compare(findChild(picker, "minuteField").value, 30)
        }

        function test_keys_data() {
            return [
                { tag: "Return on the shown day", keys: [Qt.Key_Return], expected: new Date(2030, 2, 12, 9, 5) },
                { tag: "a day on", keys: [Qt.Key_Right, Qt.Key_Space], expected: new Date(2030, 2, 13, 9, 5) },
                { tag: "a week on and a day back", keys: [Qt.Key_Down, Qt.Key_Left, Qt.Key_Enter],
                  expected: new Date(2030, 2, 18, 9, 5) },
                { tag: "a month on", keys: [Qt.Key_PageDown, Qt.Key_Return], expected: new Date(2030, 3, 12, 9, 5) },
                { tag: "weeks on into the next month", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Return],
                  expected: new Date(2030, 3, 2, 9, 5) },
                { tag: "a month on from the 31st", start: new Date(2030, 4, 31, 9, 5),
                  keys: [Qt.Key_PageDown, Qt.Key_Return], expected: new Date(2030, 5, 30, 9, 5) },
                { tag: "no further back than the earliest day", keys: [Qt.Key_Up, Qt.Key_Left, Qt.Key_Return],
                  expected: new Date(2030, 2, 10, 14, 30) },
                { tag: "Escape keeps the moment", keys: [Qt.Key_Right, Qt.Key_Escape], expected: new Date(2030, 2, 12, 9, 5) },
            ]
        }

        function test_keys(data) {
            const picker = makePicker(data.start ?? new Date(2030, 2, 12, 9, 5))
            const button = findChild(picker, "dayButton")
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            const popup = findChild(picker, "monthPopup")
            tryVerify(() => popup.opened)
            const grid = findChild(picker, "monthGrid")
            tryVerify(() => grid.activeFocus)
            for (const key of data.keys)
                keyClick(key)
            compareMoment(picker.date, data.expected, data.tag)
            tryVerify(() => !popup.visible)
            verify(button.activeFocus)
        }

        function test_typedTime_data() {
            return [
                { tag: "hour", day: 12, field: "hourField", text: "21", expected: new Date(2030, 2, 12, 21, 5) },
                { tag: "hour with a leading zero", day: 12, field: "hourField", text: "07", expected: new Date(2030, 2, 12, 7, 5) },
                { tag: "minute", day: 12, field: "minuteField", text: "45", expected: new Date(2030, 2, 12, 9, 45) },
                { tag: "past the last minute", day: 12, field: "minuteField", text: "75", expected: new Date(2030, 2, 12, 9, 59) },
                { tag: "the earliest minute", day: 10, field: "minuteField", text: "30", expected: new Date(2030, 2, 10, 15, 30) },
                { tag: "an hour before the earliest", day: 10, field: "hourField", text: "13", expected: new Date(2030, 2, 10, 14, 30) },
                { tag: "a minute before the earliest in its hour", day: 10, field: "hourField", text: "14", expected: new Date(2030, 2, 10, 14, 30) },
            ]
        }

        function test_typedTime(data) {
            const picker = makePicker(new Date(2030, 2, data.day, data.day === 10 ? 15 : 9, 5))
            const field = findChild(picker, data.field)
            typeInto(field, data.text)
            compareMoment(picker.date, data.expected, data.tag)
            compare(findChild(picker, "hourField").value, data.expected.getHours())
            compare(findChild(picker, "minuteField").value, data.expected.getMinutes())
        }

        function test_arrowKeysStepTheTime() {
            const picker = makePicker(new Date(2030, 2, 12, 9, 5))
            const minute = findChild(picker, "minuteField")
            mouseClick(minute.contentItem)
            tryVerify(() => minute.contentItem.activeFocus)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compareMoment(picker.date, new Date(2030, 2, 12, 9, 7), "two minutes on")
            const hour = findChild(picker, "hourField")
            mouseClick(hour.contentItem)
            keyClick(Qt.Key_Down)
            compareMoment(picker.date, new Date(2030, 2, 12, 8, 7), "an hour back")
        }

        // A time offered at launch that has passed when the section opens (nothing armed) gives
        // way to five minutes from the feature's now; a time still ahead is kept.
        function test_passedTimeGivesWay_data() {
            return [
                { tag: "offered time passed ten minutes ago", later: 900, expectedAhead: 300 },
                { tag: "offered time two minutes ahead", later: 180, expectedAhead: 120 },
            ]
        }

        function test_passedTimeGivesWay(data) {
            const fixture = ReminderFixtures.make()
            compare(fixture.state.reminderTime.getTime() - fixture.feature.now().getTime(), 300 * 1000,
                    "a first launch offers five minutes ahead")
            fixture.advance(data.later)
            const section = createTemporaryObject(sectionComponent, root, { reminder: fixture.feature })
            verify(section)
            compare(fixture.state.reminderTime.getTime() - fixture.feature.now().getTime(), data.expectedAhead * 1000,
                    data.tag)
            const picker = findChild(section, "alarmPicker")
            compareMoment(picker.date, fixture.state.reminderTime, "the picker shows the offered time")
            compare(fixture.state.hasReminderDate, false, "offering arms nothing")
            compare(fixture.stored("reminderTime"), undefined, "and stores nothing")
        }

        // The section's picker edits the feature's time as it is used; nothing else changes. The
        // feature's clock stands still, so the months it steps through are the same every day.
        function test_reminderSection() {
            const fixture = ReminderFixtures.make()
            const reminder = fixture.state
            const start = fixture.feature.now()
            const soon = new Date(start.getFullYear(), start.getMonth(), start.getDate() + 2, 9, 0)
            fixture.feature.setReminderTime(soon)
            const section = createTemporaryObject(sectionComponent, root, { reminder: fixture.feature })
            verify(section)
            section.Window.window.update()
            waitForRendering(section)
            const picker = findChild(section, "alarmPicker")
            verify(picker)
            verify(picker.earliest.getTime() >= start.getTime() - 1000, "moments before the section was shown are closed")
            compare(findChild(picker, "dayButton").text, soon.toLocaleDateString(Qt.locale(), Locale.ShortFormat))

            const popup = openMonth(picker)
            mouseClick(findChild(picker, "nextMonth"))
            const next = new Date(start.getFullYear(), start.getMonth() + 1, 15, 9, 0)
            compare(findChild(picker, "monthTitle").text, next.toLocaleDateString(Qt.locale(), "MMMM yyyy"))
            picker.Window.window.update()
            waitForRendering(picker)
            mouseClick(cell(picker, next.getFullYear(), next.getMonth() + 1, 15))
            compareMoment(reminder.reminderTime, next, "the clicked day reaches the state")
            tryVerify(() => !popup.visible)

            typeInto(findChild(picker, "hourField"), "21")
            typeInto(findChild(picker, "minuteField"), "5")
            keyClick(Qt.Key_Up)
            compareMoment(reminder.reminderTime, new Date(next.getFullYear(), next.getMonth(), 15, 21, 6), "typed and stepped")

            findChild(picker, "dayButton").forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => popup.opened)
            tryVerify(() => findChild(picker, "monthGrid").activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Return)
            compareMoment(reminder.reminderTime, new Date(next.getFullYear(), next.getMonth(), 23, 21, 6), "chosen with the keys")
            compare(reminder.hasReminderDate, false, "choosing arms nothing")
        }
    }
}
