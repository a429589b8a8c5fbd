import QtQuick
import QtTest
import Corvane.StateTesting

// A binding runs again when the property it reads changes, and only then: every property has
// its own change signal, and a write of an equal value sends none. The texts are the tests' own
// state's, generated as the features' states are.
TestCase {
    id: testCase
    name: "StateBindings"

    // How often each binding ran.
    RunCounter {
        id: runs
    }

    QtObject {
        id: view
        property string message: { runs.count("message"); return sample.note }
        property string label: { runs.count("label"); return sample.label }
        property bool shown: { runs.count("shown"); return sample.shown }
    }

    SampleState {
        id: sample
    }

    function init(): void {
        runs.clear()
    }

    function test_bindingFollowsOnlyItsOwnProperty() {
        sample.amount = sample.amount + 1
        compare(runs.of("message"), 0, "writes to other properties of the holder")

        sample.note = sample.note === "Up to date." ? "Saved." : "Up to date."
        compare(runs.of("message"), 1)
        compare(view.message, sample.note)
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
        sample.bands = [0.25, 0.5]
        compare(runs.of("shown"), 0, "writes to other properties of the holder")

        sample.shown = !sample.shown
        compare(runs.of("shown"), 1)
        compare(view.shown, sample.shown)
        compare(runs.of("message"), 0, "nor does another holder's change")
    }
}
