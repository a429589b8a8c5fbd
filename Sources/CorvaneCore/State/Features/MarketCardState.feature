@doc The stock and crypto cards: the watch lists, their quotes and failure sentences, the one
@doc price history the model holds for each and the entry it belongs to, and the history requests.

stockSymbols
stockQuotes
stockError
stockHistory
stockHistorySymbol
cryptoIDs
cryptoQuotes
cryptoError
cryptoHistory
cryptoHistoryID

@action refreshStockHistory(const QString &symbol)
@action refreshCryptoHistory(const QString &id)
