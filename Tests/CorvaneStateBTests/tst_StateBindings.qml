import QtQuick
import QtTest
import Corvane.StateTesting

// A binding runs again when the property it reads changes, and only then: every property has
// its own change signal, and a write of an equal value sends none.
TestCase {
    id: testCase
    name: "StateBindings"

    // How often each binding ran.
    RunCounter {
        id: runs
    }

    QtObject {
        id: view
        property string translateStatus: { runs.count("translateStatus"); return StateA.translateStatus }
        property string trayProtocol: { runs.count("trayProtocol"); return StateB.trayProtocol }
    }

    function init(): void {
        runs.clear()
    }

    function test_bindingFollowsOnlyItsOwnProperty() {
        StateA.translateResult = "Invoice 42"
        StateA.translateBusy = !StateA.translateBusy
        StateA.workspaceMessage = "Up to date."
        compare(runs.of("translateStatus"), 0, "writes to other properties of the holder")

        StateA.translateStatus = "Scanned 1 image."
        compare(runs.of("translateStatus"), 1)
        compare(view.translateStatus, "Scanned 1 image.")
    }

    function test_equalWritesDoNotRunTheBinding() {
        StateA.translateStatus = "Caf\u00e9"
        init()
        StateA.translateStatus = "Caf\u00e9"
        StateA.translateStatus = "Cafe\u0301"
        compare(runs.of("translateStatus"), 0)
        compare(StateA.translateStatus, "Cafe\u0301", "the equal write is still stored")
    }

    function test_secondHolderBindingFollowsOnlyItsOwnProperty() {
        StateB.isKeyboardLocked = !StateB.isKeyboardLocked
        StateB.x11Session = !StateB.x11Session
        StateB.isExpanded = true
        compare(runs.of("trayProtocol"), 0, "writes to other properties of the holder")

        StateB.trayProtocol = "StatusNotifierItem"
        compare(runs.of("trayProtocol"), 1)
        compare(view.trayProtocol, "StatusNotifierItem")
        compare(runs.of("translateStatus"), 0, "nor does another holder's change")
    }
}
