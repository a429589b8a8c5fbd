import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Core
import Corvane.DashboardUI

// The Extensions page: its header over the installed modules, each opening its settings sheet,
// and the status line of the workspace's actions. A request from elsewhere for a module's
// settings (a card, the search) opens the sheet too, once.
DashboardPage {
    id: extensions

    required property DashboardNavigation navigation
    /// The model's feature states; a page shown without a model gets free-standing ones.
    property FeatureStates features: navigation.features ?? ownFeatures
    readonly property FeatureStates ownFeatures: FeatureStates { }
    /// The module whose sheet is open, by raw value; empty while none is.
    property string editedModule
    readonly property string pendingModule: features.moduleEditor.pendingModuleEditor ?? ""
    readonly property alias editorSheet: sheetLoader.item

    function openEditor(module) {
        // A sheet is made anew for each module, so its drafts start empty.
        editedModule = ""
        editedModule = module
    }
    function takePendingEditor() {
        const module = pendingModule
        if (module === "")
            return
        features.moduleEditor.pendingModuleEditor = undefined
        openEditor(module)
    }

    // Taken once the change is told everywhere, as taking it changes it again.
    // qmllint disable use-proper-function
    onPendingModuleChanged: Qt.callLater(takePendingEditor)
    Component.onCompleted: Qt.callLater(takePendingEditor)
    // qmllint enable use-proper-function

    eyebrow: "CUSTOMIZE"
    title: qsTr("Extensions")
    subtitle: qsTr("Choose which extensions earn space and arrange them in a predictable order.")

    DeckSection {
        title: qsTr("Installed")
        Layout.fillWidth: true

        StatusMessage {
            objectName: "workspaceStatus"
            visible: extensions.features.moduleEditor.workspaceMessage !== undefined
            message: extensions.features.moduleEditor.workspaceMessage ?? ""
            symbol: "info.circle"
            Layout.fillWidth: true
        }
        Flow {
            spacing: 6
            Layout.fillWidth: true

            Repeater {
                model: extensions.navigation.installedModules

                DashboardButton {
                    id: editButton

                    required property string modelData

                    objectName: "edit-" + modelData
                    text: ModuleEditorSections.title(modelData)
                    symbol: ModuleEditorSections.symbol(modelData)
                    tip: qsTr("Edit settings")
                    onClicked: extensions.openEditor(editButton.modelData)
                }
            }
        }
    }

    Popup {
        id: sheetPopup

        parent: Overlay.overlay
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.max(20, Math.round((parent.height - height) / 2)) : 0
        modal: true
        padding: 0
        visible: extensions.editedModule !== ""
        closePolicy: Popup.CloseOnEscape
        background: null
        onClosed: extensions.editedModule = ""

        // The sheet's loader is named so the page can hand it the edited module.
        // qmllint disable deferred-property-id
        contentItem: Loader {
            id: sheetLoader

            active: extensions.editedModule !== ""
            focus: true
            sourceComponent: ModuleEditorSheet {
                module: extensions.editedModule
                features: extensions.features
                onDone: sheetPopup.close()
            }
        }
    }
}
