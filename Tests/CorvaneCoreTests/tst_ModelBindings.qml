import QtQuick
import QtTest
import Corvane.CoreTesting

// A binding to a value the model hands the views runs again when that value changes, and only
// then: the Dashboard's page and the workspace sentence, read from the Dashboard navigation
// feature's state through the model's features, as the views read them.
TestCase {
    id: testCase
    name: "ModelBindings"

    // How often each binding ran. A plain object, so the count is no dependency of the bindings.
    property var runs: ({ section: 0, message: 0 })

    QtObject {
        id: view
        property string section: { testCase.runs.section += 1; return AppModel.features.dashboardNavigation.state.dashboardSection }
        property string message: { testCase.runs.message += 1; return AppModel.features.dashboardNavigation.state.workspaceMessage }
    }

    function init() {
        runs.section = 0
        runs.message = 0
    }

    function test_featureStateBindingFollowsOnlyItsOwnProperty() {
        const navigation = AppModel.features.dashboardNavigation
        const other = navigation.state.dashboardSection === "Studio" ? "Settings" : "Studio"
        navigation.openDashboardPage(other)
        compare(runs.section, 1)
        compare(view.section, other)
        compare(runs.message, 0, "a change of another property")

        navigation.openDashboardPage(other)
        compare(runs.section, 1, "the page already shown")
    }
}
