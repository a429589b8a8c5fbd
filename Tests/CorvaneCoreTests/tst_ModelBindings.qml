import QtQuick
import QtTest
import Corvane.CoreTesting

// A binding to a property of the model runs again when that property changes, and only then,
// whether the model stores the property itself or forwards it to a state holder.
TestCase {
    id: testCase
    name: "ModelBindings"

    // How often each binding ran. A plain object, so the count is no dependency of the bindings.
    property var runs: ({ search: 0, message: 0 })

    QtObject {
        id: view
        property bool search: { testCase.runs.search += 1; return AppModel.searchPresented }
        property string message: { testCase.runs.message += 1; return AppModel.workspaceMessage ?? "" }
    }

    function init() {
        runs.search = 0
        runs.message = 0
    }

    // The model's settings are its features' now; the panel's search flag is one it still keeps.
    function test_modelPropertyBindingFollowsOnlyItsOwnProperty() {
        AppModel.stateB.isExpanded = !AppModel.stateB.isExpanded
        AppModel.airDropStatus = "Sent 1 file."
        compare(runs.search, 0, "writes to other properties")

        AppModel.searchPresented = !AppModel.searchPresented
        compare(runs.search, 1)
        compare(view.search, AppModel.searchPresented)

        AppModel.searchPresented = AppModel.searchPresented
        compare(runs.search, 1, "an equal write")
    }

    function test_forwardedPropertyBindingFollowsOnlyItsOwnProperty() {
        AppModel.searchPresented = !AppModel.searchPresented
        AppModel.stateB.isExpanded = !AppModel.stateB.isExpanded
        compare(runs.message, 0, "writes to other properties")

        AppModel.workspaceMessage = "Saved."
        compare(runs.message, 1)
        compare(view.message, "Saved.")
        compare(AppModel.stateA.workspaceMessage, "Saved.", "the write reached the holder")

        AppModel.stateA.workspaceMessage = "Removed."
        compare(runs.message, 2, "a write to the holder is the model's change too")
        compare(view.message, "Removed.")

        AppModel.workspaceMessage = "Removed."
        compare(runs.message, 2, "an equal write")
    }
}
