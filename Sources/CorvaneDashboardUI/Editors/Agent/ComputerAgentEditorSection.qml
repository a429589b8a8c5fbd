import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The computer agent's settings: the Gemini key and the risk-classifier token, each typed
// here and saved to the keyring (never read back), the model and the driver's path, the
// hold-Tab gesture, the driver's permissions, the setup check and the composer. The key and
// the token live in this page only while typed; a save that worked empties its field.
ColumnLayout {
    id: section

    required property AgentFeature agent
    readonly property AgentState agentState: agent.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    readonly property bool active: agentState.agentActive
    readonly property bool rowsEnabled: AgentSettingsTexts.rowsEnabled(active, agentState.agentCheckingSetup)
    // Which save is waiting for its outcome, so that only its own field empties.
    property string pendingKey
    property string pendingToken

    spacing: 12

    Component.onCompleted: section.agent.forgetAgentCredentialStatus()

    function saveKey(text: string): void {
        pendingKey = text
        agent.saveAgentCredential(text, false)
    }
    function saveToken(text: string): void {
        pendingToken = text
        agent.saveAgentCredential(text, true)
    }
    function saved(): bool {
        return !agentState.hasAgentCredentialError
    }

    Connections {
        target: section.agentState
        function onAgentKeyStatusChanged() {
            if (section.agentState.agentKeyStatus.length > 0 && section.saved()
                    && (section.pendingKey.length === 0 || keyField.text === section.pendingKey))
                keyField.text = ""
        }
        function onAgentJevStatusChanged() {
            if (section.agentState.agentJevStatus.length > 0 && section.saved()
                    && (section.pendingToken.length === 0 || tokenField.text === section.pendingToken))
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
        visible: text.length > 0
        text: section.agentState.agentKeyStatus
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.caption
        color: DashboardSurfaceStyle.textColor(section.dark, 0)
        Layout.fillWidth: true
    }
    TextField {
        objectName: "modelField"
        placeholderText: qsTr("Gemini model ID")
        text: section.agentState.agentModelID
        enabled: !section.active
        Layout.fillWidth: true
        onTextEdited: section.agent.changeAgentModelID(text)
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
        visible: text.length > 0
        text: section.agentState.agentJevStatus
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
            text: section.agentState.agentDriverPath
            Layout.fillWidth: true
            onTextEdited: section.agent.changeAgentDriverPath(text)
        }
        EditorButton {
            objectName: "detectDriver"
            text: qsTr("Detect")
            onClicked: section.agent.detectAgentDriver()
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
            onClicked: section.agent.enableAgentHoldTab()
        }
        EditorButton {
            objectName: "grantPermissions"
            text: qsTr("Grant Cua permissions")
            onClicked: section.agent.grantAgentPermissions()
        }
        EditorButton {
            objectName: "checkConnection"
            text: AgentSettingsTexts.checkTitle(section.agentState.agentCheckingSetup)
            onClicked: section.agent.checkAgentSetup(false)
        }
    }
    Text {
        objectName: "shortcutStatus"
        text: section.agentState.agentShortcutStatus
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.caption
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    TextEdit {
        objectName: "setupStatus"
        text: section.agentState.agentSetupStatus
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
        enabled: section.agentState.agentEnabled
        onClicked: section.agent.openAgent()
    }

    Item { Layout.preferredHeight: 4 - section.spacing }
}
