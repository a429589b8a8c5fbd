import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The deploys section: what the card shows and how to make a Cloudflare token, then, once
// connected, the account (with two or more), the Pages project and the zone for visitors with
// "Disconnect", or the token field; the feature's status and a refresh of the pickers and the
// deploy. Each choice is stored by the feature the moment it is made.
ColumnLayout {
    id: section

    required property CloudflareFeature cloudflare
    readonly property CloudflareFeatureState cloudflareState: cloudflare.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property cloudflareEditorContent content: {
        // qmllint disable type
        section.cloudflareState.cloudflare
        // qmllint enable type
        return BusinessEditorTexts.cloudflare(section.cloudflareState)
    }

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("The latest production deploy of a Cloudflare Pages project and, if you pick a zone, today's visitors. Read-only; the token stays in your keyring.")
        dark: section.dark
    }
    Text {
        objectName: "steps"
        text: qsTr("Cloudflare → My Profile → API Tokens → Create token → Custom: Account → Cloudflare Pages → Read. Add Zone → Analytics → Read for visitors.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.callout
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    UtilityEditorPicker {
        objectName: "accountPicker"
        visible: section.content.connection.connected && section.content.showsAccounts
        label: qsTr("Account")
        values: section.content.accountValues
        titles: section.content.accountTitles
        selection: section.content.accountID
        dark: section.dark
        Layout.fillWidth: true
        onPicked: value => section.cloudflare.setCloudflareAccount(value)
    }
    UtilityEditorPicker {
        objectName: "projectPicker"
        visible: section.content.connection.connected
        label: qsTr("Pages project")
        values: section.content.projectValues
        titles: section.content.projectTitles
        selection: section.content.project
        dark: section.dark
        Layout.fillWidth: true
        onPicked: value => section.cloudflare.setCloudflareProject(value)
    }
    UtilityEditorPicker {
        objectName: "zonePicker"
        visible: section.content.connection.connected
        label: qsTr("Zone for visitors")
        values: section.content.zoneValues
        titles: section.content.zoneTitles
        selection: section.content.zoneID
        dark: section.dark
        Layout.fillWidth: true
        onPicked: value => section.cloudflare.setCloudflareZone(value)
    }
    EditorButton {
        objectName: "disconnect"
        visible: section.content.connection.connected
        text: qsTr("Disconnect")
        symbol: "xmark.circle"
        destructive: true
        dark: section.dark
        onClicked: section.cloudflare.disconnectCloudflare()
    }
    EditorTokenField {
        objectName: "tokenField"
        visible: !section.content.connection.connected
        label: qsTr("API token")
        busy: section.content.connection.busy
        dark: section.dark
        onConnectRequested: token => section.cloudflare.startCloudflareConnect(token)
    }
    BusinessEditorStatus {
        status: section.content.connection.status
        refreshEnabled: section.content.connection.refreshEnabled
        dark: section.dark
        onRefreshRequested: section.cloudflare.refreshCloudflareNow()
    }
}
