import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The shortcut buttons of one provider's web pages: GitHub's pull requests, issues and
// notifications, or the GitLab server's merge requests and pipelines. Each reads the state
// when pressed.
ColumnLayout {
    id: links

    required property DeliveryFeature delivery
    /// GitHub or GitLab, a DeliveryEditorTexts.Provider.
    required property int provider
    property bool dark: Appearance.dashboardDark

    spacing: 6

    EditorButton {
        objectName: "pullRequests"
        visible: links.provider === DeliveryEditorTexts.GitHub
        text: qsTr("Pull requests")
        symbol: "arrow.left.arrow.right"
        dark: links.dark
        onClicked: links.delivery.openWebPage(DeliveryEditorTexts.gitHubPage("/pulls"))
    }
    EditorButton {
        objectName: "issues"
        visible: links.provider === DeliveryEditorTexts.GitHub
        text: qsTr("Issues")
        symbol: "checkmark.circle"
        dark: links.dark
        onClicked: links.delivery.openWebPage(DeliveryEditorTexts.gitHubPage("/issues"))
    }
    EditorButton {
        objectName: "notifications"
        visible: links.provider === DeliveryEditorTexts.GitHub
        text: qsTr("Notifications")
        symbol: "bell"
        dark: links.dark
        onClicked: links.delivery.openWebPage(DeliveryEditorTexts.gitHubPage("/notifications"))
    }
    EditorButton {
        objectName: "mergeRequests"
        visible: links.provider === DeliveryEditorTexts.GitLab
        text: qsTr("Merge requests")
        symbol: "arrow.triangle.branch"
        dark: links.dark
        onClicked: links.delivery.openWebPage(
                       DeliveryEditorTexts.gitLabPage(links.delivery.state.deliveryGitLabHost, "/dashboard/merge_requests"))
    }
    EditorButton {
        objectName: "pipelines"
        visible: links.provider === DeliveryEditorTexts.GitLab
        text: qsTr("Pipelines")
        symbol: "point.3.connected.trianglepath.dotted"
        dark: links.dark
        onClicked: links.delivery.openWebPage(
                       DeliveryEditorTexts.gitLabPage(links.delivery.state.deliveryGitLabHost, "/dashboard/pipelines"))
    }
}
