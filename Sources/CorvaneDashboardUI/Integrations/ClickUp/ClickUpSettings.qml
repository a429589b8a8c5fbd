pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The ClickUp form: the API token with its check; once connected, the task source (a saved
// view or everything assigned, with the workspace filter), the open-task summary with its
// refresh, and the parts of the notch card. The token field is never filled from the stored
// token; Copy with an empty field asks the model to copy the stored one.
ColumnLayout {
    id: settings

    required property ClickUpFeature clickUp
    /// Whether the ClickUp module is on, for the hint to add it.
    // Whether the ClickUp module is on; none hides the hint to switch it on.
    required property ModuleCatalogueFeature catalogue
    readonly property ClickUpState clickUpState: clickUp.state
    property bool dark: Appearance.dashboardDark
    readonly property IntegrationsFigures figures: IntegrationsFigures { catalogue: settings.catalogue ? settings.catalogue.state : null; clickUpState: settings.clickUpState }
    readonly property bool connected: clickUpState.clickUpTokenSaved

    spacing: 8

    SettingsCaption {
        objectName: "clickUpIntro"
        text: qsTr("Read-only access to the open tasks assigned to you. The token is stored in your system keyring and never leaves this computer except to call ClickUp's API directly.")
        dark: settings.dark
    }
    TokenRow {
        objectName: "clickUpToken"
        title: "ClickUp API token"
        configured: settings.connected
        status: settings.clickUpState.clickUpCheck
        hasStored: settings.connected
        dark: settings.dark
        Layout.fillWidth: true
        onCopyStoredRequested: settings.clickUp.copyClickUpToken()
        onSave: {
            settings.clickUp.saveClickUpToken(text)
            text = ""
        }
        onRemoveRequested: settings.clickUp.saveClickUpToken("")
    }
    SettingsCaption {
        text: qsTr("Create one under ClickUp \u2192 Settings \u2192 Apps \u2192 API Token.")
        dark: settings.dark
    }

    ColumnLayout {
        objectName: "connectedRows"
        visible: settings.connected
        spacing: 8
        Layout.fillWidth: true

        IntegrationsNote {
            objectName: "moduleHint"
            visible: settings.figures.showsModuleHint
            symbol: "rectangle.badge.plus"
            text: qsTr("Add ClickUp in Studio \u2192 Edit to see it in the notch.")
            dark: settings.dark
            Layout.fillWidth: true
        }
        IntegrationsNote {
            objectName: "clickUpError"
            visible: settings.clickUpState.hasClickUpError
            text: settings.clickUpState.clickUpError
            dark: settings.dark
            Layout.fillWidth: true
        }
        SettingsGroupLabel {
            title: qsTr("Task source")
            dark: settings.dark
        }
        TokenRow {
            objectName: "viewRow"
            title: qsTr("ClickUp view URL (optional)")
            configured: settings.figures.scoped
            dark: settings.dark
            Layout.fillWidth: true
            onSave: {
                settings.clickUp.saveClickUpViewID(text)
                text = ""
            }
        }
        IntegrationsValueRow {
            objectName: "scopeRow"
            visible: settings.figures.scoped
            label: qsTr("Scoped to")
            value: settings.figures.scopeLabel
            dark: settings.dark
            Layout.fillWidth: true
        }
        DashboardButton {
            objectName: "clearScopeButton"
            visible: settings.figures.scoped
            text: qsTr("Show everything assigned to me instead")
            accent: Appearance.systemColor("red", settings.dark)
            dark: settings.dark
            onClicked: settings.clickUp.saveClickUpViewID("")
        }
        SettingsCaption {
            objectName: "scopeHint"
            visible: !settings.figures.scoped
            text: qsTr("Paste a View's URL (List, Board, Table\u2026) to scope the card to it instead of everything assigned to you.")
            dark: settings.dark
        }
        RowLayout {
            objectName: "workspacePicker"
            visible: settings.figures.workspaceMode === IntegrationsFigures.WorkspacePicker
            spacing: 12
            Layout.fillWidth: true

            SettingsRowLabel {
                text: qsTr("Workspace")
                dark: settings.dark
                Layout.fillWidth: true
            }
            ComboBox {
                id: workspaces
                objectName: "workspaceCombo"
                model: settings.figures.workspaceOptions
                textRole: "label"
                valueRole: "value"
                currentIndex: indexOfValue(settings.clickUpState.clickUpWorkspaceFilter)
                Accessible.name: qsTr("Workspace")
                onActivated: settings.clickUp.setClickUpWorkspaceFilter(currentValue)
            }
        }
        IntegrationsValueRow {
            objectName: "workspaceRow"
            visible: settings.figures.workspaceMode === IntegrationsFigures.SingleWorkspace
            label: qsTr("Workspaces")
            value: settings.figures.workspaceNames
            dark: settings.dark
            Layout.fillWidth: true
        }
        IntegrationsValueRow {
            objectName: "openTasksRow"
            label: qsTr("Open tasks")
            value: settings.figures.openTasksText
            valueColor: settings.figures.openTasksTone === IntegrationsFigures.OverdueTasks ? Appearance.systemColor("red", settings.dark)
                      : settings.figures.openTasksTone === IntegrationsFigures.TasksDueToday ? Appearance.systemColor("orange", settings.dark)
                      : DashboardSurfaceStyle.textColor(settings.dark, 0)
            dark: settings.dark
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 8

            DashboardButton {
                objectName: "refreshNowButton"
                text: qsTr("Refresh now")
                symbol: "arrow.clockwise"
                enabled: !settings.clickUpState.clickUpSyncing
                dark: settings.dark
                onClicked: settings.clickUp.refreshClickUp()
            }
            BusyIndicator {
                objectName: "syncingIndicator"
                visible: settings.clickUpState.clickUpSyncing
                running: visible
                implicitWidth: 18
                implicitHeight: 18
            }
            SettingsCaption {
                objectName: "updatedText"
                visible: text.length > 0
                text: settings.figures.updatedText
                dark: settings.dark
                Layout.fillWidth: false
            }
        }
        SettingsGroupLabel {
            title: qsTr("Card contents")
            dark: settings.dark
        }
        SettingsCaption {
            text: qsTr("Choose what shows on the notch card.")
            dark: settings.dark
        }
        Repeater {
            model: settings.figures.elements

            SettingsToggleRow {
                required property clickUpCardElementRow modelData
                objectName: "element_" + modelData.element
                label: modelData.title
                checked: modelData.on
                dark: settings.dark
                Layout.fillWidth: true
                onToggled: on => settings.clickUp.setClickUpElementVisible(modelData.element, on)
            }
        }
    }
}
