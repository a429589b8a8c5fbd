import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI
import Corvane.Features

// The voice memo band's section: how many memos there are, recording, reading the folder
// again, and the microphone settings.
ColumnLayout {
    id: section

    required property VoiceMemoFeature voiceMemo
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property bool recording: voiceMemo.state.isRecordingAudio

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Voice memos recorded on this computer and saved to ~/Music/Corvane Recordings. Nothing is uploaded.")
        dark: section.dark
    }
    EditorValueRow {
        objectName: "memos"
        label: qsTr("Memos")
        value: String(section.voiceMemo.state.audioRecordings.length)
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "recordButton"
        text: section.recording ? qsTr("Stop recording") : qsTr("Start recording")
        symbol: section.recording ? "stop.fill" : "mic.fill"
        dark: section.dark
        onClicked: section.voiceMemo.toggleAudioRecording()
    }
    EditorButton {
        objectName: "refreshList"
        text: qsTr("Refresh list")
        symbol: "arrow.clockwise"
        enabled: !section.recording
        dark: section.dark
        onClicked: section.voiceMemo.refreshAudioRecordings()
    }
    EditorButton {
        objectName: "microphoneSettings"
        text: qsTr("Microphone settings")
        symbol: "hand.raised"
        dark: section.dark
        onClicked: section.voiceMemo.openPrivacySettings("Privacy_Microphone")
    }
}
