import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The ad-spend section: what the card shows and which Meta token to make, then, once
// connected, the ad account (its list reloaded each time it comes on screen) with
// "Disconnect", or the token field; the feature's status and a refresh.
ColumnLayout {
    id: section

    required property RevenueFeature revenue
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property metaAdsEditorContent content: {
        // Reading the state makes the content follow it.
        section.revenue.state.metaAds
        return BusinessEditorTexts.metaAds(section.revenue.state)
    }

    spacing: 10

    UtilityEditorNote {
        objectName: "intro"
        text: qsTr("Today's spend, impressions, clicks and CTR for one Meta ad account, with a 14-day spend trend. Read-only; the token stays in your keyring and is sent only to Meta.")
        dark: section.dark
    }
    Text {
        objectName: "steps"
        text: qsTr("Best: Meta Business Settings → Users → System users → Generate token, with ads_read, assigned to your ad account. System-user tokens don't expire. A token from Graph API Explorer works too, but expires within hours unless you extend it.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: DashboardFonts.callout
        color: DashboardSurfaceStyle.textColor(section.dark, 1)
        Layout.fillWidth: true
    }
    UtilityEditorPicker {
        objectName: "accountPicker"
        visible: section.content.connection.connected
        label: qsTr("Ad account")
        values: section.content.accountValues
        titles: section.content.accountTitles
        selection: section.content.accountID
        dark: section.dark
        Layout.fillWidth: true
        // The list is loaded afresh whenever the picker comes on screen.
        onVisibleChanged: {
            if (visible)
                section.revenue.loadMetaAdAccounts()
        }
        Component.onCompleted: {
            if (visible)
                section.revenue.loadMetaAdAccounts()
        }
        onPicked: value => section.revenue.setMetaAdAccount(value)
    }
    EditorButton {
        objectName: "disconnect"
        visible: section.content.connection.connected
        text: qsTr("Disconnect")
        symbol: "xmark.circle"
        destructive: true
        dark: section.dark
        onClicked: section.revenue.disconnectMetaAds()
    }
    EditorTokenField {
        objectName: "tokenField"
        visible: !section.content.connection.connected
        label: qsTr("Access token")
        busy: section.content.connection.busy
        dark: section.dark
        onConnectRequested: token => section.revenue.connectMetaAds(token)
    }
    BusinessEditorStatus {
        status: section.content.connection.status
        refreshEnabled: section.content.connection.refreshEnabled
        dark: section.dark
        onRefreshRequested: section.revenue.refreshMetaAds()
    }
}
