pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.PanelUI

// The credentials of GitHub, GitLab and Jira, or of one of them (`only`): each token with its
// state word and check, the followed GitHub repository and the GitLab server. Every save goes
// to the model, which keeps tokens in the keyring and checks each one right after it is saved.
// The repository, host and e-mail start from what is stored; a token field starts empty (a
// stored token never reaches a view) and, until it is typed in or cleared, saving its row
// keeps the stored token; Clear beside a stored token removes it.
ColumnLayout {
    id: form

    required property DeliveryFeature delivery
    /// "github", "gitlab" or "jira"; empty for all three.
    property string only
    /// The editor sheet's drafts, whose "Done" keeps a typed repository; none outside a sheet.
    property ModuleEditorDrafts drafts: null
    property bool dark: Appearance.dashboardDark

    // The drafts, filled from the model each time the form is made.
    property string githubRepository: delivery.state.deliveryGitHubRepository
    property string gitlabHost: delivery.state.deliveryGitLabHost
    property string jiraEmail: delivery.state.deliveryJiraEmail
    readonly property bool gitlabHostValid: IntegrationsTexts.gitLabHostValid(gitlabHost)

    function shows(provider: string): bool {
        return form.only.length === 0 || form.only === provider
    }

    spacing: 10

    // "Done" keeps a typed repository as "Save repository" would: only one it would take.
    Connections {
        target: form.drafts
        function onCommitting() {
            if (form.githubRepository !== form.delivery.state.deliveryGitHubRepository
                    && IntegrationsTexts.repositorySavable(form.githubRepository))
                form.delivery.saveDeliveryGitHubRepository(form.githubRepository)
        }
    }

    Component.onCompleted: {
        // Drafts, not bindings: typing is not overwritten by a model change while the form shows.
        githubRepository = delivery.state.deliveryGitHubRepository
        gitlabHost = delivery.state.deliveryGitLabHost
        jiraEmail = delivery.state.deliveryJiraEmail
    }

    SettingsGroupLabel {
        objectName: "deliveryHeader"
        title: IntegrationsTexts.deliveryHeader(form.only)
        dark: form.dark
    }

    // GitHub.
    TokenRow {
        id: githubRow
        objectName: "githubToken"
        property bool touched: false
        visible: form.shows("github")
        title: "GitHub token"
        configured: form.delivery.state.deliveryGitHubTokenSaved
        status: form.delivery.state.deliveryGitHubCheck
        dark: form.dark
        Layout.fillWidth: true
        onTextChanged: touched = true
        onSave: {
            form.delivery.saveDeliveryGitHubToken(text, touched)
            text = ""
            touched = false
        }
        onRemoveRequested: {
            form.delivery.saveDeliveryGitHubToken("", true)
            touched = false
        }
    }
    RowLayout {
        visible: form.shows("github")
        Layout.fillWidth: true

        TextField {
            objectName: "repositoryField"
            text: form.githubRepository
            placeholderText: qsTr("owner/repository")
            Accessible.name: qsTr("GitHub Actions repository")
            font: DashboardFonts.body
            Layout.fillWidth: true
            onTextEdited: form.githubRepository = text
        }
        DashboardButton {
            objectName: "saveRepositoryButton"
            text: qsTr("Save repository")
            enabled: IntegrationsTexts.repositorySavable(form.githubRepository)
            dark: form.dark
            onClicked: form.delivery.saveDeliveryGitHubRepository(form.githubRepository)
        }
    }
    SettingsCaption {
        objectName: "repositoryCaption"
        visible: form.shows("github")
        text: IntegrationsTexts.repositoryCaption(form.githubRepository)
        dark: form.dark
    }

    // GitLab.
    TextField {
        objectName: "gitlabHostField"
        visible: form.shows("gitlab")
        text: form.gitlabHost
        placeholderText: "gitlab.example.com"
        Accessible.name: qsTr("GitLab host")
        font: DashboardFonts.body
        Layout.fillWidth: true
        onTextEdited: form.gitlabHost = text
    }
    SettingsCaption {
        objectName: "gitlabHostCaption"
        visible: form.shows("gitlab")
        text: IntegrationsTexts.gitLabHostCaption(form.gitlabHost)
        color: form.gitlabHostValid ? DashboardSurfaceStyle.textColor(form.dark, 1) : Appearance.systemColor("orange", form.dark)
        dark: form.dark
    }
    TokenRow {
        id: gitlabRow
        objectName: "gitlabToken"
        property bool touched: false
        visible: form.shows("gitlab")
        // Nothing of GitLab is saved or cleared until the host is valid.
        enabled: form.gitlabHostValid
        title: "GitLab token"
        configured: form.delivery.state.deliveryGitLabTokenSaved
        status: form.delivery.state.deliveryGitLabCheck
        dark: form.dark
        Layout.fillWidth: true
        onTextChanged: touched = true
        onSave: {
            form.delivery.setDeliveryGitLabConnection(form.gitlabHost, text, touched)
            text = ""
            touched = false
        }
        onRemoveRequested: {
            form.delivery.setDeliveryGitLabConnection(form.delivery.state.deliveryGitLabHost, "", true)
            touched = false
        }
    }
    ContextLoader {
        active: form.shows("gitlab")
        visible: active
        Layout.fillWidth: true
        sourceComponent: GitLabProjectPicker {
            delivery: form.delivery
            dark: form.dark
        }
    }

    // Jira.
    TextField {
        objectName: "jiraEmailField"
        visible: form.shows("jira")
        text: form.jiraEmail
        placeholderText: qsTr("Jira email")
        Accessible.name: qsTr("Jira email")
        font: DashboardFonts.body
        Layout.fillWidth: true
        onTextEdited: form.jiraEmail = text
    }
    TokenRow {
        id: jiraRow
        objectName: "jiraToken"
        property bool touched: false
        visible: form.shows("jira")
        title: "Jira API token"
        configured: form.delivery.state.deliveryJiraTokenSaved
        status: form.delivery.state.deliveryJiraCheck
        dark: form.dark
        Layout.fillWidth: true
        onTextChanged: touched = true
        onSave: {
            form.delivery.setDeliveryJiraCredentials(form.jiraEmail, text, touched)
            text = ""
            touched = false
            form.jiraEmail = ""
        }
        onRemoveRequested: {
            form.delivery.setDeliveryJiraCredentials(form.delivery.state.deliveryJiraEmail, "", true)
            touched = false
        }
    }

    SettingsCaption {
        objectName: "deliveryFootnote"
        text: IntegrationsTexts.deliveryFootnote()
        dark: form.dark
    }
}
