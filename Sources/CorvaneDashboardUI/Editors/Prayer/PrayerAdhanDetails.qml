pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// The adhan's controls while it is on: the prayers it sounds at, the recording and where its
// audio stands, and the volume and a sound file of the user's own.
ColumnLayout {
    id: details

    required property PrayerFeature prayer
    required property PrayerSettingsModel settings
    readonly property PrayerState prayerState: prayer.state
    property bool dark: Appearance.dashboardDark

    spacing: 8

    SettingsGroupLabel {
        title: "Prayers"
        dark: details.dark
    }
    Repeater {
        model: PrayerSettingsTexts.adhanPrayers()

        RowLayout {
            id: prayerRow

            required property string modelData

            objectName: "prayerSwitch" + modelData
            spacing: 8
            Layout.fillWidth: true

            Symbol {
                name: PrayerSettingsTexts.prayerSymbol(prayerRow.modelData)
                size: 13
                color: DashboardSurfaceStyle.textColor(details.dark, 1)
            }
            SettingsToggleRow {
                label: prayerRow.modelData
                checked: PrayerSettingsTexts.adhanOn(details.prayerState.adhanPrayerNames, prayerRow.modelData)
                dark: details.dark
                Layout.fillWidth: true
                onToggled: on => details.prayer.setAdhanPrayerEnabled(prayerRow.modelData, on)
            }
        }
    }

    SettingsGroupLabel {
        title: "Voice"
        dark: details.dark
    }
    PrayerSettingsPicker {
        objectName: "recordingPicker"
        label: qsTr("Adhan recording")
        titles: details.settings.recordingNames
        selectedIndex: details.settings.recordingIndex
        dark: details.dark
        Layout.fillWidth: true
        // "Choose…" stands for no recording: the model finds none and does nothing.
        onPicked: row => details.settings.selectRecording(row)
    }
    PrayerAdhanVoiceStatus {
        objectName: "voiceStatus"
        prayer: details.prayer
        settings: details.settings
        dark: details.dark
        Layout.fillWidth: true
    }

    SettingsGroupLabel {
        title: "Playback"
        dark: details.dark
    }
    RowLayout {
        objectName: "volumeRow"
        spacing: 10
        Layout.fillWidth: true

        SettingsRowLabel {
            text: qsTr("Volume")
            dark: details.dark
        }
        Slider {
            objectName: "volumeSlider"
            from: 0
            to: 1
            stepSize: 0.05
            snapMode: Slider.SnapAlways
            value: details.prayerState.adhanVolume
            Accessible.name: qsTr("Volume")
            Layout.fillWidth: true
            onMoved: details.prayer.updateAdhanVolume(value)
        }
        Text {
            objectName: "volumePercent"
            text: PrayerSettingsTexts.volumePercent(details.prayerState.adhanVolume)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(details.dark, 1)
            Layout.preferredWidth: 44
        }
    }
    RowLayout {
        objectName: "soundFileRow"
        spacing: 10
        Layout.fillWidth: true

        EditorButton {
            objectName: "chooseSound"
            text: qsTr("Choose adhan audio…")
            symbol: "waveform"
            dark: details.dark
            onClicked: details.prayer.chooseAdhanSound()
        }
        Text {
            objectName: "soundFileName"
            text: details.settings.soundFileLine
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            maximumLineCount: 1
            font: DashboardFonts.caption
            color: DashboardSurfaceStyle.textColor(details.dark, 1)
            Layout.fillWidth: true
        }
    }
}
