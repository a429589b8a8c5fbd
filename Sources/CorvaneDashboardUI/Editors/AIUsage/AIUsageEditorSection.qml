pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The AI usage section: the Codex balance, a refresh, Claude's measured token use, and the
// other assistants found with what they report. Nothing is estimated.
ColumnLayout {
    id: section

    required property AIUsageFeature aiUsage
    readonly property AIUsageState meters: aiUsage.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    // Read again whenever the meters or their history change; the linter has no type for them.
    // qmllint disable type
    readonly property bool hasCodex: {
        meters.aiUsage
        return AIUsageEditorTexts.hasCodex(meters)
    }
    readonly property string codexBalance: {
        meters.aiUsage
        return AIUsageEditorTexts.codexBalance(meters)
    }
    readonly property string claudeUsed5h: {
        meters.aiUsage
        return AIUsageEditorTexts.claudeUsed5h(meters)
    }
    readonly property string claudeUsed7d: {
        meters.aiUsage
        return AIUsageEditorTexts.claudeUsed7d(meters)
    }
    // qmllint enable type

    spacing: 10

    UtilityEditorNote {
        objectName: "codexUnavailable"
        visible: !section.hasCodex
        text: qsTr("Codex CLI is unavailable or not signed in.")
        dark: section.dark
    }
    ColumnLayout {
        objectName: "codexBlock"
        visible: section.hasCodex
        spacing: 6
        Layout.fillWidth: true

        EditorValueRow {
            objectName: "codexBalance"
            label: qsTr("5-hour balance")
            value: section.codexBalance
            dark: section.dark
            Layout.fillWidth: true
        }
        Repeater {
            objectName: "codexRows"
            model: {
                // qmllint disable type
                section.meters.aiUsage
                section.meters.aiUsageHistory
                // qmllint enable type
                return AIUsageEditorTexts.codexDetails(section.meters, new Date())
            }

            delegate: EditorValueRow {
                required property aiUsageEditorRow modelData

                label: modelData.label
                value: modelData.value
                dark: section.dark
                Layout.fillWidth: true
            }
        }
    }
    EditorButton {
        objectName: "refreshBalances"
        text: qsTr("Refresh balances")
        symbol: "arrow.clockwise"
        dark: section.dark
        onClicked: section.aiUsage.refreshAIUsageNow()
    }
    EditorGroupBox {
        objectName: "claudeBlock"
        visible: section.claudeUsed5h.length > 0
        dark: section.dark
        Layout.fillWidth: true

        header: Text {
            text: qsTr("Claude Code — real usage")
            textFormat: Text.PlainText
            font: DashboardFonts.headline
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }

        EditorValueRow {
            objectName: "claudeUsed5h"
            label: qsTr("Used (5h)")
            value: section.claudeUsed5h
            dark: section.dark
            Layout.fillWidth: true
        }
        EditorValueRow {
            objectName: "claudeUsed7d"
            visible: section.claudeUsed7d.length > 0
            label: qsTr("Used (7d)")
            value: section.claudeUsed7d
            dark: section.dark
            Layout.fillWidth: true
        }
        UtilityEditorNote {
            caption: true
            text: qsTr("Measured from local session transcripts. No quota % — plan limits aren't exposed locally.")
            dark: section.dark
        }
    }
    EditorGroupBox {
        objectName: "detectedBlock"
        dark: section.dark
        Layout.fillWidth: true

        header: Text {
            text: qsTr("Detected on this computer")
            textFormat: Text.PlainText
            font: DashboardFonts.headline
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }

        UtilityEditorNote {
            caption: true
            text: qsTr("Codex exposes a local balance API and Claude Code transcripts give real token usage. Other detected providers expose no local usage API, so no balance is shown — never estimated.")
            dark: section.dark
        }
        Repeater {
            id: detectedRows
            objectName: "detectedRows"
            model: {
                // qmllint disable type
                section.meters.aiUsage
                // qmllint enable type
                return AIUsageEditorTexts.detectedRows(section.meters)
            }

            delegate: RowLayout {
                id: providerRow
                required property aiUsageProviderRow modelData

                objectName: "detectedProvider"
                spacing: 6
                Layout.fillWidth: true

                Symbol {
                    name: providerRow.modelData.symbol
                    size: 13
                    color: DashboardSurfaceStyle.textColor(section.dark, 0)
                }
                Text {
                    objectName: "providerName"
                    text: providerRow.modelData.name
                    textFormat: Text.PlainText
                    font: DashboardFonts.body
                    color: DashboardSurfaceStyle.textColor(section.dark, 0)
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "providerValue"
                    text: providerRow.modelData.value
                    textFormat: Text.PlainText
                    font: DashboardFonts.body
                    color: DashboardSurfaceStyle.textColor(section.dark, 1)
                }
            }
        }
        UtilityEditorNote {
            objectName: "noneDetected"
            visible: detectedRows.count === 0
            text: qsTr("No supported provider installation detected.")
            dark: section.dark
        }
    }
}
