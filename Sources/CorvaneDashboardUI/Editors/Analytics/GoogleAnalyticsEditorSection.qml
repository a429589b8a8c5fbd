import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The Google Analytics section: the setup steps, the property ID (stored as it is typed,
// refreshed once the typing pauses), the service-account key kept in the keyring, its
// account, the status, and a refresh.
ColumnLayout {
    id: section

    required property AnalyticsFeature analytics
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property AnalyticsState analyticsState: analytics.state
    readonly property bool hasKey: analyticsState.hasGaServiceAccountEmail
    readonly property bool connected: hasKey && analyticsState.gaPropertyID.length > 0

    spacing: 10

    Component.onCompleted: analytics.loadGAServiceAccountIfNeeded()

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Live visitors and today vs yesterday for one GA4 property. Read-only: Corvane signs in with a service account you create, and the key stays in your keyring.")
        dark: section.dark
    }
    Text {
        objectName: "steps"
        text: UtilityEditorTexts.analyticsSteps()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.callout
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    ColumnLayout {
        spacing: 4
        Layout.fillWidth: true

        Text {
            text: qsTr("Property ID (Admin → Property details)")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        TextField {
            objectName: "propertyField"
            Accessible.name: qsTr("Property ID (Admin → Property details)")
            text: section.analyticsState.gaPropertyID
            Layout.fillWidth: true
            onTextEdited: section.analytics.typeGAPropertyID(text)
        }
    }
    RowLayout {
        spacing: 8

        EditorButton {
            objectName: "keyButton"
            text: section.hasKey ? qsTr("Replace key file…") : qsTr("Choose key file…")
            symbol: "person.badge.key.fill"
            dark: section.dark
            onClicked: section.analytics.chooseGAServiceAccountKey()
        }
        EditorButton {
            objectName: "disconnect"
            visible: section.hasKey
            text: qsTr("Disconnect")
            symbol: "xmark.circle.fill"
            destructive: true
            dark: section.dark
            onClicked: section.analytics.disconnectGoogleAnalytics()
        }
    }
    RowLayout {
        objectName: "grantViewer"
        visible: section.hasKey
        spacing: 12
        Layout.fillWidth: true

        Text {
            text: qsTr("Grant Viewer to")
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        TextEdit {
            objectName: "accountEmail"
            text: section.analyticsState.gaServiceAccountEmail
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            font.family: "monospace"
            font.pixelSize: DashboardFonts.callout.pixelSize
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
            horizontalAlignment: TextEdit.AlignRight
            Layout.fillWidth: true
        }
    }
    UtilityEditorWarning {
        objectName: "status"
        visible: section.analyticsState.hasGaStatus
        text: section.analyticsState.gaStatus
        dark: section.dark
    }
    EditorButton {
        objectName: "refreshNow"
        text: qsTr("Refresh now")
        symbol: "arrow.clockwise"
        enabled: section.connected
        dark: section.dark
        onClicked: section.analytics.refreshGoogleAnalyticsNow()
    }
}
