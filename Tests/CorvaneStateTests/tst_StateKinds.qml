import QtQuick
import QtTest
import Corvane.Models
import Corvane.StateTesting

// One property of each kind, read through a binding as a view reads it. Each binding counts its
// runs: it runs once per change of its own property and never for another property's change.
TestCase {
    id: testCase
    name: "StateKinds"

    // How often each binding ran.
    RunCounter {
        id: runs
    }

    // The optional structure, the list of structs, the set and the enumeration, on the tests' own
    // state.
    SampleState {
        id: sample
    }

    QtObject {
        id: view
        // An optional reads as its value's type with a presence flag on the same change signal.
        property string note: { runs.count("note"); return sample.note }
        property bool hasNote: { runs.count("hasNote"); return sample.hasNote }
        property string eventTitle: { runs.count("event"); return sample.hasEvent ? sample.event.title : "" }
        property int deviceCount: { runs.count("devices"); return sample.devices.length }
        property string thirdDevice: sample.devices.length > 2 ? testCase.nameOf(sample.devices[2]) : ""
        property bool orbits: { runs.count("style"); return sample.style === "orbit" }
        // The set as the holder gives it: QML has no list type its list of texts converts to.
        property var modules: { runs.count("modules"); return sample.modules }
    }

    // A device of the list, read through a typed parameter as a view's delegate reads it.
    function nameOf(device: bluetoothDevice): string {
        return device.name
    }
    function addressOf(device: bluetoothDevice): string {
        return device.address
    }
    // The optional event as its value type, the way a view's typed parameter takes it.
    function eventOf(event: systemEvent): systemEvent {
        return event
    }

    function init(): void {
        runs.clear()
    }

    function test_optionalTextAbsentThenPresent() {
        compare(view.hasNote, false, "absent at first")
        compare(view.note, "", "absent reads as the type's default")
        sample.note = "The desktop refused the keep-awake request."
        compare(view.note, "The desktop refused the keep-awake request.")
        compare(view.hasNote, true, "writing a value makes it present")
        compare(runs.of("note"), 1)
        compare(runs.of("hasNote"), 1, "the flag follows the value's change signal")
        sample.hasNote = false
        compare(view.note, "", "clearing the flag makes it absent")
        compare(view.hasNote, false)
        compare(runs.of("note"), 2)
        sample.hasNote = false
        compare(runs.of("note"), 2, "absent over absent is no change")
        sample.note = ""
        compare(view.hasNote, true, "an empty text is a present value")
        compare(runs.of("hasNote"), 3)
    }

    function test_structFields() {
        compare(view.eventTitle, "", "no event yet")
        compare(sample.event.title, "", "an absent struct reads as its default")
        StateFixture.setSystemEvent(sample)
        compare(view.eventTitle, "Connected")
        // A present optional struct reaches QML as its value type.
        compare(eventOf(sample.event).detail, "AirPods")
        compare(eventOf(sample.event).hasProgress, false, "an absent field of a struct reads as absent")
        compare(eventOf(sample.event).progress, 0)
        compare(runs.of("event"), 1)
        compare(runs.of("devices"), 0, "nor does another binding")
    }

    function test_listOfStructs() {
        compare(view.deviceCount, 0)
        StateFixture.setDevices(sample, 5)
        compare(view.deviceCount, 5)
        compare(view.thirdDevice, "D2")
        compare(addressOf(sample.devices[4]), "00:00:00:00:00:04")
        compare(runs.of("devices"), 1)
        StateFixture.setDevices(sample, 5)
        compare(runs.of("devices"), 1, "an equal list is no change")
    }

    function test_enumerationComparedByRawText() {
        verify(!view.orbits)
        compare(sample.style, "equalizer")
        sample.style = "orbit"
        verify(view.orbits)
        compare(runs.of("style"), 1)
        ignoreWarning(/style cannot hold/)
        sample.style = "spin"
        compare(sample.style, "orbit", "an unknown raw text is refused")
        compare(runs.of("style"), 1)
    }

    function test_setReadsAsArray() {
        compare(Array.from(view.modules), [])
        sample.modules = ["clock", "notes", "clock"]
        compare(Array.from(view.modules), ["notes", "clock"], "members once each, in declaration order")
        verify(view.modules.includes("clock"))
        compare(runs.of("modules"), 1)
        sample.modules = ["clock", "notes"]
        compare(runs.of("modules"), 1, "the same members in another order are no change")
    }

    function test_bindingsFollowOnlyTheirOwnProperty() {
        sample.label = "Unread"
        sample.count = sample.count + 1
        sample.shown = !sample.shown
        sample.amount = 2
        compare(runs.total(), 0, "writes to properties no binding reads")
    }
}
