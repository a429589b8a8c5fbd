import QtQuick
import QtTest
import Corvane.PanelUI
import Corvane.FeatureFixtures

// The focus card over a focus feature on test parts: its controls' limits, the header's length
// or end time, the dial at the start and after the end, the dial's clock that runs only while it
// shows a period, and what its controls and presets ask of the feature.
Item {
    id: root

    width: 300
    height: 200

    // The feature's operations, in the order the card asked for them.
    property var calls: []

    Component {
        id: cardComponent
        FocusCard {
            width: 150
            height: 113
            accent: "orange"
        }
    }

    TestCase {
        name: "FocusCard"
        when: windowShown

        property FocusFeatureFixture fixture

        function makeCard(values) {
            // Not temporary: the feature outlives the card, as the model's does.
            fixture = FocusFixtures.make(values)
            fixture.called.connect(text => root.calls.push(text))
            const card = createTemporaryObject(cardComponent, root, { focusTimer: fixture.feature })
            root.calls = []
            verify(card)
            card.Window.window.update()
            waitForRendering(card)
            return card
        }

        function test_limits_data() {
            return [
                { tag: "one minute", duration: 60, shorten: false, extend: true, header: "1M", time: "1:00" },
                { tag: "25 minutes", duration: 1500, shorten: true, extend: true, header: "25M", time: "25:00" },
                { tag: "90 minutes", duration: 5400, shorten: true, extend: false, header: "90M", time: "90:00" },
                { tag: "a part minute is cut", duration: 1530, shorten: true, extend: true, header: "25M", time: "25:30" },
            ]
        }
        function test_limits(data) {
            const card = makeCard({ focusDuration: data.duration })
            compare(findChild(card, "focusShorten").enabled, data.shorten)
            compare(findChild(card, "focusExtend").enabled, data.extend)
            compare(findChild(card, "focusHeaderTrailing").text, data.header)
            compare(findChild(card, "focusTime").text, data.time)
            // A disabled control calls nothing; each enabled one moves the length by five minutes.
            mouseClick(findChild(card, "focusShorten"))
            compare(fixture.state.focusDuration, data.shorten ? data.duration - 300 : data.duration)
            fixture.assign("focusDuration", data.duration)
            mouseClick(findChild(card, "focusExtend"))
            compare(fixture.state.focusDuration, data.extend ? data.duration + 300 : data.duration)
            compare(root.calls, [].concat(data.shorten ? ["adjustFocus"] : [], data.extend ? ["adjustFocus"] : []))
        }

        function test_runningShowsTheEndTime() {
            const end = new Date(Date.now() + 25 * 60 * 1000)
            const card = makeCard({ focusDuration: 1500, focusEnd: end })
            const header = findChild(card, "focusHeaderTrailing").text
            verify(header !== "25M")
            compare(header, end.toLocaleTimeString(Qt.locale(), Locale.ShortFormat))
            compare(findChild(card, "focusToggle").name, "Stop focus")
            // At the very start the arc already shows a short stroke.
            const dial = findChild(card, "focusDial")
            verify(dial.isRunning)
            verify(dial.arcEnd >= 0.01)
            verify(findChild(card, "focusTick").running)
            // Hidden, the dial's clock stops.
            card.visible = false
            verify(!findChild(card, "focusTick").running)
        }

        function test_aPastEndShowsZeroAndStop() {
            const card = makeCard({ focusDuration: 1500, focusEnd: new Date(Date.now() - 5000) })
            const dial = findChild(card, "focusDial")
            compare(findChild(card, "focusTime").text, "0:00")
            compare(dial.progress, 1)
            compare(findChild(card, "focusToggle").name, "Stop focus")
            mouseClick(findChild(card, "focusToggle"))
            compare(root.calls, ["toggleFocus"])
            compare(fixture.state.hasFocusEnd, false)
            compare(findChild(card, "focusToggle").name, "Start focus")
        }

        function test_idle() {
            const card = makeCard({ focusDuration: 1500 })
            const dial = findChild(card, "focusDial")
            verify(!dial.isRunning)
            compare(dial.arcEnd, 1)
            compare(findChild(card, "focusToggle").name, "Start focus")
            verify(!findChild(card, "focusTick").running)
            compare(dial.Accessible.name, "Focus idle")
        }

        // The state's end reads as a date while a period runs and as undefined otherwise; an
        // equal instant is no change.
        function test_theEndReadsAsADateOrUndefined() {
            const card = makeCard({ focusDuration: 1500 })
            compare(fixture.state.hasFocusEnd, false)
            verify(!card.isRunning)
            let changes = 0
            fixture.state.focusEndChanged.connect(() => ++changes)
            const ends = new Date(Date.UTC(2024, 2, 5, 6, 30, 0))
            fixture.assign("focusEnd", ends)
            verify(fixture.state.focusEnd instanceof Date, "a JavaScript Date")
            compare(fixture.state.focusEnd.getTime(), ends.getTime())
            verify(card.isRunning)
            compare(changes, 1)
            fixture.assign("focusEnd", new Date(ends.getTime()))
            compare(changes, 1, "the same instant again is no change")
        }

        function test_presetsMenu() {
            const card = makeCard({ focusDuration: 1500 })
            const menu = findChild(card, "focusPresetsMenu")
            mouseClick(findChild(card, "focusPresets"))
            tryVerify(() => menu.opened)
            compare(menu.count, 11)
            compare(menu.itemAt(0).text, "Start 1 minutes")
            compare(menu.itemAt(5).text, "Start 25 minutes")
            menu.itemAt(5).triggered()
            verify(fixture.state.hasFocusEnd)
            // The prayer switch as a click works it: checked, then triggered.
            menu.itemAt(9).toggle()
            menu.itemAt(9).triggered()
            verify(fixture.state.focusEndsAtPrayer)
            compare(fixture.stored("focusEndsAtPrayer"), true)
            menu.itemAt(10).triggered()
            compare(root.calls, ["startFocus", "toggleFocus", "scheduleFocus", "openDashboardPage Settings"])
        }
    }
}
