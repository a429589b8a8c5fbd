import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// Where the adhan audio stands: downloading (with "Cancel"), saved (with "Remove"), or not
// downloaded; under it the download's progress, and once it is over its last message.
ColumnLayout {
    id: voice

    required property PrayerFeature prayer
    required property PrayerSettingsModel settings
    property bool dark: Appearance.dashboardDark
    readonly property bool downloading: settings.voice === PrayerSettingsModel.Downloading
    readonly property bool saved: settings.voice === PrayerSettingsModel.Saved
    readonly property color accent: Appearance.deckAccent(dark)
    readonly property color secondary: DashboardSurfaceStyle.textColor(dark, 1)

    spacing: 6

    RowLayout {
        objectName: "voiceRow"
        spacing: 8
        Layout.fillWidth: true

        Symbol {
            objectName: "voiceSymbol"
            name: voice.downloading ? "arrow.down.circle.fill" : voice.saved ? "checkmark.circle.fill" : "arrow.down.circle"
            size: 16
            color: voice.downloading ? voice.accent : voice.saved ? Appearance.systemColor("green", voice.dark) : voice.secondary
            Layout.alignment: Qt.AlignVCenter
        }
        ColumnLayout {
            spacing: 1
            Layout.fillWidth: true

            Text {
                objectName: "voiceTitle"
                text: voice.settings.voiceTitle
                textFormat: Text.PlainText
                font: DashboardFonts.callout
                color: DashboardSurfaceStyle.textColor(voice.dark, 0)
                Layout.fillWidth: true
            }
            Text {
                objectName: "voiceDetail"
                visible: text.length > 0
                text: voice.settings.voiceDetail
                textFormat: Text.PlainText
                font: DashboardFonts.caption
                color: voice.secondary
                Layout.fillWidth: true
            }
        }
        EditorButton {
            objectName: "cancelDownload"
            visible: voice.downloading
            text: qsTr("Cancel")
            dark: voice.dark
            onClicked: voice.prayer.cancelAdhanDownload()
        }
        EditorButton {
            objectName: "removeAudio"
            visible: voice.saved
            text: qsTr("Remove")
            symbol: "trash"
            iconOnly: true
            tip: qsTr("Remove downloaded audio")
            dark: voice.dark
            onClicked: voice.prayer.deleteAdhanAudio()
        }
        Text {
            objectName: "selectHint"
            visible: voice.settings.voice === PrayerSettingsModel.Missing
            text: qsTr("Select a recording to download it automatically.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignRight
            font: DashboardFonts.caption
            color: voice.secondary
            Layout.maximumWidth: 170
        }
    }
    ProgressBar {
        objectName: "downloadProgress"
        visible: voice.settings.hasDownloadProgress
        from: 0
        to: 1
        value: voice.settings.downloadProgress
        palette.highlight: voice.accent
        palette.dark: voice.accent
        Layout.fillWidth: true
    }
    BusyIndicator {
        objectName: "downloadSpinner"
        visible: !voice.settings.hasDownloadProgress && voice.downloading
        running: visible
        implicitWidth: 18
        implicitHeight: 18
    }
    Text {
        objectName: "downloadMessage"
        visible: voice.settings.hasDownloadMessage && !voice.downloading
        text: voice.settings.downloadMessage
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.caption
        color: voice.prayer.state.adhanDownloadFailed ? Appearance.systemColor("orange", voice.dark) : voice.secondary
        Layout.fillWidth: true
    }
}
