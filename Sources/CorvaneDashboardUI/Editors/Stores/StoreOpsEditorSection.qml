pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The section of the store reviews, release control, vitals and team access modules, told
// apart by their module (`provider`): what the module does, the app each store feeds it (not
// for team access, which chooses its own teams), the AppGallery countries of the reviews and
// the Play developer account ID of team access, the module's status and a refresh.
ColumnLayout {
    id: section

    required property StoresFeature stores
    required property ModuleEditorDrafts drafts
    /// "storeReviews", "releaseControl", "storeVitals" or "storeAccess".
    required property string provider
    property bool dark: Appearance.dashboardDark

    readonly property StoreEditorFigures figures: StoreEditorFigures {
        editor: section.stores.state
        module: section.provider
    }

    // The two fields keep a draft; the model sees it on Return and when the section goes.
    property string countriesDraft
    property string developerIDDraft

    function commitCountries() {
        if (!section.figures.showsReviewCountries)
            return
        stores.appGallery.setReviewCountries(countriesDraft)
        countriesDraft = stores.appGallery.reviewCountries()
    }
    function commitDeveloperID() {
        if (!section.figures.showsTeamAccess)
            return
        stores.access.setPlayDeveloperID(developerIDDraft)
        developerIDDraft = figures.playDeveloperID
    }

    spacing: 10

    Component.onCompleted: {
        countriesDraft = stores.appGallery.reviewCountries()
        developerIDDraft = figures.playDeveloperID
    }
    Component.onDestruction: {
        commitCountries()
        commitDeveloperID()
    }

    UtilityEditorNote {
        objectName: "description"
        text: section.figures.description
        dark: section.dark
    }
    EditorGroupBox {
        objectName: "sourcesBox"
        visible: section.figures.showsSources
        dark: section.dark
        Layout.fillWidth: true

        Repeater {
            model: section.figures.sourceLabels

            EditorValueRow {
                required property string modelData
                required property int index
                objectName: "source_" + modelData
                label: modelData
                value: section.figures.sourceValues[index]
                dark: section.dark
                Layout.fillWidth: true
            }
        }
        EditorButton {
            objectName: "manageButton"
            text: qsTr("Manage teams")
            symbol: "person.2"
            dark: section.dark
            onClicked: section.stores.openDashboardPage("Integrations")
        }
    }
    EditorGroupBox {
        objectName: "settingsBox"
        dark: section.dark
        Layout.fillWidth: true

        // The reviews' AppGallery countries.
        RowLayout {
            visible: section.figures.showsReviewCountries
            spacing: 12
            Layout.fillWidth: true

            Text {
                text: qsTr("AppGallery countries")
                textFormat: Text.PlainText
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
            }
            TextField {
                objectName: "countriesField"
                text: section.countriesDraft
                placeholderText: "MY,SG"
                Accessible.name: qsTr("AppGallery countries")
                font: DashboardFonts.body
                Layout.fillWidth: true
                onTextEdited: section.countriesDraft = text
                onAccepted: section.commitCountries()
            }
        }
        SettingsCaption {
            visible: section.figures.showsReviewCountries
            text: qsTr("AppGallery only returns reviews for the countries you list, all from one data site. Use 2-letter codes, like MY,SG. Leave it empty to skip AppGallery.")
            dark: section.dark
            Layout.fillWidth: true
        }

        // Team access: its own teams and the Play developer account.
        UtilityEditorPicker {
            objectName: "ascAccessPicker"
            visible: section.figures.showsTeamAccess
            label: qsTr("App Store team")
            // The linter reads the figures' text lists as another list type.
            // qmllint disable
            values: section.figures.ascAccessValues
            titles: section.figures.ascAccessTitles
            // qmllint enable
            selection: section.figures.ascAccessChosen
            dark: section.dark
            Layout.fillWidth: true
            onPicked: value => section.stores.access.chooseAccessAccount("asc", value)
        }
        UtilityEditorPicker {
            objectName: "gpAccessPicker"
            visible: section.figures.showsTeamAccess
            label: qsTr("Play Console team")
            // The linter reads the figures' text lists as another list type.
            // qmllint disable
            values: section.figures.gpAccessValues
            titles: section.figures.gpAccessTitles
            // qmllint enable
            selection: section.figures.gpAccessChosen
            dark: section.dark
            Layout.fillWidth: true
            onPicked: value => section.stores.access.chooseAccessAccount("gp", value)
        }
        RowLayout {
            visible: section.figures.showsTeamAccess
            spacing: 12
            Layout.fillWidth: true

            Text {
                text: qsTr("Play developer account ID")
                textFormat: Text.PlainText
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
            }
            TextField {
                objectName: "developerIDField"
                text: section.developerIDDraft
                placeholderText: "1234567890123456789"
                Accessible.name: qsTr("Play developer account ID")
                font: DashboardFonts.body
                Layout.fillWidth: true
                onTextEdited: section.developerIDDraft = text
                onAccepted: section.commitDeveloperID()
            }
        }
        SettingsCaption {
            visible: section.figures.showsTeamAccess
            text: qsTr("The number after /developers/ in your Play Console address.")
            dark: section.dark
            Layout.fillWidth: true
        }

        EditorValueRow {
            objectName: "statusRow"
            label: qsTr("Status")
            value: section.figures.status
            dark: section.dark
            Layout.fillWidth: true
        }
        EditorButton {
            objectName: "refreshButton"
            text: section.figures.refreshTitle
            symbol: "arrow.clockwise"
            enabled: section.figures.refreshEnabled
            dark: section.dark
            onClicked: section.stores.refreshStoreModule(section.provider)
        }
    }
}
