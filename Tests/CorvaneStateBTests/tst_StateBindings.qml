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
        property bool devToolsFieldFocused: { runs.count("devToolsFieldFocused"); return StateA.devToolsFieldFocused }
        property string trayProtocol: { runs.count("trayProtocol"); return StateB.trayProtocol }
    }

    function init(): void {
        runs.clear()
    }

    function test_bindingFollowsOnlyItsOwnProperty() {
        StateA.appMemory = 1024
        StateA.workspaceMessage = "Up to date."
        compare(runs.of("devToolsFieldFocused"), 0, "writes to other properties of the holder")

        StateA.devToolsFieldFocused = !StateA.devToolsFieldFocused
        compare(runs.of("devToolsFieldFocused"), 1)
        compare(view.devToolsFieldFocused, StateA.devToolsFieldFocused)
    }

    function test_equalWritesDoNotRunTheBinding() {
        StateB.trayProtocol = "Caf\u00e9"
        init()
        StateB.trayProtocol = "Caf\u00e9"
        StateB.trayProtocol = "Cafe\u0301"
        compare(runs.of("trayProtocol"), 0)
        compare(StateB.trayProtocol, "Cafe\u0301", "the equal write is still stored")
    }

    function test_secondHolderBindingFollowsOnlyItsOwnProperty() {
        StateB.searchPresented = !StateB.searchPresented
        StateB.x11Session = !StateB.x11Session
        StateB.isExpanded = true
        compare(runs.of("trayProtocol"), 0, "writes to other properties of the holder")

        StateB.trayProtocol = "StatusNotifierItem"
        compare(runs.of("trayProtocol"), 1)
        compare(view.trayProtocol, "StatusNotifierItem")
        compare(runs.of("devToolsFieldFocused"), 0, "nor does another holder's change")
    }
}
