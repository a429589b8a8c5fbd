import QtQuick
import Corvane.PanelUI
import Corvane.Core
import Corvane.Features

// One coin of the crypto watch list at a time: its ticker, its dollar price, its change over
// 24 hours and a week of prices; the chevrons step through the list and each shown coin asks
// the feature for its history.
MarketCardView {
    id: card

    required property MarketsFeature markets
    readonly property MarketsState marketsState: markets.state
    readonly property var quote: MarketCardLogic.cryptoQuote(marketsState.cryptoQuotes, entry)

    entries: marketsState.cryptoIDs
    symbol: "bitcoinsign.circle"
    title: "CRYPTO"
    previousLabel: qsTr("Previous coin")
    nextLabel: qsTr("Next coin")
    caption: qsTr("CoinGecko · 7d")

    hasQuote: quote !== undefined
    name: hasQuote ? quote.symbol : ""
    price: hasQuote ? MarketCardLogic.cryptoPrice(quote) : ""
    pill: hasQuote ? MarketCardLogic.cryptoPill(quote) : ""
    up: hasQuote && MarketCardLogic.cryptoRises(quote)
    history: MarketCardLogic.history(marketsState.cryptoHistory, marketsState.cryptoHistoryID, entry)
    message: MarketCardLogic.message(marketsState.cryptoError)

    onHistoryWanted: entry => markets.refreshCryptoHistory(entry)
}
