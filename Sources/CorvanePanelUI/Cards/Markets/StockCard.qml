import QtQuick
import Corvane.PanelUI
import Corvane.Features

// One ticker of the stock watch list at a time: its price, its change and a month of closes;
// the chevrons step through the list and each shown ticker asks the feature for its history.
MarketCardView {
    id: card

    required property MarketsFeature markets
    readonly property MarketsState marketsState: markets.state

    MarketEntryFigures {
        id: figures
        state: card.marketsState
        crypto: false
        entry: card.entry
    }

    entries: marketsState.stockSymbols
    symbol: "chart.line.uptrend.xyaxis"
    title: "STOCKS"
    previousLabel: qsTr("Previous symbol")
    nextLabel: qsTr("Next symbol")
    caption: qsTr("CNBC · Yahoo 1mo")

    hasQuote: figures.hasQuote
    name: figures.name
    price: figures.price
    pill: figures.pill
    up: figures.up
    history: figures.history
    message: figures.message

    onHistoryWanted: entry => markets.refreshStockHistory(entry)
}
