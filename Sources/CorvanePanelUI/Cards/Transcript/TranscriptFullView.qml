pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The whole transcript in a larger view: the word count, copy, save and clear (after a
// confirmation), and the text, newest in view.
Item {
    id: view

    required property TranscriptFeature transcript
    readonly property transcriptState current: transcript.state.transcript
    signal saveRequested()

    Column {
        id: column
        anchors.fill: parent
        spacing: 10

        Row {
            id: toolbar
            width: parent.width
            spacing: 6
            Text {
                objectName: "transcriptWordCount"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - copy.width - save.width - clear.width - 3 * toolbar.spacing
                text: TranscriptCardLogic.wordCountText(view.current.wordCount)
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            ChipButton { id: copy; objectName: "transcriptFullCopy"; text: qsTr("Copy"); symbol: "doc.on.doc"; tint: "white"; onClicked: view.transcript.copyTranscript() }
            ChipButton { id: save; objectName: "transcriptFullSave"; text: qsTr("Save"); symbol: "square.and.arrow.down"; tint: "white"; onClicked: view.saveRequested() }
            ChipButton { id: clear; objectName: "transcriptFullClear"; text: qsTr("Clear"); symbol: "trash"; tint: Appearance.systemColor("red", true); onClicked: confirm.open() }
        }
        Flickable {
            id: scroller
            width: parent.width
            height: parent.height - toolbar.height - column.spacing
            clip: true
            contentWidth: width
            contentHeight: fullText.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            onContentHeightChanged: contentY = Math.max(0, contentHeight - height)
            TextEdit {
                id: fullText
                objectName: "transcriptFullText"
                width: scroller.width
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                font.pixelSize: 12
                color: "white"
                text: view.current.fullText
            }
        }
    }

    // Clearing asks first; saved copies stay where they are.
    Popup {
        id: confirm
        objectName: "transcriptClearDialog"
        anchors.centerIn: parent
        modal: true
        padding: 10
        background: Rectangle {
            radius: 9
            color: "#2c2c2e"
            border.width: 0.5
            border.color: Qt.rgba(1, 1, 1, 0.2)
        }
        Column {
            spacing: 6
            Text {
                text: qsTr("Clear the transcript?")
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.bold: true
                color: "white"
            }
            Text {
                text: qsTr("The text is removed from Corvane. Saved copies in Documents stay.")
                textFormat: Text.PlainText
                font.pixelSize: 9
                color: Qt.rgba(1, 1, 1, 0.6)
            }
            Row {
                spacing: 6
                ChipButton { objectName: "transcriptClearCancel"; tint: "white"; text: qsTr("Cancel"); onClicked: confirm.close() }
                ChipButton {
                    objectName: "transcriptClearConfirm"
                    tint: Appearance.systemColor("red", true)
                    isProminent: true
                    text: qsTr("Clear transcript")
                    onClicked: {
                        view.transcript.clearTranscript()
                        confirm.close()
                    }
                }
            }
        }
    }
}
