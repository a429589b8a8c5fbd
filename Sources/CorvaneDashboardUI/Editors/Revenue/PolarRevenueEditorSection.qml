import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The revenue section: what the card shows and how to make a Polar token, then the connection
// ("Polar" with "Disconnect") or the token field, the feature's status and a refresh. Everything
// it shows is the feature's; the token reaches the keyring only through the feature.
ColumnLayout {
    id: section

    required property RevenueFeature revenue
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property businessEditorConnection content: {
        // Reading the state makes the content follow it.
        section.revenue.state.polar
        return BusinessEditorTexts.polar(section.revenue.state)
    }

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Today's revenue and orders, MRR, active subscriptions and a 14-day trend from Polar. Read-only; the token stays in your keyring. Amounts show in USD, Polar's default currency.")
        dark: section.dark
    }
    Text {
        objectName: "steps"
        text: qsTr("Polar → Settings → Organization access tokens → New token, with the metrics:read scope.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.callout
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    EditorValueRow {
        objectName: "connectedRow"
        visible: section.content.connected
        label: qsTr("Polar")
        value: qsTr("Connected")
        dark: section.dark
        Layout.fillWidth: true
    }
    EditorButton {
        objectName: "disconnect"
        visible: section.content.connected
        text: qsTr("Disconnect")
        symbol: "xmark.circle"
        destructive: true
        dark: section.dark
        onClicked: section.revenue.disconnectPolar()
    }
    EditorTokenField {
        objectName: "tokenField"
        visible: !section.content.connected
        label: qsTr("Organization access token")
        busy: section.content.busy
        dark: section.dark
        onConnectRequested: token => section.revenue.connectPolar(token)
    }
    BusinessEditorStatus {
        status: section.content.status
        refreshEnabled: section.content.refreshEnabled
        dark: section.dark
        onRefreshRequested: section.revenue.refreshPolar()
    }
}
