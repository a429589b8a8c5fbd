import QtQuick
import QtTest
import Corvane.DashboardUI
import Corvane.FeatureFixtures

// The knock section offscreen on a knock feature on test parts: the unavailable content without
// a sensor, the switch alone while detection is off, the rows, picker and test with it on, the
// choices reaching the feature, the live test's box, and pictures of each.
Rectangle {
    id: root

    width: 600
    height: 640
    color: "#f2f2f7"

    Component {
        id: sectionComponent
        KnockSettingsSection {
            x: 20
            y: 20
            width: 560
            dark: false
        }
    }

    TestCase {
        name: "KnockSettingsSection"
        when: windowShown

        function make(hardware, enabled) {
            const fixture = KnockFixtures.make({}, hardware)
            fixture.configure(enabled)
            const calls = []
            fixture.called.connect(operation => calls.push(operation))
            const section = createTemporaryObject(sectionComponent, root, {knock: fixture.feature})
            return {fixture, section, calls}
        }

        function count(made, operation) {
            return made.calls.filter(call => call === operation).length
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
            compare(count(made, "refreshKnockHardwareAvailability"), 1)
            verify(!made.fixture.state.knockHardwareAvailable)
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
            checkPicture(made.section, "/tmp/corvane-knock-off.png")
            mouseClick(findChild(made.section, "toggleSwitch"))
            compare(count(made, "setKnockEnabled"), 1)
            // The feature answers at once: knocks are on and the rows show.
            compare(made.fixture.configurationKey(), 'on|{"none":{}}|{"toggleNotch":{}}|{"none":{}}|medium')
            verify(findChild(made.section, "toggleSwitch").checked)
            verify(shown(made.section, "knockDetails"))
        }

        function test_detectionOnShowsRowsPickerAndTest() {
            const made = make(true, true)
            verify(shown(made.section, "knockDetails"))
            const rows = [0, 1, 2].map(i => findChild(made.section, "actionRow" + i))
            compare(rows.map(r => findChild(r, "actionMenu").displayText), ["None", "Toggle Corvane", "None"])
            compare(findChild(rows[1], "actionSymbol").name, "rectangle.expand.vertical")
            verify(findChild(made.section, "segment1").checked)
            compare(findChild(made.section, "testButton").text, "Test Knock Detection")
            checkPicture(made.section, "/tmp/corvane-knock-on.png")
            mouseClick(findChild(made.section, "segment2"))
            compare(count(made, "setKnockSensitivity"), 1)
            const menu = findChild(rows[2], "actionMenu")
            menu.activated(4)
            compare(count(made, "setKnockAction"), 1)
            compare(made.fixture.configurationKey(), 'on|{"none":{}}|{"toggleNotch":{}}|{"playPause":{}}|high')
            compare(findChild(rows[2], "actionMenu").displayText, "Play/Pause Media")
            verify(findChild(made.section, "segment2").checked)
        }

        function test_liveTest() {
            const made = make(true, true)
            const button = findChild(made.section, "testButton")
            mouseClick(button)
            compare(count(made, "startKnockTest"), 1)
            verify(made.fixture.state.knockTestModeActive)
            compare(button.text, "Stop Test")
            verify(shown(made.section, "testBox"))
            compare(findChild(made.section, "testStatus").text, "Listening for knocks\u2026")
            made.fixture.recognise("double")
            compare(made.fixture.state.knockTestLastGesture, "double")
            compare(findChild(made.section, "testStatus").text, "Double Knock Detected")
            const dots = [0, 1, 2].map(i => findChild(made.section, "testDot" + i))
            verify(Qt.colorEqual(dots[0].color, dots[1].color))
            verify(!Qt.colorEqual(dots[1].color, dots[2].color))
            checkPicture(made.section, "/tmp/corvane-knock-test.png")
            // The real clock clears the gesture after its time, here and in the state.
            tryCompare(findChild(made.section, "testStatus"), "text", "Listening for knocks\u2026", 5000)
            compare(made.fixture.state.hasKnockTestLastGesture, false)
            // Detection switched off takes the panel away and ends the test.
            made.fixture.configure(false)
            verify(!shown(made.section, "testPanel"))
            compare(count(made, "stopKnockTest"), 1)
            verify(!made.fixture.state.knockTestModeActive)
        }

        function test_closingTheSectionEndsTheTest() {
            const made = make(true, true)
            mouseClick(findChild(made.section, "testButton"))
            made.section.destroy()
            tryVerify(() => count(made, "stopKnockTest") === 1)
        }
    }
}
