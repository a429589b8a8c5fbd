import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The credential entry of the token-connected sections: the pasted token, masked, and
// "Connect", which Return also presses. The token goes to the section exactly as typed, and
// the field empties once the attempt is over, accepted or not; checking and keeping the token
// are the model's, and its outcome shows in the section's status.
ColumnLayout {
    id: field

    property string label
    /// The integration's busy flag: "Connecting…" while the model checks a token.
    property bool busy: false
    property bool dark: Appearance.dashboardDark
    /// What is typed; never stored anywhere.
    property alias draft: secret.text
    readonly property alias secretField: secret
    // A token handed over whose check still runs: the field empties when it ends.
    property bool waiting: false

    signal connectRequested(string token)

    // Return submits in every state: the button's disabled state is the only guard.
    function submit() {
        field.connectRequested(field.draft)
        if (field.busy)
            field.waiting = true
        else
            field.draft = ""
    }

    onBusyChanged: {
        if (!busy && waiting) {
            waiting = false
            draft = ""
        }
    }

    spacing: 6
    Layout.fillWidth: true

    Text {
        objectName: "tokenLabel"
        text: field.label
        textFormat: Text.PlainText
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(field.dark, 0)
    }
    RevealableSecretField {
        id: secret

        objectName: "tokenSecret"
        title: field.label
        dark: field.dark
        Layout.fillWidth: true
        onAccepted: field.submit()
    }
    EditorButton {
        objectName: "connectButton"
        text: BusinessEditorTexts.connectTitle(field.busy)
        symbol: "link"
        enabled: !field.busy && BusinessEditorTexts.hasText(field.draft)
        dark: field.dark
        onClicked: field.submit()
    }
}
