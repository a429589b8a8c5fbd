// The market watch lists as the module editor edits them: tickers, coin ids and quote
// currencies added as typed and removed with their prices, each list stored at once.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Markets/StockService.h"

using namespace Qt::StringLiterals;

namespace {

/// The stock and coin lists keep their first ten entries; a currency list holds eight.
constexpr qsizetype watchListLimit = 10;
constexpr qsizetype currencyLimit = 8;

/// `list` with `entry` appended, cut back to its first `limit` entries; none when the entry is
/// empty or already listed.
std::optional<QList<QString>> appended(QList<QString> list, const QString &entry, qsizetype limit)
{
    if (entry.isEmpty() || list.contains(entry))
        return std::nullopt;
    list.append(entry);
    if (list.size() > limit)
        list.resize(limit);
    return list;
}

} // namespace

void AppModel::addStock(const QString &text)
{
    trace("addStock"_L1);
    const QString symbol = StockService::display(StockService::normalized(text));
    const std::optional<QList<QString>> list = appended(stockSymbols(), symbol, watchListLimit);
    if (!list)
        return;
    // A full list drops the new ticker again, yet is written and fetched all the same.
    setStockSymbols(*list);
    defaults().set(SettingKeys::stockSymbols, QStringList(*list));
    refreshStocks();
}

void AppModel::removeStock(const QString &symbol)
{
    trace("removeStock"_L1);
    QList<QString> list = stockSymbols();
    list.removeAll(symbol);
    setStockSymbols(list);
    defaults().set(SettingKeys::stockSymbols, QStringList(list));
    QList<StockQuote> quotes = stockQuotes();
    quotes.removeIf([&](const StockQuote &quote) { return quote.symbol == symbol; });
    setStockQuotes(quotes);
}

void AppModel::addCrypto(const QString &text)
{
    trace("addCrypto"_L1);
    const std::optional<QList<QString>> list = appended(cryptoIDs(), text.trimmed().toLower(), watchListLimit);
    if (!list)
        return;
    setCryptoIDs(*list);
    defaults().set(SettingKeys::cryptoIDs, QStringList(*list));
    refreshCrypto();
}

void AppModel::removeCrypto(const QString &id)
{
    trace("removeCrypto"_L1);
    QList<QString> list = cryptoIDs();
    list.removeAll(id);
    setCryptoIDs(list);
    defaults().set(SettingKeys::cryptoIDs, QStringList(list));
    QList<CryptoQuote> quotes = cryptoQuotes();
    quotes.removeIf([&](const CryptoQuote &quote) { return quote.coinID == id; });
    setCryptoQuotes(quotes);
}

void AppModel::addCurrencySymbol(const QString &text)
{
    trace("addCurrencySymbol"_L1);
    const QString code = text.trimmed().toUpper();
    // The limit holds before appending: the list never grows past eight.
    if (code == currencyBase() || currencySymbols().size() >= currencyLimit)
        return;
    const std::optional<QList<QString>> list = appended(currencySymbols(), code, currencyLimit);
    if (!list)
        return;
    setCurrencySymbols(*list);
    defaults().set(SettingKeys::currencySymbols, QStringList(*list));
    refreshCurrency();
}

void AppModel::removeCurrencySymbol(const QString &code)
{
    trace("removeCurrencySymbol"_L1);
    QList<QString> list = currencySymbols();
    list.removeAll(code);
    setCurrencySymbols(list);
    defaults().set(SettingKeys::currencySymbols, QStringList(list));
    QList<CurrencyRate> rates = currencyRates();
    rates.removeIf([&](const CurrencyRate &rate) { return rate.symbol == code; });
    setCurrencyRates(rates);
}
