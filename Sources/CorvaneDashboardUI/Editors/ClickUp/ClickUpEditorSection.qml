import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The ClickUp module's section: the same ClickUp settings as the Integrations page's card.
ColumnLayout {
    id: section

    required property ClickUpFeature clickUp
    required property ModuleCatalogueFeature moduleCatalogue
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    ClickUpSettings {
        objectName: "clickUpSettings"
        clickUp: section.clickUp
        catalogue: section.moduleCatalogue
        dark: section.dark
        Layout.fillWidth: true
    }
}
