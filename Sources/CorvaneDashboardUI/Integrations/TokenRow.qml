import QtQuick
import QtQuick.Layouts
import Corvane.SharedUI
import Corvane.DashboardUI

// The row of one credential in the Dashboard's credential forms: its title with the state
// word (the latest check, else "Saved" while one is stored), the secret field, Save, which
// hands the typed text to the caller, and Clear, which empties the field and, while one is
// stored, asks the caller to remove the stored credential. It validates nothing: Save is
// always enabled, and what saving empty text means is the caller's.
ColumnLayout {
    id: row

    property string title
    property alias text: secret.text
    property bool configured: false
    /// The latest check's outcome; empty while no check ran.
    property string status
    property alias stored: secret.stored
    property alias hasStored: secret.hasStored
    property bool dark: Appearance.dashboardDark
    readonly property alias secretField: secret
    readonly property tokenIndicator indicator: IntegrationsTexts.tokenIndicator(status, configured)

    signal save()
    /// Clear was pressed while a credential is stored: the caller removes it.
    signal removeRequested()
    signal copyStoredRequested()

    spacing: 4

    RowLayout {
        objectName: "tokenHeader"
        Layout.fillWidth: true

        Text {
            objectName: "tokenTitle"
            text: row.title
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(row.dark, 0)
        }
        Item { Layout.fillWidth: true }
        RowLayout {
            id: tokenState
            objectName: "tokenState"
            visible: row.indicator.visible
            spacing: 4

            readonly property color tone: row.indicator.tone === TokenTone.Positive ? Appearance.systemColor("green", row.dark)
                                        : row.indicator.tone === TokenTone.Warning ? Appearance.systemColor("orange", row.dark)
                                        : DashboardSurfaceStyle.textColor(row.dark, 1)
            Symbol {
                name: row.indicator.symbol
                size: 11
                color: tokenState.tone
            }
            Text {
                objectName: "tokenStateText"
                text: row.indicator.text
                textFormat: Text.PlainText
                font: DashboardFonts.caption
                color: tokenState.tone
            }
        }
    }
    RowLayout {
        spacing: 6
        Layout.fillWidth: true

        RevealableSecretField {
            id: secret
            title: row.title
            dark: row.dark
            Layout.fillWidth: true
            onCopyStoredRequested: row.copyStoredRequested()
        }
        DashboardButton {
            objectName: "saveButton"
            text: qsTr("Save")
            dark: row.dark
            onClicked: row.save()
        }
        DashboardButton {
            objectName: "clearButton"
            iconOnly: true
            text: qsTr("Clear")
            symbol: "xmark.circle"
            dark: row.dark
            onClicked: {
                secret.text = ""
                if (row.configured)
                    row.removeRequested()
            }
        }
    }
}
