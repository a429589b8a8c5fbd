@doc The stocks, crypto and currency sections of the module editor: the watch lists, their
@doc latest prices and failure sentences, the base currency (a write changes it), and adding,
@doc removing and fetching again.

stockSymbols
stockQuotes
stockError
cryptoIDs
cryptoQuotes
cryptoError
currencyBase
currencyRates
currencyError

@action addStock(const QString &text)
@action removeStock(const QString &symbol)
@action refreshStocks()
@action addCrypto(const QString &text)
@action removeCrypto(const QString &id)
@action refreshCrypto()
@action addCurrencySymbol(const QString &text)
@action removeCurrencySymbol(const QString &code)
@action refreshCurrency()
