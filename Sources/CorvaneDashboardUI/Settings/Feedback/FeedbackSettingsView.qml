import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The feedback form of the Settings page: the message, an optional reply address, and "Send
// Feedback" with a spinner while the submission runs and the outcome's sentence beside it. The
// typed texts live only as long as the form; a success empties the message, never the e-mail.
DeckSection {
    id: form

    required property FeedbackFeature feedback
    property string message
    property string email
    /// Said before anything is typed: this deployment has nowhere to send feedback.
    readonly property string unavailableReason: form.feedback.unavailableReason()
    readonly property bool available: unavailableReason.length === 0
    readonly property bool canSend: available && !form.feedback.state.feedbackSending && message.trim().length > 0

    function send() {
        form.feedback.sendFeedback(form.message, form.email)
    }

    title: qsTr("Feedback")
    subtitle: qsTr("Tell us what works and what doesn't.")

    // A form shown afresh starts without the outcome of an earlier one.
    Component.onCompleted: {
        if (!form.feedback.state.feedbackSending)
            form.feedback.clearFeedbackResult()
    }

    Connections {
        target: form.feedback.state

        function onFeedbackResultChanged() {
            if (form.feedback.state.hasFeedbackResult && form.feedback.state.feedbackResultOK)
                form.message = ""
        }
    }

    StatusMessage {
        objectName: "unavailableNote"
        visible: !form.available
        message: form.unavailableReason
        symbol: "exclamationmark.triangle"
        dark: form.dark
        Layout.fillWidth: true
    }

    Rectangle {
        radius: 10
        color: Qt.rgba(0.5, 0.5, 0.5, 0.28 * 0.45)
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(140, Math.max(90, editor.implicitHeight))

        ScrollView {
            anchors.fill: parent

            TextArea {
                id: editor

                objectName: "messageEditor"
                enabled: form.available
                text: form.message
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                padding: 8
                font: DashboardFonts.callout
                color: DashboardSurfaceStyle.textColor(form.dark, 0)
                background: null
                onTextChanged: form.message = text
            }
        }
        Text {
            objectName: "messagePlaceholder"
            visible: form.message.length === 0
            x: 12
            y: 14
            text: qsTr("What should we know?")
            textFormat: Text.PlainText
            font: DashboardFonts.callout
            color: DashboardSurfaceStyle.textColor(form.dark, 2)
        }
    }

    TextField {
        id: emailField

        objectName: "emailField"
        enabled: form.available
        text: form.email
        placeholderText: qsTr("Your email (optional, for a reply)")
        font: DashboardFonts.body
        Layout.fillWidth: true
        onTextChanged: form.email = text
    }

    RowLayout {
        spacing: 10
        Layout.fillWidth: true

        RowLayout {
            objectName: "resultLine"
            visible: form.feedback.state.hasFeedbackResult
            spacing: 4

            Symbol {
                name: form.feedback.state.feedbackResultOK ? "checkmark.circle.fill"
                                                         : "exclamationmark.triangle"
                size: DashboardFonts.caption.pixelSize
                color: resultText.color
            }
            Text {
                id: resultText

                objectName: "resultText"
                text: form.feedback.state.feedbackResult
                textFormat: Text.PlainText
                font: DashboardFonts.caption
                color: form.feedback.state.feedbackResultOK ? "#30D158" : "#FF9F0A"
            }
        }
        Item { Layout.fillWidth: true }
        DashboardButton {
            objectName: "sendButton"
            text: form.feedback.state.feedbackSending ? "" : qsTr("Send Feedback")
            prominent: true
            enabled: form.canSend
            dark: form.dark
            // Keeps its width while the spinner stands in for the title.
            Layout.minimumWidth: 124
            onClicked: form.send()

            BusyIndicator {
                objectName: "sendSpinner"
                anchors.centerIn: parent
                width: 18
                height: 18
                running: form.feedback.state.feedbackSending
                visible: running
                palette.dark: "white"
            }
        }
    }
}
