pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The quick notes' section: a note written and saved, each note copied with a click or deleted,
// and all of them cleared.
ColumnLayout {
    id: section

    required property NotesFeature notes
    readonly property NotesState notesState: notes.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    spacing: 10

    TextArea {
        id: noteField

        objectName: "noteField"
        placeholderText: qsTr("Write a quick note")
        text: section.drafts.noteDraft
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        // From two lines up to five, then it scrolls.
        readonly property real lineHeight: fontMetrics.lineSpacing
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(Math.max(contentHeight, 2 * lineHeight), 5 * lineHeight) + topPadding + bottomPadding
        onTextChanged: section.drafts.noteDraft = text

        FontMetrics {
            id: fontMetrics
            font: noteField.font
        }
    }

    EditorButton {
        objectName: "saveNote"
        text: qsTr("Save note")
        symbol: "plus"
        enabled: !ModuleEditorTexts.isBlank(section.drafts.noteDraft)
        dark: section.dark
        onClicked: {
            section.notes.addNote(section.drafts.noteDraft)
            section.drafts.noteDraft = ""
        }
    }

    Repeater {
        objectName: "noteRows"
        model: section.notesState.notes

        RowLayout {
            id: noteRow

            required property string modelData

            spacing: 8
            Layout.fillWidth: true

            EditorButton {
                id: noteButton

                objectName: "noteButton"
                text: noteRow.modelData
                dark: section.dark
                Layout.fillWidth: true
                contentItem: Text {
                    text: noteButton.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: DashboardFonts.callout
                    color: DashboardSurfaceStyle.textColor(section.dark, 0)
                }
                onClicked: section.notes.copyNote(noteRow.modelData)
            }
            EditorButton {
                objectName: "deleteNote"
                text: qsTr("Delete note")
                symbol: "trash"
                iconOnly: true
                destructive: true
                dark: section.dark
                onClicked: section.notes.removeNote(noteRow.modelData)
            }
        }
    }

    EditorButton {
        objectName: "clearNotes"
        text: qsTr("Clear notes")
        symbol: "trash"
        destructive: true
        enabled: section.notesState.notes.length > 0
        dark: section.dark
        onClicked: section.notes.clearNotes()
    }
}
