import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The Meta ads card: the chosen account's spend today against yesterday in its own currency,
// the recent days' bars, and today's impressions, clicks, click-through rate and active
// campaigns. A tap opens the account's campaigns in Ads Manager.
BusinessCardFrame {
    id: card
    objectName: "MetaAdsCard"

    required property RevenueFeature revenue
    readonly property RevenueState revenueState: revenue.state

    readonly property adSpendCardContent content: {
        // qmllint disable type
        card.revenueState.metaAds
        // qmllint enable type
        return BusinessCardsLogic.adSpend(card.revenueState, new Date())
    }
    frameContent: content.frame
    symbol: "megaphone.fill"
    title: qsTr("META ADS")
    hint: qsTr("Opens Ads Manager")
    refresh: () => card.revenue.refreshMetaAds()
    onOpenRequested: card.revenue.openWebPage(card.content.link)
    onSetupRequested: card.revenue.openModuleSettings("metaAds")

    Row {
        spacing: 6
        Text {
            id: spend
            objectName: "adSpendToday"
            text: card.content.today
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.bold: true
            color: "white"
        }
        Text {
            anchors.baseline: spend.baseline
            text: qsTr("spent today")
            textFormat: Text.PlainText
            font.pixelSize: 8
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
    DeltaLabel {
        objectName: "adSpendDelta"
        delta: card.content.delta
    }
    Item { width: 1; height: 2 }
    RevenueBars {
        objectName: "adSpendBars"
        width: parent ? parent.width : 0
        height: 14
        bars: card.content.bars
        tint: card.accent
        Accessible.ignored: true
    }
    Item {
        id: bottomRow
        width: parent ? parent.width : 0
        height: counts.implicitHeight
        // Shrinks to 85 % before the row is cut; measured at the full size, so the fit does
        // not follow its own result.
        readonly property real fit: Math.max(0.85, Math.min(1, width / Math.max(1, metrics.advanceWidth(counts.text)
                                                                                   + 6 + metrics.advanceWidth(active.text))))

        FontMetrics {
            id: metrics
            font.pixelSize: 8
            font.weight: Font.DemiBold
        }

        Text {
            id: counts
            objectName: "adSpendCounts"
            width: bottomRow.width - (active.text.length > 0 ? metrics.advanceWidth(active.text) * bottomRow.fit + 6 : 0)
            text: card.content.counts
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 8 * bottomRow.fit
            font.weight: Font.DemiBold
            color: "white"
        }
        Text {
            id: active
            objectName: "adSpendActive"
            anchors.right: parent.right
            text: card.content.active
            textFormat: Text.PlainText
            font.pixelSize: 8 * bottomRow.fit
            font.weight: Font.DemiBold
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
}
