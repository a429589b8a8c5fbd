import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Core
import Corvane.DashboardUI

// The Studio page: the switch between its layout, appearance and behaviour sub-pages, which
// the Dashboard remembers across page changes, and the chosen sub-page below it: the deck
// layout editor, the appearance sections, or the behaviour section.
DashboardPage {
    id: studio

    required property DashboardNavigation navigation
    required property FeatureStates features
    // Whether the motion preview shows expanded; kept while the sub-pages change, not stored.
    property bool previewExpanded: false

    eyebrow: "STUDIO"
    title: qsTr("Shape your notch.")
    subtitle: navigation.studioSubtitle(navigation.studioSection)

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

    Loader {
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

        DeckSection {
            objectName: "layoutSection"
            dark: studio.dark

            LayoutEditorView {
                studioLayout: studio.features.studioLayout
                dark: studio.dark
                Layout.fillWidth: true
            }
        }
    }
    Component {
        id: appearancePage

        AppearancePage {
            appearance: studio.features.studioAppearance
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
                behavior: studio.features.studioBehavior
                lockScreen: studio.features.lockScreen
                dark: studio.dark
                Layout.fillWidth: true
            }
        }
    }
}
