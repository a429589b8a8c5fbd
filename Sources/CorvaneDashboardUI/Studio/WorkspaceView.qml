pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.DashboardUI
import Corvane.SharedUI

// The Studio page: the switch between its layout, appearance and behaviour sub-pages, which
// the Dashboard remembers across page changes, and the chosen sub-page below it: the notch's
// geometry with its live preview and the deck layout editor, the appearance sections, or the
// behaviour section. "Restore defaults" asks first, then resets the Studio's settings in the
// model; the sub-page shown stays.
DashboardPage {
    id: studio

    required property DashboardNavigation navigation
    required property FeatureRegistry features
    // Whether the motion preview shows expanded; kept while the sub-pages change, not stored.
    property bool previewExpanded: false
    // True while the restore confirmation is shown.
    property bool confirmsReset: false

    eyebrow: "STUDIO"
    title: qsTr("Shape your notch.")
    subtitle: navigation.studioSubtitle(navigation.studioSection)
    maximumContentWidth: 1000
    actions: [
        DashboardButton {
            objectName: "restoreDefaultsButton"
            text: qsTr("Restore defaults")
            symbol: "arrow.counterclockwise"
            dark: studio.dark
            onClicked: studio.confirmsReset = true
        }
    ]

    RowLayout {
        objectName: "subPageSwitch"
        spacing: 6

        Repeater {
            model: ["layout", "appearance", "behavior"]

            Button {
                required property string modelData

                objectName: "subPage_" + modelData
                text: studio.navigation.studioTitle(modelData)
                checkable: true
                checked: studio.navigation.studioSection === modelData
                onClicked: studio.navigation.studioSection = modelData
            }
        }
    }

    ContextLoader {
        objectName: "subPage"
        Layout.fillWidth: true
        sourceComponent: {
            switch (studio.navigation.studioSection) {
            case "appearance": return appearancePage
            case "behavior": return behaviorPage
            default: return layoutPage
            }
        }
    }

    Component {
        id: layoutPage

        NotchGeometryPage {
            objectName: "geometryPage"
            panelBehavior: studio.features.panelBehavior
            appearance: studio.features.notchAppearance
            panelPresentation: studio.features.panelPresentation
            deckLayout: studio.features.deckLayout
            catalogue: studio.features.moduleCatalogue
            lyrics: studio.features.lyrics
            links: studio.features.linkShortcuts ? studio.features.linkShortcuts.state : null
            media: studio.features.media ? studio.features.media.state : null
            dark: studio.dark
        }
    }
    Component {
        id: appearancePage

        AppearancePage {
            compactWave: studio.features.compactWave
            notchAppearance: studio.features.notchAppearance
            media: studio.features.media ? studio.features.media.state : null
            previewExpanded: studio.previewExpanded
            dark: studio.dark
            onPreviewExpandedChanged: studio.previewExpanded = previewExpanded
        }
    }
    Component {
        id: behaviorPage

        DeckSection {
            objectName: "behaviorSection"
            title: qsTr("Behavior")
            subtitle: qsTr("Choose how the notch responds and moves.")
            dark: studio.dark

            BehaviorPage {
                panelBehavior: studio.features.panelBehavior
                compactWave: studio.features.compactWave
                lockScreen: studio.features.lockScreen
                audioOutputs: studio.features.audioOutputs
                media: studio.features.media
                weather: studio.features.weather ? studio.features.weather.state : null
                systemStatus: studio.features.systemStatus ? studio.features.systemStatus.state : null
                calendar: studio.features.calendar ? studio.features.calendar.state : null
                prayer: studio.features.prayer
                location: studio.features.location
                lyrics: studio.features.lyrics
                dark: studio.dark
                Layout.fillWidth: true
            }
        }
    }

    Dialog {
        id: confirmation

        objectName: "restoreDefaultsConfirmation"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        width: 420
        visible: studio.confirmsReset
        title: qsTr("Restore Studio defaults?")
        onClosed: studio.confirmsReset = false

        contentItem: Text {
            text: qsTr("This resets notch geometry, behavior, compact wave, focus duration, display choice, and extension layout. Integrations and saved content stay untouched.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.body
        }
        footer: DialogButtonBox {
            DashboardButton {
                objectName: "confirmRestoreDefaults"
                text: qsTr("Restore defaults")
                accent: "#FF453A"
                prominent: true
                onClicked: {
                    studio.features.model.resetWorkspace()
                    confirmation.close()
                }
            }
            DashboardButton {
                objectName: "cancelRestoreDefaults"
                text: qsTr("Cancel")
                onClicked: confirmation.close()
            }
        }
    }
}
