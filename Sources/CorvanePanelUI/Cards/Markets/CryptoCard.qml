import QtQuick
import Corvane.PanelUI
import Corvane.Features

// One coin of the crypto watch list at a time: its ticker, its dollar price, its change over
// 24 hours and a week of prices; the chevrons step through the list and each shown coin asks
// the feature for its history.
MarketCardView {
    id: card

    required property MarketsFeature markets
    readonly property MarketsState marketsState: markets.state

    MarketEntryFigures {
        id: figures
        state: card.marketsState
        crypto: true
        entry: card.entry
    }

    entries: marketsState.cryptoIDs
    symbol: "bitcoinsign.circle"
    title: "CRYPTO"
    previousLabel: qsTr("Previous coin")
    nextLabel: qsTr("Next coin")
    caption: qsTr("CoinGecko · 7d")

    hasQuote: figures.hasQuote
    name: figures.name
    price: figures.price
    pill: figures.pill
    up: figures.up
    history: figures.history
    message: figures.message

    onHistoryWanted: entry => markets.refreshCryptoHistory(entry)
}
