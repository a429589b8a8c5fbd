import QtQuick
import Corvane.PanelUI

// One account's page: the live view, the status sentence, the cached summary or the placeholder.
Item {
    id: slot

    property storeSummaryPage page
    property string status
    readonly property StoreColors colors: StoreColors {}

    StoreLiveView {
        anchors.fill: parent
        visible: slot.page.isLive
        page: slot.page
    }
    Text {
        objectName: "pageStatus"
        anchors.fill: parent
        visible: slot.page.isStatus
        verticalAlignment: Text.AlignVCenter
        text: slot.status
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 9
        color: slot.colors.secondary
        elide: Text.ElideRight
    }
    CachedTeamSummary {
        anchors.fill: parent
        visible: slot.page.isCached
        appName: slot.page.appName
        primary: slot.page.primary
        secondary: slot.page.secondary
        rating: slot.page.isCached ? slot.page.rating : ""
    }
    TeamPendingPage {
        anchors.fill: parent
        visible: slot.page.isPlaceholder
        name: slot.page.name
    }
}
