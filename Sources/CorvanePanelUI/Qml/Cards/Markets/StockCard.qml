import QtQuick
import Corvane.PanelUI
import Corvane.Core
import Corvane.Features

// One ticker of the stock watch list at a time: its price, its change and a month of closes;
// the chevrons step through the list and each shown ticker asks the feature for its history.
MarketCardView {
    id: card

    required property MarketsFeature markets
    readonly property MarketsState marketsState: markets.state
    readonly property var quote: MarketCardLogic.stockQuote(marketsState.stockQuotes, entry)

    entries: marketsState.stockSymbols
    symbol: "chart.line.uptrend.xyaxis"
    title: "STOCKS"
    previousLabel: qsTr("Previous symbol")
    nextLabel: qsTr("Next symbol")
    caption: qsTr("CNBC · Yahoo 1mo")

    hasQuote: quote !== undefined
    name: hasQuote ? entry : ""
    price: hasQuote ? MarketCardLogic.stockPrice(quote) : ""
    pill: hasQuote ? MarketCardLogic.stockPill(quote) : ""
    up: hasQuote && MarketCardLogic.stockRises(quote)
    history: MarketCardLogic.history(marketsState.stockHistory, marketsState.stockHistorySymbol, entry)
    message: MarketCardLogic.message(marketsState.stockError)

    onHistoryWanted: entry => markets.refreshStockHistory(entry)
}
