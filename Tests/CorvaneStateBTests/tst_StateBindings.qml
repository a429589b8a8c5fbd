import QtQuick
import QtTest
import Corvane.StateTesting

// A binding runs again when the property it reads changes, and only then: every property has
// its own change signal, and a write of an equal value sends none. The texts are the tests' own
// holder's, generated as the two holders are.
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
        property bool searchPresented: { runs.count("searchPresented"); return StateB.searchPresented }
        property string label: { runs.count("label"); return sample.label }
    }

    SampleState {
        id: sample
    }

    function init(): void {
        runs.clear()
    }

    function test_bindingFollowsOnlyItsOwnProperty() {
        StateA.workspaceMessage = "Up to date."
        compare(runs.of("devToolsFieldFocused"), 0, "writes to other properties of the holder")

        StateA.devToolsFieldFocused = !StateA.devToolsFieldFocused
        compare(runs.of("devToolsFieldFocused"), 1)
        compare(view.devToolsFieldFocused, StateA.devToolsFieldFocused)
    }

    function test_equalWritesDoNotRunTheBinding() {
        sample.label = "Caf\u00e9"
        init()
        sample.label = "Caf\u00e9"
        sample.label = "Cafe\u0301"
        compare(runs.of("label"), 0)
        compare(sample.label, "Cafe\u0301", "the equal write is still stored")
        sample.label = "Cafe"
        compare(runs.of("label"), 1)
        compare(view.label, "Cafe")
    }

    function test_secondHolderBindingFollowsOnlyItsOwnProperty() {
        StateB.isExpanded = !StateB.isExpanded
        compare(runs.of("searchPresented"), 0, "writes to other properties of the holder")

        StateB.searchPresented = !StateB.searchPresented
        compare(runs.of("searchPresented"), 1)
        compare(view.searchPresented, StateB.searchPresented)
        compare(runs.of("devToolsFieldFocused"), 0, "nor does another holder's change")
    }
}
