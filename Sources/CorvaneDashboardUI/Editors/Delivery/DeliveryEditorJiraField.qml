import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The Jira site field: stored trimmed as it is typed, the delivery counts refreshed once the
// typing pauses.
RowLayout {
    id: row

    required property DeliveryFeature delivery
    property bool dark: Appearance.dashboardDark

    spacing: 12

    Text {
        text: qsTr("Jira workspace URL")
        textFormat: Text.PlainText
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(row.dark, 0)
    }
    TextField {
        objectName: "jiraField"
        placeholderText: "https://your-company.atlassian.net"
        Accessible.name: qsTr("Jira workspace URL")
        text: row.delivery.state.jiraWorkspaceURL
        font: DashboardFonts.caption
        Layout.fillWidth: true
        onTextEdited: row.delivery.typeJiraWorkspaceURL(text)
    }
}
