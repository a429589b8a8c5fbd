import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The television section: the address (filled from the stored one each time it is shown,
// shown normalised once saved, with a hint while the last save was refused), the pre-shared
// key (typed and replaced, never shown), how to set up the television, and the connection's
// state with a check button while an address is stored. The feature validates and stores both.
ColumnLayout {
    id: section

    required property TVRemoteFeature tvRemote
    readonly property TVRemoteFeatureState tvRemoteState: tvRemote.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property tvRemoteEditorContent content: figures.content
    /// The last address save was refused; only a successful save hides the hint.
    property bool invalid: false
    // A key handed to the feature whose save has not ended yet.
    property bool keyPending: false

    function saveHost() {
        const typed = hostField.text
        section.tvRemote.setTVRemoteHost(typed)
        section.invalid = !TVRemoteEditorTexts.tvHostAccepted(typed)
        if (!section.invalid)
            hostField.text = TVRemoteEditorTexts.tvNormalizedHost(typed)
    }
    function saveKey() {
        if (!BusinessEditorTexts.hasText(keyField.text))
            return
        section.keyPending = true
        section.tvRemote.saveTVRemoteKey(keyField.text)
    }

    spacing: 10

    TVRemoteEditorModel {
        id: figures
        state: section.tvRemoteState
    }

    Component.onCompleted: {
        hostField.text = section.content.host
        section.tvRemote.readTVRemoteKeySaved()
    }

    // The key field empties once the feature has kept the key; a refusal leaves it for another try.
    Connections {
        target: figures

        function onKeyOutcomeChanged() {
            const outcome = figures.content.keyOutcome
            if (!section.keyPending || outcome === TVRemoteKeyOutcome.Saving)
                return
            section.keyPending = false
            if (outcome === TVRemoteKeyOutcome.Saved)
                keyField.text = ""
        }
    }

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Controls a Sony BRAVIA TV over your local network: power, volume, arrows, Home, Back and apps. Commands go straight to the TV and never leave your network.")
        dark: section.dark
    }
    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        Text {
            text: qsTr("TV address")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        TextField {
            id: hostField

            objectName: "hostField"
            placeholderText: "192.168.1.20"
            Accessible.name: qsTr("TV address")
            font: DashboardFonts.body
            Layout.fillWidth: true
            onAccepted: section.saveHost()
        }
        EditorButton {
            objectName: "hostConnect"
            text: qsTr("Connect")
            enabled: TVRemoteEditorTexts.tvHostChanged(hostField.text, section.content.host)
            dark: section.dark
            onClicked: section.saveHost()
        }
    }
    UtilityEditorWarning {
        objectName: "hostHint"
        visible: section.invalid
        symbol: "exclamationmark.triangle"
        text: qsTr("Enter an IP address or hostname, like 192.168.1.20 or bravia.local.")
        dark: section.dark
    }
    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        Text {
            text: qsTr("Pre-shared key")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        TextField {
            id: keyField

            objectName: "keyField"
            echoMode: TextInput.Password
            placeholderText: section.content.keyPlaceholder
            Accessible.name: qsTr("Pre-shared key")
            font: DashboardFonts.body
            Layout.fillWidth: true
            onAccepted: section.saveKey()
        }
        EditorButton {
            objectName: "keySave"
            text: qsTr("Save")
            enabled: keyField.text.length > 0
            dark: section.dark
            onClicked: section.saveKey()
        }
        EditorButton {
            objectName: "keyRemove"
            visible: section.content.keySaved
            iconOnly: true
            text: qsTr("Remove key")
            symbol: "trash"
            destructive: true
            tip: qsTr("Remove the saved key")
            dark: section.dark
            onClicked: section.tvRemote.removeTVRemoteKey()
        }
    }
    UtilityEditorWarning {
        objectName: "keyFailure"
        visible: section.content.keyFailed
        symbol: "exclamationmark.triangle"
        text: qsTr("Couldn't save to the keyring. Try again.")
        dark: section.dark
    }
    UtilityEditorNote {
        objectName: "setup"
        caption: true
        text: qsTr("On the TV: Settings → Network & Internet → Remote device settings → Control remotely. To require a key, set IP control authentication to “Normal and Pre-Shared Key” and enter the same key here. Leave the key empty if authentication is off.")
        dark: section.dark
    }
    RowLayout {
        objectName: "statusRow"
        visible: section.content.host.length > 0
        spacing: 8
        Layout.fillWidth: true

        Text {
            text: qsTr("Status")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
            Layout.fillWidth: true
        }
        BusyIndicator {
            objectName: "statusBusy"
            visible: section.content.busy
            running: visible
            implicitWidth: 16
            implicitHeight: 16
        }
        // The feature's sentence or the connection, as it last read it.
        Text {
            objectName: "statusText"
            visible: !section.content.busy && text.length > 0
            text: section.content.statusText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignRight
            font: DashboardFonts.body
            color: Appearance.systemColor(section.content.statusTone === TVRemoteStatusTone.Good ? "green" : "orange",
                                          section.dark)
            Layout.maximumWidth: 300
        }
        EditorButton {
            objectName: "checkConnection"
            iconOnly: true
            text: qsTr("Check connection")
            symbol: "arrow.clockwise"
            enabled: !section.content.busy
            dark: section.dark
            onClicked: section.tvRemote.startTVRemoteRefresh()
        }
    }
}
