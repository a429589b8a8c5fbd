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
        property string ocrStatus: { runs.count("ocrStatus"); return StateA.ocrStatus }
        property string trayProtocol: { runs.count("trayProtocol"); return StateB.trayProtocol }
    }

    function init(): void {
        runs.clear()
    }

    function test_bindingFollowsOnlyItsOwnProperty() {
        StateA.ocrText = "Invoice 42"
        StateA.ocrBusy = !StateA.ocrBusy
        StateA.translateStatus = "Translating…"
        compare(runs.of("ocrStatus"), 0, "writes to other properties of the holder")

        StateA.ocrStatus = "Scanned 1 image."
        compare(runs.of("ocrStatus"), 1)
        compare(view.ocrStatus, "Scanned 1 image.")
    }

    function test_equalWritesDoNotRunTheBinding() {
        StateA.ocrStatus = "Caf\u00e9"
        init()
        StateA.ocrStatus = "Caf\u00e9"
        StateA.ocrStatus = "Cafe\u0301"
        compare(runs.of("ocrStatus"), 0)
        compare(StateA.ocrStatus, "Cafe\u0301", "the equal write is still stored")
    }

    function test_secondHolderBindingFollowsOnlyItsOwnProperty() {
        StateB.airDropStatus = "2 items ready to send."
        StateB.x11Session = !StateB.x11Session
        StateB.isExpanded = true
        compare(runs.of("trayProtocol"), 0, "writes to other properties of the holder")

        StateB.trayProtocol = "StatusNotifierItem"
        compare(runs.of("trayProtocol"), 1)
        compare(view.trayProtocol, "StatusNotifierItem")
        compare(runs.of("ocrStatus"), 0, "nor does another holder's change")
    }
}
