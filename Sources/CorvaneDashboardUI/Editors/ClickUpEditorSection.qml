import QtQuick
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The ClickUp module's section: the same ClickUp settings as the Integrations page's card.
ColumnLayout {
    id: section

    required property IntegrationsClickUpState integrationsClickUp
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    ClickUpSettings {
        objectName: "clickUpSettings"
        clickUp: section.integrationsClickUp
        dark: section.dark
        Layout.fillWidth: true
    }
}
