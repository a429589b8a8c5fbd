pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The action waiting for the user's consent: where, what, the action with every argument in
// full (the text to type, the keys, the program it starts), the call itself behind a
// disclosure, and "Cancel" or "Allow once". Every text here comes from the model or the
// window it read and is shown as plain text.
Rectangle {
    id: card

    required property string approvalID
    required property string target
    required property string summary
    required property string callName
    required property string callArguments
    required property string action
    required property list<string> argumentLines
    signal answered(string id, bool allow)

    property bool detailsShown: false
    readonly property color orange: AgentComposerLogic.approvalColor()

    radius: 10
    color: Qt.rgba(orange.r, orange.g, orange.b, 0.12)
    implicitHeight: column.implicitHeight + 20

    Column {
        id: column
        x: 10
        y: 10
        width: card.width - 20
        spacing: 6

        Text {
            objectName: "approvalTitle"
            width: parent.width
            text: AgentComposerLogic.approvalTitle(card.target)
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 13
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "approvalSummary"
            width: parent.width
            text: card.summary
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }
        // What would be sent, whole: a long text scrolls rather than being cut.
        Flickable {
            objectName: "approvalArguments"
            width: parent.width
            height: Math.min(argumentsColumn.implicitHeight, 120)
            contentHeight: argumentsColumn.implicitHeight
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: argumentsColumn
                width: parent.width
                spacing: 2

                Text {
                    objectName: "approvalAction"
                    width: parent.width
                    text: card.action
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
                Repeater {
                    objectName: "approvalArgumentRows"
                    model: card.argumentLines
                    delegate: Text {
                        required property string modelData
                        objectName: "approvalArgument"
                        width: argumentsColumn.width
                        text: modelData
                        textFormat: Text.PlainText
                        color: "white"
                        font.family: "monospace"
                        font.pixelSize: 11
                        wrapMode: Text.WrapAnywhere
                    }
                }
            }
        }
        Text {
            objectName: "approvalDetailsToggle"
            text: (card.detailsShown ? "▾ " : "▸ ") + qsTr("Action details")
            textFormat: Text.PlainText
            color: AgentComposerLogic.secondaryColor()
            font.pixelSize: 11
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Action details")
            MouseArea {
                anchors.fill: parent
                onClicked: card.detailsShown = !card.detailsShown
            }
        }
        Flickable {
            objectName: "approvalDetails"
            visible: card.detailsShown
            width: parent.width
            height: Math.min(details.implicitHeight, 70)
            contentHeight: details.implicitHeight
            clip: true
            ScrollBar.vertical: ScrollBar {}

            TextEdit {
                id: details
                width: parent.width
                text: AgentComposerLogic.actionDetails(card.callName, card.callArguments)
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                color: "white"
                font.family: "monospace"
                font.pixelSize: 11
            }
        }
        Item {
            width: parent.width
            height: allow.implicitHeight

            Button {
                objectName: "approvalCancel"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Cancel")
                flat: true
                palette.buttonText: "white"
                onClicked: card.answered(card.approvalID, false)
            }
            Button {
                id: allow
                objectName: "approvalAllow"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Allow once")
                highlighted: true
                palette.button: card.orange
                palette.buttonText: "black"
                onClicked: card.answered(card.approvalID, true)
            }
        }
    }
}
