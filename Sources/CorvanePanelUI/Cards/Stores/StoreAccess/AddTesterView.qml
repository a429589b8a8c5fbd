pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// Invites one person as a TestFlight tester of the app whose beta groups the model holds: the
// address, optional names and the group (the last one used comes first). The outcome shows in
// the form, which stays open for the next person.
Rectangle {
    id: form
    objectName: "AddTesterView"

    required property StoresFeature stores
    readonly property AddTesterFormModel logic: AddTesterFormModel { stores: form.stores }
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    width: 320
    implicitWidth: 320
    height: column.implicitHeight + 24
    implicitHeight: height
    color: "#1c1c1e"
    radius: 10

    Component.onCompleted: logic.begin()

    Connections {
        target: form.logic
        function onFocusEmail() { email.forceActiveFocus() }
    }

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        Row {
            objectName: "testerAppRow"
            visible: form.logic.hasAppName
            width: parent.width
            Text {
                width: parent.width / 2
                text: qsTr("App")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: "white"
            }
            Text {
                objectName: "testerAppName"
                width: parent.width / 2
                horizontalAlignment: Text.AlignRight
                text: form.logic.appName
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: form.secondary
                elide: Text.ElideRight
            }
        }

        Column {
            objectName: "testerFields"
            width: parent.width
            spacing: 6
            enabled: !form.logic.sending

            TextField {
                id: email
                objectName: "testerEmail"
                width: parent.width
                placeholderText: form.logic.exampleAddress()
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                Accessible.name: qsTr("Email")
                text: form.logic.email
                onTextEdited: form.logic.editEmail(email.text)
                onAccepted: form.logic.submitEmail()
                onActiveFocusChanged: if (!email.activeFocus) form.logic.leaveEmail()
            }
            Text {
                objectName: "testerHint"
                visible: form.logic.showsHint
                width: parent.width
                text: qsTr("Enter a full email address, like %1.").arg(form.logic.exampleAddress())
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Appearance.systemColor("orange", true)
            }
            TextField {
                id: firstName
                objectName: "testerFirstName"
                width: parent.width
                placeholderText: qsTr("First name (optional)")
                Accessible.name: firstName.placeholderText
                text: form.logic.firstName
                onTextEdited: form.logic.firstName = firstName.text
                onAccepted: form.logic.send()
            }
            TextField {
                id: lastName
                objectName: "testerLastName"
                width: parent.width
                placeholderText: qsTr("Last name (optional)")
                Accessible.name: lastName.placeholderText
                text: form.logic.lastName
                onTextEdited: form.logic.lastName = lastName.text
                onAccepted: form.logic.send()
            }
            Row {
                width: parent.width
                Text {
                    width: parent.width / 3
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Group")
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: "white"
                }
                ComboBox {
                    id: groupPicker
                    objectName: "testerGroup"
                    width: parent.width * 2 / 3
                    Accessible.name: qsTr("Group")
                    model: form.logic.groupNames
                    currentIndex: form.logic.groupIndex
                    onActivated: index => form.logic.chooseGroup(index)
                }
            }
        }

        Row {
            id: resultRow
            objectName: "testerResult"
            visible: form.logic.result !== AddTesterFormModel.None
            width: parent.width
            spacing: 6
            readonly property bool invited: form.logic.result === AddTesterFormModel.Sent
            readonly property color tint: Appearance.systemColor(resultRow.invited ? "green" : "red", true)
            Symbol {
                name: resultRow.invited ? "checkmark.circle.fill" : "exclamationmark.triangle.fill"
                size: 12
                color: resultRow.tint
            }
            Text {
                objectName: "testerResultText"
                width: parent.width - 18
                text: form.logic.resultText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: resultRow.tint
            }
        }

        Item {
            width: parent.width
            height: sendButton.implicitHeight

            Button {
                id: sendButton
                objectName: "testerSend"
                anchors.right: parent.right
                enabled: form.logic.canSend
                onClicked: form.logic.send()
                contentItem: Row {
                    spacing: 6
                    BusyIndicator {
                        visible: form.logic.sending
                        running: visible
                        width: 12
                        height: 12
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        objectName: "testerSendTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        text: form.logic.sending ? qsTr("Sending…") : qsTr("Send invite")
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
