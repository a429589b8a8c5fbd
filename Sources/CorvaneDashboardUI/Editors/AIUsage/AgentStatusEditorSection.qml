import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The coding-assistant hook settings: a notice while old hooks post to the retired port,
// whether the server listens on its socket, the token every
// hook sends (masked, revealable, copyable, renewable), the two snippets to paste, how any
// other tool posts, and a test event. Everything comes from the hook centre through the
// model; the test's outcome starts empty each time the section is shown.
ColumnLayout {
    id: section

    required property AIUsageFeature aiUsage
    readonly property AIUsageState hooks: aiUsage.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property bool serverFailed: figures.serverFailed

    spacing: 12

    AgentHookSettingsModel {
        id: figures
        state: section.hooks
    }

    Component.onCompleted: section.aiUsage.forgetAgentHookTestStatus()

    RowLayout {
        objectName: "retiredSnippetNotice"
        visible: figures.hasRetiredSnippetNotice
        spacing: 6
        Layout.fillWidth: true

        Text {
            objectName: "retiredSnippetNoticeText"
            text: figures.retiredSnippetNotice
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.caption
            color: Appearance.systemColor("orange", section.dark)
            Layout.fillWidth: true
        }
        DashboardButton {
            objectName: "retiredSnippetNoticeDismiss"
            text: qsTr("OK")
            dark: section.dark
            Layout.alignment: Qt.AlignVCenter
            onClicked: section.aiUsage.dismissAgentHookRetiredSnippetNotice()
        }
    }
    UtilityEditorNote {
        objectName: "hookNote"
        caption: true
        text: AgentHookSettingsTexts.note()
        dark: section.dark
    }
    RowLayout {
        id: statusRow

        objectName: "hookStatus"
        spacing: 4
        Layout.fillWidth: true

        readonly property color tone: Appearance.systemColor(section.serverFailed ? "orange" : "green", section.dark)

        Symbol {
            objectName: "hookStatusSymbol"
            name: figures.statusSymbol
            size: 11
            color: statusRow.tone
            Layout.alignment: Qt.AlignVCenter
        }
        Text {
            objectName: "hookStatusText"
            text: figures.statusText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.caption
            color: statusRow.tone
            Layout.fillWidth: true
        }
    }
    Text {
        objectName: "tokenLabel"
        text: qsTr("Webhook token")
        textFormat: Text.PlainText
        font: DashboardFonts.body
        color: DashboardSurfaceStyle.textColor(section.dark, 0)
    }
    RowLayout {
        spacing: 6
        Layout.fillWidth: true

        RevealableSecretField {
            id: tokenField

            objectName: "tokenField"
            title: qsTr("Webhook token")
            // The centre's token, read only: typing changes nothing, and nothing stored stands in.
            text: section.hooks.agentHookToken
            readOnly: true
            dark: section.dark
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }
        DashboardButton {
            objectName: "regenerateButton"
            text: qsTr("Regenerate")
            symbol: "arrow.clockwise"
            tip: qsTr("Old hook commands stop working until you paste the new snippets")
            dark: section.dark
            Layout.alignment: Qt.AlignVCenter
            onClicked: section.aiUsage.regenerateAgentHookToken()
        }
    }
    UtilityEditorNote {
        objectName: "tokenNote"
        caption: true
        text: AgentHookSettingsTexts.tokenNote()
        dark: section.dark
    }
    Text {
        objectName: "headerFileError"
        visible: figures.hasHeaderFileError
        text: figures.headerFileError
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.caption
        color: Appearance.systemColor("orange", section.dark)
        Layout.fillWidth: true
    }
    AgentHookSnippetBlock {
        objectName: "claudeSnippet"
        title: qsTr("Claude Code — merge into ~/.claude/settings.json")
        text: section.hooks.agentHookClaudeSnippet
        dark: section.dark
        Layout.fillWidth: true
    }
    AgentHookSnippetBlock {
        objectName: "codexSnippet"
        title: qsTr("Codex — add to ~/.codex/config.toml")
        text: section.hooks.agentHookCodexSnippet
        dark: section.dark
        Layout.fillWidth: true
    }
    TextEdit {
        objectName: "genericHint"
        text: figures.genericHint
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        readOnly: true
        selectByMouse: true
        font: DashboardFonts.caption
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    RowLayout {
        Layout.fillWidth: true

        DashboardButton {
            objectName: "sendTestButton"
            text: qsTr("Send test event")
            symbol: "paperplane.fill"
            dark: section.dark
            Layout.alignment: Qt.AlignVCenter
            onClicked: section.aiUsage.sendAgentHookTestEvent()
        }
        Text {
            objectName: "testStatus"
            visible: figures.hasTestStatus
            text: figures.testStatus
            textFormat: Text.PlainText
            font: DashboardFonts.caption
            color: DashboardSurfaceStyle.textColor(section.dark, 1)
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
        }
    }
}
