import QtQuick
import QtTest
import Corvane.CoreTesting

// A binding to a property of the model runs again when that property changes, and only then,
// whether the model stores the property itself or forwards it to a state holder.
TestCase {
    id: testCase
    name: "ModelBindings"

    // How often each binding ran. A plain object, so the count is no dependency of the bindings.
    property var runs: ({ haptics: 0, message: 0 })

    QtObject {
        id: view
        property bool haptics: { testCase.runs.haptics += 1; return AppModel.hapticsEnabled }
        property string message: { testCase.runs.message += 1; return AppModel.workspaceMessage ?? "" }
    }

    function init() {
        runs.haptics = 0
        runs.message = 0
    }

    function test_modelPropertyBindingFollowsOnlyItsOwnProperty() {
        AppModel.searchPresented = !AppModel.searchPresented
        AppModel.airDropStatus = "Sent 1 file."
        compare(runs.haptics, 0, "writes to other properties")

        AppModel.hapticsEnabled = !AppModel.hapticsEnabled
        compare(runs.haptics, 1)
        compare(view.haptics, AppModel.hapticsEnabled)

        AppModel.hapticsEnabled = AppModel.hapticsEnabled
        compare(runs.haptics, 1, "an equal write")
    }

    function test_forwardedPropertyBindingFollowsOnlyItsOwnProperty() {
        AppModel.hapticsEnabled = !AppModel.hapticsEnabled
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
