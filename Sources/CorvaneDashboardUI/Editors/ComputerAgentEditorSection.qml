import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Core
import Corvane.SharedUI
import Corvane.DashboardUI

// The computer agent's settings: the Gemini key and the risk-classifier token, each typed
// here and saved to the keyring (never read back), the model and the driver's path, the
// hold-Tab gesture, the driver's permissions, the setup check and the composer. The key and
// the token live in this page only while typed; a save that worked empties its field.
ColumnLayout {
    id: section

    required property AgentSettingsState agentSettings
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    readonly property bool active: agentSettings.agentActive
    readonly property bool rowsEnabled: AgentSettingsTexts.rowsEnabled(active, agentSettings.agentCheckingSetup)
    // Which save is waiting for its outcome, so that only its own field empties.
    property string pendingKey
    property string pendingToken

    spacing: 12

    Component.onCompleted: section.agentSettings.forgetAgentCredentialStatus()

    function saveKey(text: string): void {
        pendingKey = text
        agentSettings.saveAgentCredential(text, false)
    }
    function saveToken(text: string): void {
        pendingToken = text
        agentSettings.saveAgentCredential(text, true)
    }
    function saved(): bool {
        const error = agentSettings.agentCredentialError
        return error === undefined || error === null
    }

    Connections {
        target: section.agentSettings
        function onAgentKeyStatusChanged() {
            if (section.agentSettings.agentKeyStatus !== "" && section.saved()
                    && (section.pendingKey === "" || keyField.text === section.pendingKey))
                keyField.text = ""
        }
        function onAgentJevStatusChanged() {
            if (section.agentSettings.agentJevStatus !== "" && section.saved()
                    && (section.pendingToken === "" || tokenField.text === section.pendingToken))
                tokenField.text = ""
        }
    }

    Item { Layout.preferredHeight: 4 - section.spacing }

    UtilityEditorNote {
        objectName: "agentNote"
        caption: true
        text: AgentSettingsTexts.note()
        dark: section.dark
    }

    RowLayout {
        objectName: "keyRow"
        Layout.fillWidth: true
        TextField {
            id: keyField
            objectName: "keyField"
            placeholderText: qsTr("Replacement Gemini API key")
            echoMode: TextInput.Password
            Layout.fillWidth: true
        }
        EditorButton {
            objectName: "saveKey"
            text: qsTr("Save key")
            enabled: AgentSettingsTexts.canSave(keyField.text, section.active)
            onClicked: section.saveKey(keyField.text)
        }
        EditorButton {
            objectName: "removeKey"
            text: qsTr("Remove key")
            enabled: !section.active
            onClicked: section.saveKey("")
        }
    }
    Text {
        objectName: "keyStatus"
        visible: text !== ""
        text: section.agentSettings.agentKeyStatus
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.caption
        color: DashboardSurfaceStyle.textColor(section.dark, 0)
        Layout.fillWidth: true
    }
    TextField {
        objectName: "modelField"
        placeholderText: qsTr("Gemini model ID")
        text: section.agentSettings.agentModelID
        enabled: !section.active
        Layout.fillWidth: true
        onTextEdited: section.agentSettings.changeAgentModelID(text)
    }

    UtilityEditorNote {
        objectName: "jevNote"
        caption: true
        text: AgentSettingsTexts.jevNote()
        dark: section.dark
    }
    RowLayout {
        objectName: "tokenRow"
        Layout.fillWidth: true
        TextField {
            id: tokenField
            objectName: "tokenField"
            placeholderText: qsTr("Replacement Jev token")
            echoMode: TextInput.Password
            Layout.fillWidth: true
        }
        EditorButton {
            objectName: "saveToken"
            text: qsTr("Save token")
            enabled: AgentSettingsTexts.canSave(tokenField.text, section.active)
            onClicked: section.saveToken(tokenField.text)
        }
        EditorButton {
            objectName: "removeToken"
            text: qsTr("Remove token")
            enabled: !section.active
            onClicked: section.saveToken("")
        }
        EditorButton {
            objectName: "jevLink"
            text: qsTr("Get a Jev token")
            flat: true
            onClicked: Qt.openUrlExternally(AgentSettingsTexts.jevTokenPage())
        }
    }
    Text {
        objectName: "tokenStatus"
        visible: text !== ""
        text: section.agentSettings.agentJevStatus
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.caption
        color: DashboardSurfaceStyle.textColor(section.dark, 0)
        Layout.fillWidth: true
    }

    RowLayout {
        objectName: "driverRow"
        enabled: section.rowsEnabled
        Layout.fillWidth: true
        TextField {
            objectName: "driverField"
            placeholderText: qsTr("Absolute path to cua-driver")
            text: section.agentSettings.agentDriverPath
            Layout.fillWidth: true
            onTextEdited: section.agentSettings.changeAgentDriverPath(text)
        }
        EditorButton {
            objectName: "detectDriver"
            text: qsTr("Detect")
            onClicked: section.agentSettings.detectAgentDriver()
        }
        EditorButton {
            objectName: "installLink"
            text: qsTr("Install Cua")
            flat: true
            onClicked: Qt.openUrlExternally(AgentSettingsTexts.driverInstallPage())
        }
    }
    RowLayout {
        objectName: "actionsRow"
        enabled: section.rowsEnabled
        Layout.fillWidth: true
        EditorButton {
            objectName: "enableHoldTab"
            text: qsTr("Enable hold Tab")
            onClicked: section.agentSettings.enableAgentHoldTab()
        }
        EditorButton {
            objectName: "grantPermissions"
            text: qsTr("Grant Cua permissions")
            onClicked: section.agentSettings.grantAgentPermissions()
        }
        EditorButton {
            objectName: "checkConnection"
            text: AgentSettingsTexts.checkTitle(section.agentSettings.agentCheckingSetup)
            onClicked: section.agentSettings.checkAgentSetup(false)
        }
    }
    Text {
        objectName: "shortcutStatus"
        text: section.agentSettings.agentShortcutStatus
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.caption
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    TextEdit {
        objectName: "setupStatus"
        text: section.agentSettings.agentSetupStatus
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        font: DashboardFonts.caption
        color: DashboardSurfaceStyle.textColor(section.dark, 0)
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "openAgent"
        text: qsTr("Open agent")
        enabled: section.agentSettings.agentEnabled
        onClicked: section.agentSettings.openAgent()
    }

    Item { Layout.preferredHeight: 4 - section.spacing }
}
