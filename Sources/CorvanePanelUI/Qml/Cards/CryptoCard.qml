import QtQuick
import Corvane.PanelUI
import Corvane.Core

// One coin of the crypto watch list at a time: its ticker, its dollar price, its change over
// 24 hours and a week of prices; the chevrons step through the list and each shown coin asks
// the model for its history.
MarketCardView {
    id: card

    required property MarketCardState marketCard
    readonly property var quote: MarketCardLogic.cryptoQuote(marketCard.cryptoQuotes, entry)

    entries: marketCard.cryptoIDs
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
    history: MarketCardLogic.history(marketCard.cryptoHistory, marketCard.cryptoHistoryID, entry)
    message: MarketCardLogic.message(marketCard.cryptoError)

    onHistoryWanted: entry => marketCard.refreshCryptoHistory(entry)
}
