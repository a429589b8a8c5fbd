import QtQuick
import QtTest
import Corvane.CoreTesting

// A binding to a property of the model runs again when that property changes, and only then,
// whether the model stores the property itself or forwards it to a state holder.
TestCase {
    id: testCase
    name: "ModelBindings"

    // How often each binding ran. A plain object, so the count is no dependency of the bindings.
    property var runs: ({ layoutEditing: 0, city: 0 })

    QtObject {
        id: view
        property bool layoutEditing: { testCase.runs.layoutEditing += 1; return AppModel.layoutEditing }
        property string city: { testCase.runs.city += 1; return AppModel.city }
    }

    function init() {
        runs.layoutEditing = 0
        runs.city = 0
    }

    function test_modelPropertyBindingFollowsOnlyItsOwnProperty() {
        AppModel.cameraPreviewExpanded = !AppModel.cameraPreviewExpanded
        AppModel.compactWidth = 240
        AppModel.country = "Japan"
        compare(runs.layoutEditing, 0, "writes to other properties")

        AppModel.layoutEditing = !AppModel.layoutEditing
        compare(runs.layoutEditing, 1)
        compare(view.layoutEditing, AppModel.layoutEditing)

        AppModel.layoutEditing = AppModel.layoutEditing
        compare(runs.layoutEditing, 1, "an equal write")
    }

    function test_forwardedPropertyBindingFollowsOnlyItsOwnProperty() {
        AppModel.country = "Malaysia"
        AppModel.layoutEditing = !AppModel.layoutEditing
        AppModel.stateA.ocrStatus = "Scanned 1 image."
        compare(runs.city, 0, "writes to other properties")

        AppModel.city = "Kuching"
        compare(runs.city, 1)
        compare(view.city, "Kuching")
        compare(AppModel.stateB.city, "Kuching", "the write reached the holder")

        AppModel.stateB.city = "Ipoh"
        compare(runs.city, 2, "a write to the holder is the model's change too")
        compare(view.city, "Ipoh")

        AppModel.city = "Ipoh"
        compare(runs.city, 2, "an equal write")
    }
}
