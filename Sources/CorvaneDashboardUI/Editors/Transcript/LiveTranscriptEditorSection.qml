import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The live transcript section: the recognition language among those with a speech model,
// whether it stays on this computer, whether the chosen language can be recognised here
// (whatever the switch says), and the sound input settings. The feature stores each change.
ColumnLayout {
    id: section

    required property TranscriptFeature transcript
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property transcriptEditorContent content: {
        // qmllint disable type
        section.transcript.state.transcript
        // qmllint enable type
        return BusinessEditorTexts.transcript(section.transcript)
    }

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Turns what your microphone hears into text, live. Corvane listens only while the card shows Stop. Saved transcripts go to Documents → Corvane Transcripts.")
        dark: section.dark
    }
    UtilityEditorPicker {
        objectName: "languagePicker"
        label: qsTr("Language")
        values: section.content.localeValues
        titles: section.content.localeTitles
        selection: section.content.localeID
        dark: section.dark
        Layout.fillWidth: true
        onPicked: value => section.transcript.setTranscriptLocale(value)
    }
    SettingsToggleRow {
        objectName: "onDeviceSwitch"
        label: qsTr("Transcribe on this computer only")
        checked: section.content.onDeviceOnly
        dark: section.dark
        Layout.fillWidth: true
        onToggled: on => section.transcript.setTranscriptOnDeviceOnly(on)
    }
    RowLayout {
        id: supportNote
        objectName: "supportNote"
        spacing: 6
        Layout.fillWidth: true

        readonly property color tone: Appearance.systemColor(section.content.noteTone, section.dark)

        Symbol {
            name: section.content.noteSymbol
            size: 13
            color: supportNote.tone
            Layout.alignment: Qt.AlignTop
        }
        Text {
            objectName: "supportText"
            text: section.content.note
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.callout
            color: supportNote.tone
            Layout.fillWidth: true
        }
    }
    EditorButton {
        objectName: "settingsButton"
        text: qsTr("Microphone settings")
        symbol: "gearshape"
        dark: section.dark
        onClicked: section.transcript.openPrivacySettings("Privacy_Microphone")
    }
}
