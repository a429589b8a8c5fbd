pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The Studio's layout sub-page: the live preview and the summary of the main sizes, the
// hardware-fit presets, one section of sliders each for the compact view, the expanded view,
// the expanded corners and the shoulders, the display choice, and the deck layout editor.
// Every slider hands each whole-point step straight to the notch appearance feature's setter,
// so the live panel, the preview and the summary follow as it moves.
ColumnLayout {
    id: page

    // The display choice and the screens to choose from.
    required property PanelBehaviorFeature panelBehavior
    // The footprint, corners and shoulders the sliders show and set.
    required property NotchAppearanceFeature appearance
    // The panel the layout editor hands over to.
    required property PanelPresentationFeature panelPresentation
    // The modules the preview shows.
    required property ModuleCatalogueFeature catalogue
    // The deck's layout, which the preview draws and the layout editor changes.
    required property DeckLayoutFeature deckLayout
    // The lyric line of the preview's lyrics band.
    property LyricsFeature lyrics: null
    // The saved links the preview counts.
    property LinkShortcutsState links: null
    // The player the preview draws; none draws none playing.
    property MediaState media: null
    property bool dark: Appearance.dashboardDark

    spacing: 18

    NotchGeometryFigures {
        id: figures
        behavior: page.panelBehavior.state
        appearance: page.appearance
    }

    NotchPreview {
        objectName: "notchPreview"
        catalogue: page.catalogue
        look: page.appearance.state
        deck: page.deckLayout
        lyrics: page.lyrics
        links: page.links
        media: page.media
        dark: page.dark
        Layout.fillWidth: true
    }
    HardwareFitSummary {
        objectName: "hardwareFitSummary"
        appearance: page.appearance
        dark: page.dark
        Layout.fillWidth: true
    }

    DeckSection {
        objectName: "hardwareFitSection"
        title: qsTr("Hardware fit")
        subtitle: qsTr("Fine-tune the live notch in points.")
        dark: page.dark
        Layout.fillWidth: true

        HardwareFitPresets {
            objectName: "hardwareFitPresets"
            appearance: page.appearance
            dark: page.dark
            Layout.fillWidth: true
        }
        SettingsCaption {
            text: qsTr("The preview follows the hardware-safe top edge; changes apply immediately to the live notch.")
            dark: page.dark
        }
    }

    Repeater {
        model: figures.sections

        DeckSection {
            id: section

            required property notchGeometrySection modelData
            required property int index

            objectName: "geometrySection" + index
            title: modelData.title
            subtitle: modelData.subtitle
            dark: page.dark
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 12
                Layout.alignment: Qt.AlignHCenter

                Repeater {
                    model: section.modelData.rows

                    GeometrySliderRow {
                        required property notchGeometrySliderRow modelData

                        objectName: "row_" + modelData.key
                        title: modelData.title
                        accessibleName: modelData.accessibleName
                        from: modelData.from
                        to: modelData.to
                        value: figures.values[modelData.index] ?? modelData.from
                        readout: figures.measurement(value, modelData.isSigned)
                        accessibleValue: figures.accessibleValue(value)
                        dark: page.dark
                        onMoved: chosen => figures.write(modelData.key, chosen)
                    }
                }
            }
            SettingsCaption {
                objectName: "sectionCaption"
                visible: text.length > 0
                text: section.modelData.caption
                dark: page.dark
                Layout.fillWidth: true
            }
        }
    }

    DeckSection {
        objectName: "displaySection"
        title: qsTr("Display")
        subtitle: qsTr("Choose which screen shows the notch.")
        dark: page.dark
        Layout.fillWidth: true

        StudioChoiceRow {
            objectName: "displayChoice"
            title: qsTr("Display")
            selection: figures.displaySelection
            options: figures.displayOptions
            onPicked: value => page.panelBehavior.updateDisplay(figures.displayIndex(value))
        }
    }

    DeckSection {
        objectName: "layoutSection"
        dark: page.dark
        Layout.fillWidth: true

        LayoutEditorView {
            panelPresentation: page.panelPresentation
            deckLayout: page.deckLayout
            dark: page.dark
            Layout.fillWidth: true
        }
    }
}
