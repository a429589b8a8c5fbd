pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The stocks module's section: the watched tickers with their last prices, adding and removing
// them, and fetching the quotes again.
ColumnLayout {
    id: section

    required property MarketsFeature markets
    readonly property MarketsState marketsState: markets.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark

    // The draft empties whether or not the model took the ticker.
    function add() {
        markets.addStock(drafts.stockDraft)
        drafts.stockDraft = ""
    }

    spacing: 10

    MarketAddRow {
        prompt: qsTr("Add symbol (e.g. AAPL)")
        draft: section.drafts.stockDraft
        dark: section.dark
        Layout.fillWidth: true
        onEdited: text => section.drafts.stockDraft = text
        onSubmitted: section.add()
    }
    Repeater {
        objectName: "stockRows"
        model: section.marketsState.stockSymbols

        RowLayout {
            id: entry

            required property string modelData
            readonly property string price: {
                section.marketsState.stockQuotes
                return InformationEditorTexts.stockPrice(section.marketsState, modelData)
            }

            objectName: "stockRow"
            spacing: 8
            Layout.fillWidth: true

            Text {
                objectName: "symbol"
                text: entry.modelData
                textFormat: Text.PlainText
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 0)
                Layout.fillWidth: true
            }
            Text {
                objectName: "price"
                visible: entry.price.length > 0
                text: entry.price
                textFormat: Text.PlainText
                font: DashboardFonts.body
                color: DashboardSurfaceStyle.textColor(section.dark, 1)
            }
            MarketRemoveButton {
                dark: section.dark
                onClicked: section.markets.removeStock(entry.modelData)
            }
        }
    }
    MarketFooter {
        source: qsTr("Free CNBC quotes · plain US tickers (AAPL, SPY).")
        error: section.marketsState.stockError
        dark: section.dark
        Layout.fillWidth: true
        onRefresh: section.markets.refreshStocks()
    }
}
