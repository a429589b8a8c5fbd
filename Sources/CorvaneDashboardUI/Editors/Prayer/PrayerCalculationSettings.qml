pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// "International calculation": a group, collapsed whenever it is made, holding the pickers of
// the calculation method, the Asr school and the high-latitude rule, what they do not
// override, and the sources. Each pick hands the model the whole calculation with only its
// own part changed.
ColumnLayout {
    id: calculation

    /// Holds the calculation and opens the sources' links.
    required property PrayerFeature prayer
    /// The pickers and the rows they show; a pick goes through it to the feature.
    required property PrayerSettingsModel settings
    property bool dark: Appearance.dashboardDark
    property bool expanded: false

    spacing: 8

    EditorButton {
        objectName: "calculationDisclosure"
        text: qsTr("International calculation")
        symbol: calculation.expanded ? "chevron.down" : "chevron.right"
        dark: calculation.dark
        onClicked: calculation.expanded = !calculation.expanded
    }
    ColumnLayout {
        objectName: "calculationContent"
        visible: calculation.expanded
        spacing: 8
        Layout.fillWidth: true

        Repeater {
            model: calculation.settings.calculationPickers

            PrayerSettingsPicker {
                required property prayerCalculationPicker modelData

                objectName: modelData.name + "Picker"
                label: modelData.label
                titles: modelData.titles
                selectedIndex: calculation.settings.calculationIndexes[modelData.part] ?? -1
                dark: calculation.dark
                Layout.fillWidth: true
                onPicked: row => calculation.settings.chooseCalculation(modelData.part, row)
            }
        }
        SettingsCaption {
            objectName: "calculationNote"
            text: PrayerSettingsTexts.calculationNote()
            dark: calculation.dark
        }
        Repeater {
            model: PrayerSettingsTexts.calculationLinkTitles()

            Text {
                id: link

                required property int index
                required property string modelData

                objectName: "calculationLink" + index
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.caption
                color: Appearance.deckAccent(calculation.dark)
                Layout.fillWidth: true

                TapHandler {
                    onTapped: calculation.prayer.openWebPage(PrayerSettingsTexts.calculationLinkAddresses()[link.index])
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
