import QtQuick
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The section of the old combined delivery module: the shortcuts of GitHub and GitLab, and
// Jira with its site.
ColumnLayout {
    id: section

    required property DeliveryEditorState deliveryEditor
    required property IntegrationsDeliveryState integrationsDelivery
    // The GitLab project picker under the GitLab token; none where the host has no model.
    property GitLabProjectPickerState gitLabProjectPicker: null
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Opens provider dashboards using your existing browser sessions. Tokens you enter for the delivery modules are kept in your keyring.")
        dark: section.dark
    }
    EditorGroupBox {
        objectName: "gitHubBox"
        dark: section.dark
        Layout.fillWidth: true

        header: Text {
            text: qsTr("GitHub")
            textFormat: Text.PlainText
            font: DashboardFonts.headline
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        DeliveryEditorLinks {
            deliveryEditor: section.deliveryEditor
            provider: "github"
            dark: section.dark
        }
    }
    EditorGroupBox {
        objectName: "gitLabBox"
        dark: section.dark
        Layout.fillWidth: true

        header: Text {
            text: qsTr("GitLab")
            textFormat: Text.PlainText
            font: DashboardFonts.headline
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        DeliveryEditorLinks {
            deliveryEditor: section.deliveryEditor
            provider: "gitlab"
            dark: section.dark
        }
    }
    EditorGroupBox {
        objectName: "trackingBox"
        dark: section.dark
        Layout.fillWidth: true

        header: Text {
            text: qsTr("Tracking")
            textFormat: Text.PlainText
            font: DashboardFonts.headline
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        EditorButton {
            objectName: "openJira"
            text: qsTr("Jira")
            symbol: "arrow.up.right"
            dark: section.dark
            onClicked: section.deliveryEditor.openWebPage(section.deliveryEditor.deliveryJiraURL())
        }
        DeliveryEditorJiraField {
            deliveryEditor: section.deliveryEditor
            dark: section.dark
            Layout.fillWidth: true
        }
        UtilityEditorNote {
            caption: true
            text: qsTr("Blank opens the Atlassian launcher. Set your workspace for direct access.")
            dark: section.dark
        }
    }
    EditorGroupBox {
        objectName: "tokensBox"
        dark: section.dark
        Layout.fillWidth: true

        DeliveryTokensForm {
            delivery: section.integrationsDelivery
            gitlabProjects: section.gitLabProjectPicker
            only: ""
            dark: section.dark
            Layout.fillWidth: true
        }
    }
}
