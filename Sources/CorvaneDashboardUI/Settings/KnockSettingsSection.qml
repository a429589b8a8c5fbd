pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The knock gestures of the Settings page: the switch, the action of a single, double and
// triple knock, the sensitivity and the live test, or, without a motion sensor, why none of it
// is offered; then the sensor's status. Every change goes to the model's setters.
DeckSection {
    id: section

    required property KnockFeature knock
    readonly property alias figures: figures

    objectName: "knockSection"
    title: qsTr("Knock Actions")
    subtitle: qsTr("Tap or knock on your computer to trigger Corvane actions.")

    KnockSettingsFigures {
        id: figures
        knock: section.knock
    }

    // Whether the sensor exists is asked afresh each time the section is shown.
    Component.onCompleted: section.knock.refreshKnockHardwareAvailability()
    onVisibleChanged: {
        if (visible)
            section.knock.refreshKnockHardwareAvailability()
    }

    ColumnLayout {
        objectName: "unavailableContent"
        visible: !figures.hardwareAvailable
        spacing: 6
        Layout.fillWidth: true

        RowLayout {
            spacing: 6

            Symbol {
                name: "waveform.slash"
                size: DashboardFonts.headline.pixelSize
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
            }
            Text {
                text: qsTr("Knock Detection Unavailable")
                textFormat: Text.PlainText
                font: DashboardFonts.headline
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
            }
        }
        Text {
            text: qsTr("This computer does not expose the motion sensor required for Knock Actions.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.caption
            color: DashboardSurfaceStyle.textColor(section.dark, 1)
            Layout.fillWidth: true
        }
    }

    ColumnLayout {
        objectName: "enabledContent"
        visible: figures.hardwareAvailable
        spacing: 8
        Layout.fillWidth: true

        SettingsToggleRow {
            objectName: "knockToggle"
            label: qsTr("Enable Knock Detection")
            checked: figures.enabled
            dark: section.dark
            onToggled: on => figures.setEnabled(on)
            Layout.fillWidth: true
        }

        ColumnLayout {
            objectName: "knockDetails"
            visible: figures.enabled
            spacing: 8
            Layout.fillWidth: true

            SettingsDivider { dark: section.dark }
            Repeater {
                model: figures.gestureTitles

                KnockActionMenu {
                    required property int index
                    required property string modelData

                    objectName: "actionRow" + index
                    title: modelData
                    titles: figures.actionTitles
                    symbols: figures.actionSymbols
                    selectedIndex: figures.actionIndexes[index] ?? -1
                    dark: section.dark
                    onPicked: option => figures.chooseAction(index, option)
                    Layout.fillWidth: true
                }
            }
            SettingsDivider { dark: section.dark }
            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true

                Text {
                    text: qsTr("Sensitivity")
                    textFormat: Text.PlainText
                    font.family: DashboardFonts.subheadline.family
                    font.pixelSize: DashboardFonts.subheadline.pixelSize
                    font.bold: true
                    color: DashboardSurfaceStyle.textColor(section.dark, 0)
                }
                EditorSegments {
                    objectName: "sensitivityPicker"
                    options: figures.sensitivityTitles
                    selectedIndex: figures.sensitivityIndex
                    dark: section.dark
                    onPicked: index => figures.chooseSensitivity(index)
                }
            }
            SettingsDivider { dark: section.dark }
            KnockTestPanel {
                objectName: "testPanel"
                knock: section.knock
                dark: section.dark
                Layout.fillWidth: true
            }
        }
    }

    SettingsDivider { dark: section.dark }

    RowLayout {
        objectName: "hardwareStatus"
        spacing: 6
        Layout.fillWidth: true

        Text {
            text: qsTr("Hardware Status")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
            Layout.fillWidth: true
        }
        Symbol {
            name: figures.statusSymbol
            size: 13
            color: figures.hardwareAvailable ? "#30D158" : DashboardSurfaceStyle.textColor(section.dark, 1)
        }
        Text {
            objectName: "hardwareStatusText"
            text: figures.statusText
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: figures.hardwareAvailable ? "#30D158" : DashboardSurfaceStyle.textColor(section.dark, 1)
        }
    }
}
