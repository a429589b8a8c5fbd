import QtQuick
import QtTest
import Corvane.CoreTesting

// A binding to a property of the model runs again when that property changes, and only then,
// whether the model stores the property itself or forwards it to a state holder.
TestCase {
    id: testCase
    name: "ModelBindings"

    // How often each binding ran. A plain object, so the count is no dependency of the bindings.
    property var runs: ({ layoutEditing: 0, tray: 0 })

    QtObject {
        id: view
        property bool layoutEditing: { testCase.runs.layoutEditing += 1; return AppModel.layoutEditing }
        property string tray: { testCase.runs.tray += 1; return AppModel.trayProtocol }
    }

    function init() {
        runs.layoutEditing = 0
        runs.tray = 0
    }

    function test_modelPropertyBindingFollowsOnlyItsOwnProperty() {
        AppModel.cameraPreviewExpanded = !AppModel.cameraPreviewExpanded
        AppModel.pendingModuleEditor = "clock"
        AppModel.airDropStatus = "Sent 1 file."
        compare(runs.layoutEditing, 0, "writes to other properties")

        AppModel.layoutEditing = !AppModel.layoutEditing
        compare(runs.layoutEditing, 1)
        compare(view.layoutEditing, AppModel.layoutEditing)

        AppModel.layoutEditing = AppModel.layoutEditing
        compare(runs.layoutEditing, 1, "an equal write")
    }

    function test_forwardedPropertyBindingFollowsOnlyItsOwnProperty() {
        AppModel.layoutEditing = !AppModel.layoutEditing
        AppModel.stateA.workspaceMessage = "Scanned 1 image."
        compare(runs.tray, 0, "writes to other properties")

        AppModel.trayProtocol = "StatusNotifierItem"
        compare(runs.tray, 1)
        compare(view.tray, "StatusNotifierItem")
        compare(AppModel.stateB.trayProtocol, "StatusNotifierItem", "the write reached the holder")

        AppModel.stateB.trayProtocol = "XEmbed"
        compare(runs.tray, 2, "a write to the holder is the model's change too")
        compare(view.tray, "XEmbed")

        AppModel.trayProtocol = "XEmbed"
        compare(runs.tray, 2, "an equal write")
    }
}
