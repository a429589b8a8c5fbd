import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The one field in which a credential is shown and typed: masked until Show is pressed, with
// Copy beside it. It keeps no store of its own; `text` is the caller's draft. Copy puts the
// typed text, else the stored one, on the clipboard as a secret, only when pressed; a caller
// that holds the stored value back (a credential never reaches a view) sets `hasStored` and
// answers copyStoredRequested.
RowLayout {
    id: field

    property string title
    property string text
    property string stored
    property bool hasStored: false
    property bool readOnly: false
    property bool dark: Appearance.dashboardDark
    // Masked whenever the field is made anew.
    property bool revealed: false
    readonly property string copyValue: IntegrationsTexts.copyValue(text, stored)
    readonly property alias entry: entry

    signal accepted()
    signal copyStoredRequested()

    spacing: 6

    TextField {
        id: entry

        objectName: "secretEntry"
        text: field.text
        readOnly: field.readOnly
        // Switching the echo keeps the text: revealing never changes or clears the value.
        echoMode: field.revealed ? TextInput.Normal : TextInput.Password
        font: DashboardFonts.body
        Accessible.name: field.title
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        onTextEdited: field.text = text
        onAccepted: field.accepted()
    }
    DashboardButton {
        objectName: "revealButton"
        iconOnly: true
        text: field.revealed ? qsTr("Hide") : qsTr("Show")
        symbol: field.revealed ? "eye.slash" : "eye"
        tip: field.revealed ? qsTr("Hide token") : qsTr("Show token")
        dark: field.dark
        Layout.alignment: Qt.AlignVCenter
        onClicked: field.revealed = !field.revealed
    }
    DashboardButton {
        objectName: "copyButton"
        iconOnly: true
        text: qsTr("Copy")
        symbol: "doc.on.doc"
        tip: qsTr("Copy token")
        enabled: field.copyValue.length > 0 || field.hasStored
        dark: field.dark
        Layout.alignment: Qt.AlignVCenter
        onClicked: {
            if (field.copyValue.length > 0)
                IntegrationsTexts.copySecret(field.copyValue)
            else
                field.copyStoredRequested()
        }
    }
}
