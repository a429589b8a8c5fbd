import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The section of the App Store, Google Play, AppGallery and Firebase summary modules, told
// apart by their module (`provider`): what the card shows, how many accounts there are and
// which one the card follows, the tracked app, the last refresh's sentence, a refresh, and
// the way to the Integrations page, where accounts are managed.
ColumnLayout {
    id: section

    required property StoresFeature stores
    required property ModuleEditorDrafts drafts
    /// "appstore", "googlePlay", "huaweiAppGallery" or "firebaseDistribution".
    required property string provider
    property bool dark: Appearance.dashboardDark

    readonly property StoreEditorFigures figures: StoreEditorFigures {
        editor: section.stores.state
        module: section.provider
    }

    spacing: 10

    UtilityEditorNote {
        objectName: "description"
        text: section.figures.description
        dark: section.dark
    }
    EditorGroupBox {
        objectName: "accountsBox"
        dark: section.dark
        Layout.fillWidth: true

        EditorValueRow {
            objectName: "countRow"
            label: section.figures.countLabel
            value: section.figures.countText
            dark: section.dark
            Layout.fillWidth: true
        }
        EditorValueRow {
            objectName: "selectedRow"
            label: section.figures.selectedLabel
            value: section.figures.selectedName
            dark: section.dark
            Layout.fillWidth: true
        }
        UtilityEditorPicker {
            objectName: "trackedAppPicker"
            visible: section.figures.appValues.length > 0
            label: qsTr("Tracked app")
            // The linter reads the figures' text lists as another list type.
            // qmllint disable
            values: section.figures.appValues
            titles: section.figures.appTitles
            // qmllint enable
            selection: section.figures.chosenApp
            dark: section.dark
            Layout.fillWidth: true
            onPicked: value => section.stores.selectStoreApp(section.figures.store, value)
        }
        EditorValueRow {
            objectName: "statusRow"
            label: qsTr("Status")
            value: section.figures.status
            dark: section.dark
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 8

            EditorButton {
                objectName: "refreshButton"
                text: section.figures.refreshTitle
                symbol: "arrow.clockwise"
                enabled: section.figures.refreshEnabled
                dark: section.dark
                onClicked: section.stores.refreshStoreModule(section.provider)
            }
            EditorButton {
                objectName: "manageButton"
                text: section.figures.manageTitle
                symbol: "person.2"
                dark: section.dark
                onClicked: section.stores.openDashboardPage("Integrations")
            }
        }
    }
}
