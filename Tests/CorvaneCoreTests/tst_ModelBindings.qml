import QtQuick
import QtTest
import Corvane.CoreTesting

// A binding to a property of the model runs again when that property changes, and only then,
// whether the model stores the property itself or forwards it to a state holder.
TestCase {
    id: testCase
    name: "ModelBindings"

    // How often each binding ran. A plain object, so the count is no dependency of the bindings.
    property var runs: ({ section: 0, message: 0 })

    QtObject {
        id: view
        property string section: { testCase.runs.section += 1; return AppModel.dashboardSection ?? "" }
        property string message: { testCase.runs.message += 1; return AppModel.workspaceMessage ?? "" }
    }

    function init() {
        runs.section = 0
        runs.message = 0
    }

    // The model's settings and the panel's flags are its features' now; the Dashboard's page is
    // one it still forwards.
    function test_modelPropertyBindingFollowsOnlyItsOwnProperty() {
        AppModel.workspaceMessage = "Opened."
        compare(runs.section, 0, "writes to other properties")

        AppModel.dashboardSection = AppModel.dashboardSection === "Studio" ? "Settings" : "Studio"
        compare(runs.section, 1)
        compare(view.section, AppModel.dashboardSection)

        AppModel.dashboardSection = AppModel.dashboardSection
        compare(runs.section, 1, "an equal write")
    }

    function test_forwardedPropertyBindingFollowsOnlyItsOwnProperty() {
        AppModel.dashboardSection = AppModel.dashboardSection === "Studio" ? "Settings" : "Studio"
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
