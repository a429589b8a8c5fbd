import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The section of the old combined delivery module: the shortcuts of GitHub and GitLab, and
// Jira with its site.
ColumnLayout {
    id: section

    required property DeliveryFeature delivery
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
            delivery: section.delivery
            provider: DeliveryEditorTexts.GitHub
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
            delivery: section.delivery
            provider: DeliveryEditorTexts.GitLab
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
            onClicked: section.delivery.openWebPage(section.delivery.deliveryJiraURL())
        }
        DeliveryEditorJiraField {
            delivery: section.delivery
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
            delivery: section.delivery
            drafts: section.drafts
            only: ""
            dark: section.dark
            Layout.fillWidth: true
        }
    }
}
