import QtQuick
import QtTest
import Corvane.Core
import Corvane.DashboardUI
import Corvane.ShortcutsTesting

// The knock section offscreen on a free-standing state: the unavailable content without a
// sensor, the switch alone while detection is off, the rows, picker and test with it on, the
// choices as requests, the live test's box, and pictures of each.
Rectangle {
    id: root

    width: 600
    height: 640
    color: "#f2f2f7"

    Component {
        id: stateComponent
        KnockSettingsState { }
    }
    Component {
        id: sectionComponent
        KnockSettingsSection {
            x: 20
            y: 20
            width: 560
            dark: false
        }
    }
    Component {
        id: spyComponent
        SignalSpy { }
    }

    TestCase {
        name: "KnockSettingsSection"
        when: windowShown

        function make(hardware, enabled) {
            const state = createTemporaryObject(stateComponent, root, {knockHardwareAvailable: hardware})
            ShortcutsFixtures.configure(state, enabled)
            const spies = {}
            for (const name of ["setKnockEnabledRequested", "setKnockActionRequested", "setKnockSensitivityRequested",
                                "refreshKnockHardwareAvailabilityRequested", "startKnockTestRequested",
                                "stopKnockTestRequested"])
                spies[name] = createTemporaryObject(spyComponent, root, {target: state, signalName: name})
            const section = createTemporaryObject(sectionComponent, root, {knockSettings: state})
            return {state, section, spies}
        }

        function shown(section, name) {
            const item = findChild(section, name)
            return item !== null && item.visible
        }

        function checkPicture(section, file) {
            const image = grabImage(root)
            compare(image.width, root.width)
            image.save(file)
            const place = section.mapToItem(root, 0, 0, section.width, section.height)
            fuzzyCompare(place.width, 560, 1)
            verify(place.height > 80, "the section has a body: " + place.height)
            const colours = {}
            for (let y = place.y; y < place.y + place.height; y += 3)
                for (let x = place.x; x < place.x + place.width; x += 3)
                    colours[image.pixel(x, y)] = true
            verify(Object.keys(colours).length > 8, "more than a flat fill")
        }

        function test_withoutASensor() {
            const made = make(false, true)
            compare(made.spies.refreshKnockHardwareAvailabilityRequested.count, 1)
            verify(shown(made.section, "unavailableContent"))
            verify(!shown(made.section, "enabledContent"))
            verify(!shown(made.section, "testPanel"))
            compare(findChild(made.section, "hardwareStatusText").text, "Motion Sensor Unavailable")
            checkPicture(made.section, "/tmp/corvane-knock-unavailable.png")
        }

        function test_detectionOffShowsTheSwitchAlone() {
            const made = make(true, false)
            verify(shown(made.section, "enabledContent"))
            verify(shown(made.section, "knockToggle"))
            verify(!shown(made.section, "knockDetails"))
            compare(findChild(made.section, "hardwareStatusText").text, "Motion Sensor Available")
            mouseClick(findChild(made.section, "toggleSwitch"))
            compare(made.spies.setKnockEnabledRequested.count, 1)
            compare(made.spies.setKnockEnabledRequested.signalArguments[0][0], true)
            // The switch shows the model again until it answers.
            verify(!findChild(made.section, "toggleSwitch").checked)
            checkPicture(made.section, "/tmp/corvane-knock-off.png")
        }

        function test_detectionOnShowsRowsPickerAndTest() {
            const made = make(true, true)
            verify(shown(made.section, "knockDetails"))
            const rows = [0, 1, 2].map(i => findChild(made.section, "actionRow" + i))
            compare(rows.map(r => findChild(r, "actionMenu").displayText), ["None", "Toggle Corvane", "None"])
            compare(findChild(rows[1], "actionSymbol").name, "rectangle.expand.vertical")
            verify(findChild(made.section, "segment1").checked)
            mouseClick(findChild(made.section, "segment2"))
            compare(made.spies.setKnockSensitivityRequested.count, 1)
            const menu = findChild(rows[2], "actionMenu")
            menu.activated(4)
            compare(made.spies.setKnockActionRequested.count, 1)
            compare(findChild(made.section, "testButton").text, "Test Knock Detection")
            checkPicture(made.section, "/tmp/corvane-knock-on.png")
        }

        function test_liveTest() {
            const made = make(true, true)
            const button = findChild(made.section, "testButton")
            mouseClick(button)
            compare(made.spies.startKnockTestRequested.count, 1)
            compare(button.text, "Stop Test")
            verify(shown(made.section, "testBox"))
            compare(findChild(made.section, "testStatus").text, "Listening for knocks\u2026")
            made.state.knockTestLastGesture = "double"
            compare(findChild(made.section, "testStatus").text, "Double Knock Detected")
            const dots = [0, 1, 2].map(i => findChild(made.section, "testDot" + i))
            verify(Qt.colorEqual(dots[0].color, dots[1].color))
            verify(!Qt.colorEqual(dots[1].color, dots[2].color))
            checkPicture(made.section, "/tmp/corvane-knock-test.png")
            // The real clock clears the gesture after its time, here and in the state.
            tryCompare(findChild(made.section, "testStatus"), "text", "Listening for knocks\u2026", 5000)
            compare(made.state.knockTestLastGesture, undefined)
            // Detection switched off takes the panel away and ends the test.
            ShortcutsFixtures.configure(made.state, false)
            verify(!shown(made.section, "testPanel"))
            compare(made.spies.stopKnockTestRequested.count, 1)
        }

        function test_closingTheSectionEndsTheTest() {
            const made = make(true, true)
            mouseClick(findChild(made.section, "testButton"))
            made.section.destroy()
            tryCompare(made.spies.stopKnockTestRequested, "count", 1)
        }
    }
}
