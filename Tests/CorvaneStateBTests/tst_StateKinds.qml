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

    QtObject {
        id: view
        property var updateCheckMessage: { runs.count("updateCheckMessage"); return StateA.updateCheckMessage }
        property var focusEnd: { runs.count("focusEnd"); return StateB.focusEnd }
        property string updateVersion: { runs.count("appUpdate"); return StateA.appUpdate?.latestVersion ?? "" }
        property string eventTitle: { runs.count("systemEvent"); return StateB.systemEvent?.title ?? "" }
        property int deviceCount: { runs.count("bluetoothDevices"); return StateA.bluetoothDevices.length }
        property string thirdDevice: StateA.bluetoothDevices.length > 2 ? testCase.nameOf(StateA.bluetoothDevices[2]) : ""
        property bool zooms: { runs.count("notchAnimationStyle"); return StateB.notchAnimationStyle === "zoom" }
        // The set as the holder gives it: QML has no list type its list of texts converts to.
        property var modules: { runs.count("enabledModules"); return StateA.enabledModules }
    }

    // A device of the list, read through a typed parameter as a view's delegate reads it.
    function nameOf(device: bluetoothDevice): string {
        return device.name
    }
    function addressOf(device: bluetoothDevice): string {
        return device.address
    }
    // The optional update as its value type, the way a view's typed parameter takes it.
    function updateOf(update: appUpdateInfo): appUpdateInfo {
        return update
    }

    function init(): void {
        runs.clear()
    }

    function test_optionalTextAbsentThenPresent() {
        compare(view.updateCheckMessage, undefined, "absent reads as undefined")
        compare(StateA.updateCheckMessage, undefined)
        StateA.updateCheckMessage = "The update check failed."
        compare(view.updateCheckMessage, "The update check failed.")
        compare(runs.of("updateCheckMessage"), 1)
        StateA.updateCheckMessage = undefined
        compare(view.updateCheckMessage, undefined, "assigning undefined makes it absent")
        compare(runs.of("updateCheckMessage"), 2)
        StateA.updateCheckMessage = null
        compare(runs.of("updateCheckMessage"), 2, "null over absent is no change")
    }

    function test_optionalDate() {
        compare(view.focusEnd, undefined)
        const ends = new Date(Date.UTC(2024, 2, 5, 6, 30, 0))
        StateB.focusEnd = ends
        verify(view.focusEnd instanceof Date, "a JavaScript Date")
        compare(view.focusEnd.getTime(), ends.getTime())
        compare(runs.of("focusEnd"), 1)
        StateB.focusEnd = new Date(ends.getTime())
        compare(runs.of("focusEnd"), 1, "the same instant again is no change")
    }

    function test_structFields() {
        compare(view.eventTitle, "", "no event yet")
        compare(view.updateVersion, "", "no update yet")
        StateFixture.setAppUpdate(StateA)
        compare(view.updateVersion, "2.0")
        // A present optional struct reaches QML as its value type.
        compare(updateOf(StateA.appUpdate).releaseNotes, "Fixes.")
        compare(updateOf(StateA.appUpdate).downloadURL, undefined, "an absent field of a struct is undefined too")
        compare(runs.of("appUpdate"), 1)
        compare(runs.of("systemEvent"), 0)
    }

    function test_listOfStructs() {
        compare(view.deviceCount, 0)
        StateFixture.setBluetoothDevices(StateA, 5)
        compare(view.deviceCount, 5)
        compare(view.thirdDevice, "D2")
        compare(addressOf(StateA.bluetoothDevices[4]), "00:00:00:00:00:04")
        compare(runs.of("bluetoothDevices"), 1)
        StateFixture.setBluetoothDevices(StateA, 5)
        compare(runs.of("bluetoothDevices"), 1, "an equal list is no change")
    }

    function test_enumerationComparedByRawText() {
        verify(!view.zooms)
        compare(StateB.notchAnimationStyle, "smooth")
        StateB.notchAnimationStyle = "zoom"
        verify(view.zooms)
        compare(runs.of("notchAnimationStyle"), 1)
        ignoreWarning(/notchAnimationStyle cannot hold/)
        StateB.notchAnimationStyle = "spin"
        compare(StateB.notchAnimationStyle, "zoom", "an unknown raw text is refused")
        compare(runs.of("notchAnimationStyle"), 1)
    }

    function test_setReadsAsArray() {
        compare(Array.from(view.modules), [])
        StateA.enabledModules = ["clock", "notes", "clock"]
        compare(Array.from(view.modules), ["notes", "clock"], "members once each, in declaration order")
        verify(view.modules.includes("clock"))
        compare(runs.of("enabledModules"), 1)
        StateA.enabledModules = ["clock", "notes"]
        compare(runs.of("enabledModules"), 1, "the same members in another order are no change")
    }

    function test_bindingsFollowOnlyTheirOwnProperty() {
        StateA.translateStatus = "Scanned."
        StateA.devToolsFieldFocused = !StateA.devToolsFieldFocused
        StateB.isExpanded = !StateB.isExpanded
        StateB.hoverBeamGradient = "royal"
        compare(runs.total(), 0, "writes to properties no binding reads")
    }
}
