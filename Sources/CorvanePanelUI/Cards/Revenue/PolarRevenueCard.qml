import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The Polar revenue card: today's revenue against yesterday's, the recent days' bars, the
// recurring revenue, subscriptions and today's orders. A tap opens the Polar dashboard.
BusinessCardFrame {
    id: card
    objectName: "PolarRevenueCard"

    required property RevenueFeature revenue
    readonly property RevenueState revenueState: revenue.state

    readonly property revenueCardContent content: {
        // The state is a value QML has no type for; reading it makes the content follow it.
        // qmllint disable type
        card.revenueState.polar
        // qmllint enable type
        return BusinessCardsLogic.revenue(card.revenueState, new Date())
    }
    frameContent: content.frame
    symbol: "dollarsign.circle.fill"
    title: qsTr("REVENUE")
    hint: qsTr("Opens the Polar dashboard")
    refresh: () => card.revenue.refreshPolar()
    onOpenRequested: card.revenue.openWebPage(card.content.link)
    onSetupRequested: card.revenue.openModuleSettings("polarRevenue")

    Row {
        spacing: 6
        Text {
            id: todayText
            objectName: "revenueToday"
            text: card.content.today
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.bold: true
            color: "white"
        }
        Text {
            anchors.baseline: todayText.baseline
            text: qsTr("today")
            textFormat: Text.PlainText
            font.pixelSize: 8
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
    DeltaLabel {
        objectName: "revenueDelta"
        delta: card.content.delta
    }
    Item { width: 1; height: 2 }
    RevenueBars {
        objectName: "revenueBars"
        width: parent ? parent.width : 0
        height: 14
        bars: card.content.bars
        tint: card.accent
        Accessible.name: card.content.chartLabel
    }
    Item {
        width: parent ? parent.width : 0
        height: mrr.implicitHeight

        Text {
            id: mrr
            objectName: "revenueMRR"
            text: card.content.mrr
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.weight: Font.DemiBold
            color: "white"
        }
        Text {
            objectName: "revenueCounts"
            anchors.right: parent.right
            text: card.content.counts
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.weight: Font.DemiBold
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
}
