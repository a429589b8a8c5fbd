import QtQuick
import Corvane.PanelUI
import Corvane.Core

// One ticker of the stock watch list at a time: its price, its change and a month of closes;
// the chevrons step through the list and each shown ticker asks the model for its history.
MarketCardView {
    id: card

    required property MarketCardState marketCard
    readonly property var quote: MarketCardLogic.stockQuote(marketCard.stockQuotes, entry)

    entries: marketCard.stockSymbols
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
    history: MarketCardLogic.history(marketCard.stockHistory, marketCard.stockHistorySymbol, entry)
    message: MarketCardLogic.message(marketCard.stockError)

    onHistoryWanted: entry => marketCard.refreshStockHistory(entry)
}
