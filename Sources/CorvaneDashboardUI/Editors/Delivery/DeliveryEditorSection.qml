import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The section of the GitHub, GitLab and Jira modules, told apart by their provider: what the
// module shows, and the provider's shortcuts, or for Jira its site and the way there.
ColumnLayout {
    id: section

    required property DeliveryFeature delivery
    required property ModuleEditorDrafts drafts
    /// "github", "gitlab" or "jira".
    required property string provider
    readonly property bool jira: DeliveryEditorTexts.provider(provider) === DeliveryEditorTexts.Jira
    property bool dark: Appearance.dashboardDark

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: DeliveryEditorTexts.explanation(section.provider)
        dark: section.dark
    }
    EditorGroupBox {
        objectName: "shortcutsBox"
        dark: section.dark
        Layout.fillWidth: true

        header: Text {
            text: section.jira ? qsTr("Workspace") : qsTr("Shortcuts")
            textFormat: Text.PlainText
            font: DashboardFonts.headline
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }

        DeliveryEditorLinks {
            visible: !section.jira
            delivery: section.delivery
            provider: DeliveryEditorTexts.provider(section.provider)
            dark: section.dark
        }
        DeliveryEditorJiraField {
            visible: section.jira
            delivery: section.delivery
            dark: section.dark
            Layout.fillWidth: true
        }
        EditorButton {
            objectName: "openJira"
            visible: section.jira
            text: qsTr("Open Jira")
            symbol: "arrow.up.right"
            dark: section.dark
            onClicked: section.delivery.openWebPage(section.delivery.deliveryJiraURL())
        }
    }
    EditorGroupBox {
        objectName: "tokensBox"
        dark: section.dark
        Layout.fillWidth: true

        DeliveryTokensForm {
            delivery: section.delivery
            drafts: section.drafts
            only: section.provider
            dark: section.dark
            Layout.fillWidth: true
        }
    }
}
