import QtQuick
import QtTest
import Corvane.CoreTesting

// A binding to a property of the model runs again when that property changes, and only then,
// whether the model stores the property itself or forwards it to a state holder.
TestCase {
    id: testCase
    name: "ModelBindings"

    // How often each binding ran. A plain object, so the count is no dependency of the bindings.
    property var runs: ({ layoutEditing: 0, feed: 0 })

    QtObject {
        id: view
        property bool layoutEditing: { testCase.runs.layoutEditing += 1; return AppModel.layoutEditing }
        property string feed: { testCase.runs.feed += 1; return AppModel.rssFeedURL }
    }

    function init() {
        runs.layoutEditing = 0
        runs.feed = 0
    }

    function test_modelPropertyBindingFollowsOnlyItsOwnProperty() {
        AppModel.cameraPreviewExpanded = !AppModel.cameraPreviewExpanded
        AppModel.compactWidth = 240
        AppModel.rssFeedTitle = "Japan"
        compare(runs.layoutEditing, 0, "writes to other properties")

        AppModel.layoutEditing = !AppModel.layoutEditing
        compare(runs.layoutEditing, 1)
        compare(view.layoutEditing, AppModel.layoutEditing)

        AppModel.layoutEditing = AppModel.layoutEditing
        compare(runs.layoutEditing, 1, "an equal write")
    }

    function test_forwardedPropertyBindingFollowsOnlyItsOwnProperty() {
        AppModel.rssFeedTitle = "Malaysia"
        AppModel.layoutEditing = !AppModel.layoutEditing
        AppModel.stateA.translateStatus = "Scanned 1 image."
        compare(runs.feed, 0, "writes to other properties")

        AppModel.rssFeedURL = "https://example.com/kuching.xml"
        compare(runs.feed, 1)
        compare(view.feed, "https://example.com/kuching.xml")
        compare(AppModel.stateB.rssFeedURL, "https://example.com/kuching.xml", "the write reached the holder")

        AppModel.stateB.rssFeedURL = "https://example.com/ipoh.xml"
        compare(runs.feed, 2, "a write to the holder is the model's change too")
        compare(view.feed, "https://example.com/ipoh.xml")

        AppModel.rssFeedURL = "https://example.com/ipoh.xml"
        compare(runs.feed, 2, "an equal write")
    }
}
