pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// One review in full with the reply editor: the draft is kept by the card per review, counted
// in characters as the user sees them against the store's limit, sent with Ctrl+Return and
// left with Escape. A failed send says so in place; a review already answered is read only.
Rectangle {
    id: view
    objectName: "ReviewReplyView"

    required property StoreReviewsCardModel logic
    readonly property storeReviewShown review: logic.composerReview
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property color red: Appearance.systemColor("red", true)

    width: 320
    implicitWidth: 320
    height: column.implicitHeight + 24
    implicitHeight: height
    color: "#1c1c1e"
    radius: 10

    Component.onCompleted: if (!view.review.hasReply) editor.forceActiveFocus()

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: view.visible
        onActivated: view.logic.send()
    }
    Shortcut {
        sequence: "Escape"
        enabled: view.visible
        onActivated: view.logic.closeComposer()
    }

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        Row {
            width: parent.width
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: view.review.storeSymbol
                size: 11
                color: "white"
            }
            Text {
                objectName: "replyStore"
                anchors.verticalCenter: parent.verticalCenter
                text: view.review.storeLabel
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: "white"
            }
            ReviewStarRow {
                anchors.verticalCenter: parent.verticalCenter
                rating: view.review.rating
            }
            Item {
                width: Math.max(0, parent.width - x - date.implicitWidth)
                height: 1
            }
            Text {
                id: date
                objectName: "replyDate"
                anchors.verticalCenter: parent.verticalCenter
                text: view.review.date
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: view.secondary
            }
        }

        Flickable {
            id: reviewScroll
            objectName: "replyReviewScroll"
            width: parent.width
            height: Math.min(120, reviewColumn.implicitHeight)
            contentHeight: reviewColumn.implicitHeight
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: reviewColumn
                // Room for the scroll bar beside the text.
                width: reviewScroll.width - 10
                spacing: 4
                Text {
                    objectName: "replyTitle"
                    visible: text.length > 0
                    width: parent.width
                    text: view.review.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    font.bold: true
                    color: "white"
                }
                TextEdit {
                    objectName: "replyBody"
                    width: parent.width
                    readOnly: true
                    selectByMouse: true
                    text: view.review.body
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: 12
                    color: view.review.hasBody ? "white" : view.secondary
                }
                Text {
                    objectName: "replyMeta"
                    width: parent.width
                    text: view.review.meta
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 11
                    color: view.secondary
                }
            }
        }

        Row {
            objectName: "replyAnswered"
            visible: view.review.hasReply
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark.bubble.fill"
                size: 12
                color: view.secondary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("You've replied to this review.")
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: view.secondary
            }
        }

        Column {
            objectName: "replyComposer"
            visible: !view.review.hasReply
            width: parent.width
            spacing: 8

            Rectangle {
                width: parent.width
                height: 90
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.06)
                border.width: 1
                border.color: view.logic.overLimit ? view.red : "transparent"

                ScrollView {
                    anchors.fill: parent
                    anchors.margins: 4
                    TextArea {
                        id: editor
                        objectName: "replyEditor"
                        enabled: !view.logic.sending
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        font.pixelSize: 12
                        color: "white"
                        background: null
                        Accessible.name: qsTr("Reply")
                        text: view.logic.draft
                        onTextChanged: if (editor.text !== view.logic.draft) view.logic.editDraft(editor.text)
                    }
                }
            }
            Text {
                objectName: "replyOverLimit"
                visible: view.logic.overLimit
                width: parent.width
                text: view.logic.overLimitText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: view.red
            }
            Text {
                objectName: "replyFailed"
                visible: view.logic.failed
                width: parent.width
                text: qsTr("Couldn't send the reply. Check the key can reply to reviews, then try again.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: view.red
            }
            Item {
                width: parent.width
                height: Math.max(cancel.implicitHeight, sendButton.implicitHeight)

                Text {
                    objectName: "replyCounter"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.logic.counterText
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.family: "monospace"
                    color: view.logic.overLimit ? view.red : view.secondary
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Button {
                        id: cancel
                        objectName: "replyCancel"
                        text: qsTr("Cancel")
                        onClicked: view.logic.closeComposer()
                    }
                    Button {
                        id: sendButton
                        objectName: "replySend"
                        enabled: view.logic.canSend
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Ctrl+Return")
                        ToolTip.delay: 600
                        onClicked: view.logic.send()
                        contentItem: Row {
                            spacing: 6
                            BusyIndicator {
                                visible: view.logic.sending
                                running: visible
                                width: 12
                                height: 12
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                objectName: "replySendTitle"
                                anchors.verticalCenter: parent.verticalCenter
                                text: view.logic.sending ? qsTr("Sending…") : qsTr("Send reply")
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                color: sendButton.palette.buttonText
                                opacity: sendButton.enabled ? 1 : 0.4
                            }
                        }
                    }
                }
            }
        }
    }
}
