pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.DashboardUI
import Corvane.SharedUI
import Corvane.Models

// The Extensions page: the installed modules in the user's order, each with its switch and
// actions, the counts over them, the status line of the last catalogue action and the
// catalogue of the modules not yet installed, by group. A module's settings open in a sheet; a
// request from elsewhere for a module's settings (a card, the search) opens it too, once.
DashboardPage {
    id: extensionsPage

    required property DashboardNavigation navigation
    /// The model's feature states; a page shown without a model gets free-standing ones.
    property FeatureRegistry features: navigation.features ?? ownFeatures
    readonly property FeatureRegistry ownFeatures: FeatureRegistry { }
    /// The module catalogue the page shows and edits; free-standing states have none.
    property ModuleCatalogueFeature catalogue: features.moduleCatalogue
    readonly property ExtensionsFigures figures: ExtensionsFigures {
        catalogue: extensionsPage.catalogue
        // Free-standing feature states have no football feature.
        football: extensionsPage.features.football ? extensionsPage.features.football.state : null
    }
    /// The module whose sheet is open; None while none is.
    property int editedModule: Module.None
    /// Which module's sheet to open next: the deck layout feature's; free-standing states have none.
    property DeckLayoutFeature deckLayout: features.deckLayout
    /// The sentence of the last workspace action: the Dashboard navigation feature's; free-standing
    /// states have none.
    property DashboardNavigationFeature dashboardNavigation: features.dashboardNavigation
    readonly property int pendingModule: deckLayout !== null ? deckLayout.pendingModuleEditor : Module.None
    readonly property alias editorSheet: sheetLoader.item

    function openEditor(module: int): void {
        // A sheet is made anew for each module, so its drafts start empty.
        editedModule = Module.None
        editedModule = module
    }
    function takePendingEditor() {
        const module = pendingModule
        if (module === Module.None)
            return
        deckLayout.clearPendingModuleEditor()
        openEditor(module)
    }

    // Taken once the change is told everywhere, as taking it changes it again.
    onPendingModuleChanged: takeLater.restart()
    Component.onCompleted: takeLater.restart()

    Timer {
        id: takeLater
        interval: 0
        onTriggered: extensionsPage.takePendingEditor()
    }

    eyebrow: "CUSTOMIZE"
    title: qsTr("Extensions")
    subtitle: qsTr("Choose which extensions earn space and arrange them in a predictable order.")
    maximumContentWidth: 1000

    DeckSection {
        objectName: "installedSection"
        title: qsTr("Installed extensions")
        subtitle: qsTr("Show, configure, or reorder what appears in the expanded notch.")
        dark: extensionsPage.dark
        Layout.fillWidth: true

        ExtensionSummaryStrip {
            objectName: "summaryStrip"
            figures: extensionsPage.figures
            dark: extensionsPage.dark
            Layout.fillWidth: true
        }
        Grid {
            id: installedGrid

            readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

            objectName: "installedGrid"
            columns: extensionsPage.figures.columns(width, 230)
            columnSpacing: 12
            rowSpacing: 12
            // The page decides the width; the cells follow it, not the other way round.
            Layout.preferredWidth: 1
            Layout.fillWidth: true

            Repeater {
                model: extensionsPage.figures.installedRows

                ModuleSettingsRow {
                    required property installedModuleRow modelData
                    objectName: "row-" + ModuleNames.raw(modelData.module)
                    width: installedGrid.cellWidth
                    entry: modelData
                    catalogue: extensionsPage.catalogue
                    dark: extensionsPage.dark
                    onEdit: extensionsPage.openEditor(modelData.module)
                }
            }
        }
    }

    StatusMessage {
        objectName: "workspaceStatus"
        visible: extensionsPage.dashboardNavigation !== null
                 && extensionsPage.dashboardNavigation.state.hasWorkspaceMessage
        message: extensionsPage.dashboardNavigation !== null
                 ? extensionsPage.dashboardNavigation.state.workspaceMessage : ""
        symbol: "info.circle.fill"
        dark: extensionsPage.dark
        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4
    }

    DeckSection {
        objectName: "catalogueSection"
        title: qsTr("Discover extensions")
        subtitle: qsTr("Add built-in, privacy-conscious utilities to your notch.")
        dark: extensionsPage.dark
        Layout.fillWidth: true

        ExtensionCatalogueEmpty {
            objectName: "catalogueEmpty"
            visible: extensionsPage.figures.allInstalled
            dark: extensionsPage.dark
            Layout.fillWidth: true
        }
        Repeater {
            model: extensionsPage.figures.catalogueGroups

            ExtensionCatalogueGroup {
                required property catalogueModuleGroup modelData
                objectName: "group-" + modelData.title
                entry: modelData
                figures: extensionsPage.figures
                dark: extensionsPage.dark
                Layout.fillWidth: true
                onInstall: module => extensionsPage.catalogue.installModule(module)
            }
        }
    }

    Popup {
        id: sheetPopup

        parent: Overlay.overlay
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.max(20, Math.round((parent.height - height) / 2)) : 0
        modal: true
        // Escape reaches the sheet only when it holds the focus, wherever the focus was before.
        focus: true
        padding: 0
        visible: extensionsPage.editedModule !== Module.None
        closePolicy: Popup.CloseOnEscape
        background: null
        onClosed: extensionsPage.editedModule = Module.None

        // The sheet's loader is named so the page can hand it the edited module.
        // qmllint disable deferred-property-id
        contentItem: ContextLoader {
            id: sheetLoader

            active: extensionsPage.editedModule !== Module.None
            focus: true
            sourceComponent: ModuleEditorSheet {
                module: extensionsPage.editedModule
                features: extensionsPage.features
                // Above and below, the 20 points the popup keeps from the window's edges.
                maximumHeight: sheetPopup.parent ? sheetPopup.parent.height - 40 : Infinity
                onDone: sheetPopup.close()
            }
        }
    }
}
