import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.SharedUI

// The launch greeting over the values the root hands it: the greeting and salutation by the
// prayer module, the glance's facts, and the rows' entrance.
Item {
    id: root

    width: 640
    height: 200

    Component {
        id: viewComponent
        WelcomeNotchView { }
    }

    TestCase {
        name: "WelcomeNotchView"
        when: windowShown

        // What the view is handed: unknown glances, no prayer module, until a test sets them.
        property bool prayerShown
        property welcomePrayerGlance nextPrayer
        property welcomeEventGlance calendarEvent
        property WelcomeNotchView view

        function init() {
            prayerShown = false
            nextPrayer.name = ""
            nextPrayer.time = ""
            nextPrayer.symbol = ""
            calendarEvent.title = ""
            calendarEvent.isAllDay = false
            calendarEvent.startDate = new Date(NaN)
        }

        function cleanup() {
            if (view)
                view.destroy()
        }

        function show(calm) {
            view = viewComponent.createObject(root, { prayerShown: prayerShown, nextPrayer: nextPrayer,
                                                      calendarEvent: calendarEvent, calm: calm,
                                                      width: root.width, height: root.height })
            return view
        }

        // The glance's values, written field by field: a script object does not become one.
        function setNextPrayer(name, time, symbol) {
            nextPrayer.name = name
            nextPrayer.time = time
            nextPrayer.symbol = symbol
        }

        function setCalendarEvent(title, isAllDay, startDate) {
            calendarEvent.title = title
            calendarEvent.isAllDay = isAllDay
            calendarEvent.startDate = startDate
        }

        function visibleText(name) {
            const item = findChild(view, name)
            return item && item.visible ? item.text : undefined
        }

        function test_prayerModuleShownGreetsWithTheSalutation() {
            prayerShown = true
            setNextPrayer("Asr", "3:45 PM", "sun.max")
            show(true)
            compare(visibleText("greeting"), "Assalamualaikum")
            compare(findChild(view, "salutation").text, "ٱلسَّلَامُ عَلَيۡكُمۡ")
            verify(findChild(view, "salutation").parent.parent.visible)
            compare(visibleText("prayerLabel"), "Asr 3:45 PM")
            verify(!findChild(view, "readyText").visible)
        }

        function test_prayerModuleHiddenShowsNoPrayer() {
            prayerShown = false
            setNextPrayer("Asr", "3:45 PM", "sun.max")
            show(true)
            compare(visibleText("greeting"), WelcomeTexts.greetingAt(false, new Date()))
            verify(["Good morning", "Good afternoon", "Good evening"].indexOf(visibleText("greeting")) >= 0)
            verify(!findChild(view, "salutation").parent.parent.visible)
            compare(visibleText("readyText"), "Your notch is ready.")
        }

        function test_allDayEventReadsToday() {
            setCalendarEvent("Team offsite", true, new Date())
            show(true)
            compare(visibleText("eventLabel"), "Team offsite · today")
            verify(!findChild(view, "readyText").visible)
        }

        function test_calmShowsEveryRowAtOnce() {
            prayerShown = true
            show(true)
            const stack = findChild(view, "welcomeStack")
            for (let i = 0; i < stack.children.length; ++i)
                compare(stack.children[i].opacity, 1, "row " + i)
        }

        function test_rowsRiseInTurn() {
            prayerShown = true
            show(false)
            const stack = findChild(view, "welcomeStack")
            const first = stack.children[0]
            const last = stack.children[2]
            // The drawings' run asks for reduced motion: then everything is in place at once.
            if (Motion.reduce) {
                compare(first.opacity, 1)
                compare(last.opacity, 1)
                return
            }
            // Nothing has moved right after appearing; whenever the glance moves, the
            // salutation, which started earlier on the same curve, is at least as far.
            verify(last.opacity < 0.05)
            let behind = 0
            const check = () => { if (first.opacity < last.opacity) ++behind }
            last.opacityChanged.connect(check)
            tryCompare(last, "opacity", 1, 3000)
            last.opacityChanged.disconnect(check)
            compare(behind, 0)
            compare(first.opacity, 1)
        }

        function test_screenshot() {
            prayerShown = true
            setNextPrayer("Maghrib", "7:12 PM", "sun.max")
            setCalendarEvent("Design review with the whole product team", false, new Date(2026, 2, 1, 14, 30))
            const background = Qt.createQmlObject('import QtQuick; Rectangle { color: "black" }', root)
            background.width = root.width
            background.height = root.height
            show(true)
            view.parent = background
            wait(100)
            const image = grabImage(background)
            compare(image.width, root.width)
            image.save("/tmp/corvane-welcome.png")
            let lit = 0
            for (let y = 0; y < image.height; y += 3) {
                for (let x = 0; x < image.width; x += 3) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.6)
                        ++lit
                }
            }
            verify(lit > 40, "lit samples: " + lit)
            background.destroy()
        }
    }
}
