import QtQuick
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The voice memo band's section: how many memos there are, recording, reading the folder
// again, and the microphone settings.
ColumnLayout {
    id: section

    required property ToolBandEditorState toolBandEditor
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property bool recording: toolBandEditor.isRecordingAudio

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Voice memos recorded on this computer and saved to ~/Music/Corvane Recordings. Nothing is uploaded.")
        dark: section.dark
    }
    EditorValueRow {
        objectName: "memos"
        label: qsTr("Memos")
        value: {
            section.toolBandEditor.audioRecordings
            return String(ToolBandEditorTexts.memoCount(section.toolBandEditor))
        }
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "recordButton"
        text: section.recording ? qsTr("Stop recording") : qsTr("Start recording")
        symbol: section.recording ? "stop.fill" : "mic.fill"
        dark: section.dark
        onClicked: section.toolBandEditor.toggleAudioRecording()
    }
    EditorButton {
        objectName: "refreshList"
        text: qsTr("Refresh list")
        symbol: "arrow.clockwise"
        enabled: !section.recording
        dark: section.dark
        onClicked: section.toolBandEditor.refreshAudioRecordings()
    }
    EditorButton {
        objectName: "microphoneSettings"
        text: qsTr("Microphone settings")
        symbol: "hand.raised"
        dark: section.dark
        onClicked: section.toolBandEditor.openPrivacySettings("Privacy_Microphone")
    }
}
