pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The notes card: newest-first quick notes above a capture field. Saving adds the trimmed
// draft at the top with a brief outline; a click copies a note with a brief check mark. The
// notes live in the notes feature; the card keeps the draft and its short-lived marks.
Item {
    id: card

    required property NotesFeature notes
    readonly property NotesState notesState: notes.state
    property color accent: "yellow"

    property string draft: ""
    property string copiedNote: ""
    property string justAdded: ""
    property string hoveredNote: ""
    readonly property list<string> shownNotes: notesState.notes

    function save(): void {
        const text = NotesCardLogic.trimmed(draft)
        if (text.length === 0)
            return
        notes.addNote(text)
        draft = ""
        justAdded = text
        addedReset.restart()
        const index = noteRows.indexOfKey(text)
        if (index >= 0)
            scroller.scrollTo(index, ListView.Beginning)
    }

    function copy(note: string): void {
        notes.copyNote(note)
        copiedNote = note
        copiedReset.restart()
    }

    function setHover(note: string, inside: bool): void {
        if (inside)
            hoveredNote = note
        else if (hoveredNote === note)
            hoveredNote = ""
    }

    // Each restart is a newer mark, which then lasts its whole time.
    Timer {
        id: addedReset
        interval: 1400
        onTriggered: card.justAdded = ""
    }
    Timer {
        id: copiedReset
        interval: DeckMotion.confirmation
        onTriggered: card.copiedNote = ""
    }

    ListScrollMotion {
        id: scroller
        objectName: "noteScroller"
        view: noteList
    }

    DeckCardHeader {
        id: header
        objectName: "notesHeader"
        anchors.top: parent.top
        width: parent.width
        symbol: "note.text"
        title: "NOTES"
        tint: card.accent

        Row {
            spacing: 4
            visible: card.shownNotes.length > 0

            CardBadge {
                objectName: "notesCount"
                anchors.verticalCenter: parent.verticalCenter
                text: String(card.shownNotes.length)
                verticalPadding: 2
                textColor: card.accent
                fill: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.14)
            }
            SymbolButton {
                objectName: "clearNotes"
                anchors.verticalCenter: parent.verticalCenter
                symbol: "trash"
                frameWidth: 10
                frameHeight: 10
                color: card.accent
                toolTip: qsTr("Clear all notes")
                accessibleName: qsTr("Clear notes")
                onClicked: clearDialog.open()
            }
        }
    }

    Item {
        anchors.top: header.bottom
        anchors.topMargin: 5
        anchors.bottom: inputRow.top
        anchors.bottomMargin: 5
        width: parent.width

        // The empty state: the whole area focuses the capture field.
        CardPressStyle {
            objectName: "notesEmpty"
            anchors.fill: parent
            visible: card.shownNotes.length === 0
            pressed: emptyArea.pressed && emptyArea.containsMouse
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Write a note")
            Accessible.onPressAction: field.forceActiveFocus()

            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 4
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "sparkles"
                    size: 15
                    color: card.accent
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Capture the thought before it leaves.")
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    font.weight: Font.Medium
                    color: Qt.rgba(1, 1, 1, 0.55)
                    wrapMode: Text.Wrap
                }
            }
            MouseArea {
                id: emptyArea
                anchors.fill: parent
                onClicked: field.forceActiveFocus()
            }
        }

        ListView {
            id: noteList
            objectName: "noteList"
            anchors.fill: parent
            visible: card.shownNotes.length > 0
            clip: true
            spacing: 4
            // The row model derives from a Qt list model, whose QML type the linter does not load.
            // qmllint disable type
            model: KeyedRowsModel {
                id: noteRows
                texts: card.shownNotes
            }
            // qmllint enable type
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: card.shownNotes.length > 2 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            // Rows come down from the top edge and go shrinking to 0.95, both with a fade; the
            // others slide to their new places.
            delegate: ListRowMotion {
                id: slot
                required property string modelData
                width: noteList.width
                height: noteRow.height
                enterDrop: height
                leaveScale: 0.95

                NoteRow {
                    id: noteRow
                    objectName: "noteRow"
                    width: slot.width
                    note: slot.modelData
                    accent: card.accent
                    hovered: card.hoveredNote === slot.modelData
                    copied: card.copiedNote === slot.modelData
                    highlighted: card.justAdded === slot.modelData
                    onCopyRequested: card.copy(slot.modelData)
                    onDeleteRequested: card.notes.removeNote(slot.modelData)
                    onHoverChanged: inside => card.setHover(slot.modelData, inside)
                }
            }
        }
    }

    Row {
        id: inputRow
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 5

        TextField {
            id: field
            objectName: "notesField"
            width: parent.width - saveButton.width - inputRow.spacing
            height: 24
            text: card.draft
            onTextEdited: card.draft = text
            placeholderText: qsTr("Capture a thought…")
            placeholderTextColor: Qt.rgba(1, 1, 1, 0.35)
            font.pixelSize: 9
            color: "white"
            leftPadding: 7
            rightPadding: 7
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            background: Rectangle {
                radius: 7
                color: Qt.rgba(1, 1, 1, field.activeFocus ? 0.1 : 0.05)
                border.width: 1
                border.color: field.activeFocus ? Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.5)
                                                : Qt.rgba(1, 1, 1, 0.1)
            }
            onAccepted: card.save()
            Keys.onEscapePressed: {
                card.draft = ""
                field.focus = false
            }
        }
        ChipButton {
            id: saveButton
            objectName: "saveNote"
            width: 24
            height: 24
            tint: card.accent
            isProminent: true
            symbol: "plus"
            enabled: NotesCardLogic.canSave(card.draft)
            toolTip: qsTr("Save note (Return)")
            accessibleName: qsTr("Save note")
            onClicked: card.save()
        }
    }

    Popup {
        id: clearDialog
        objectName: "clearNotesDialog"
        anchors.centerIn: parent
        modal: true
        padding: 8
        background: Rectangle {
            radius: 9
            color: "#2c2c2e"
            border.width: 0.5
            border.color: Qt.rgba(1, 1, 1, 0.2)
        }
        Column {
            spacing: 5
            Text {
                text: qsTr("Clear all notes?")
                textFormat: Text.PlainText
                font.pixelSize: 9
                font.bold: true
                color: "white"
            }
            Text {
                text: qsTr("This can't be undone.")
                textFormat: Text.PlainText
                font.pixelSize: 8
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            Row {
                spacing: 5
                ChipButton {
                    objectName: "confirmClearNotes"
                    tint: "#ff453a"
                    isProminent: true
                    text: qsTr("Clear all")
                    onClicked: {
                        card.notes.clearNotes()
                        clearDialog.close()
                    }
                }
                ChipButton {
                    objectName: "cancelClearNotes"
                    tint: "white"
                    text: qsTr("Cancel")
                    onClicked: clearDialog.close()
                }
            }
        }
    }
}
