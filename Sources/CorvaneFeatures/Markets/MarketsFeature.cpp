// The markets: quotes, prices and rates fetched for the lists in force, each answer checked on
// its return against the list it was asked for; only a good answer is shown and cached.
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Markets/CryptoService.h"
#include "CorvaneServices/Information/Markets/CurrencyService.h"
#include "CorvaneServices/Information/Markets/StockService.h"

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace {

/// The stock and coin lists keep their first ten entries; a currency list holds eight.
constexpr qsizetype watchListLimit = 10;
constexpr qsizetype currencyLimit = 8;

/// A date after now (the clock was set back) is not stale until now passes it.
bool isStale(const std::optional<QDateTime> &date, double interval, const QDateTime &now)
{
    return !date || double(date->msecsTo(now)) / 1000.0 >= interval;
}

/// Seconds since 1970, the form of the caches' fetch times.
double secondsSince1970(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

/// The fetch time stored in seconds since 1970; none for 0, a negative value or no value.
std::optional<QDateTime> fetchedAt(const SettingsStore &store, const NumberSetting &row)
{
    const double seconds = store.doubleValue(row);
    if (!(seconds > 0))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000), Qt::UTC);
}

/// The cached entries whose key is still configured, in cached order; exact, case-sensitive.
template <typename T, typename Key>
QList<T> stillConfigured(const QList<T> &cached, const QList<QString> &configured, Key key)
{
    const QSet<QString> wanted(configured.cbegin(), configured.cend());
    QList<T> kept;
    for (const T &entry : cached) {
        if (wanted.contains(std::invoke(key, entry)))
            kept.append(entry);
    }
    return kept;
}

/// A stored list of texts without its empty entries; the row's default when the key holds no list.
QList<QString> nonEmptyTexts(const SettingsReader &read, const TextListSetting &row)
{
    const std::optional<QStringList> stored = read.optionalTextList(row);
    if (!stored)
        return row.fallbackList();
    QList<QString> texts;
    for (const QString &text : *stored) {
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts;
}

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

MarketsFeature::MarketsFeature(FeatureContext context, MarketsServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(services)
    , m_state(new MarketsState(this))
{
}

MarketsFeature::~MarketsFeature()
{
    m_liveness.end();
}

void MarketsFeature::load(const SettingsReader &read)
{
    m_state->setStockSymbols(nonEmptyTexts(read, SettingKeys::stockSymbols));
    m_state->setCryptoIDs(nonEmptyTexts(read, SettingKeys::cryptoIDs));
    m_state->setCurrencyBase(read.value(SettingKeys::currencyBase));
    m_state->setCurrencySymbols(nonEmptyTexts(read, SettingKeys::currencySymbols));
    // The card's own setting: every assignment is written, the one at launch too.
    setCurrencyConverterTarget(read.value(SettingKeys::currencyConverterTarget));
}

void MarketsFeature::restoreCache()
{
    const SettingsStore &store = m_context.settings;
    const SettingsReader read(store);
    if (const std::optional<QList<StockQuote>> quotes = read.value(SettingKeys::stockCache)) {
        m_state->setStockQuotes(stillConfigured(*quotes, m_state->stockSymbols(), &StockQuote::symbol));
        m_state->setStockUpdatedAt(fetchedAt(store, SettingKeys::stockCacheFetchedAt));
    }
    if (const std::optional<QList<CryptoQuote>> quotes = read.value(SettingKeys::cryptoCache)) {
        m_state->setCryptoQuotes(stillConfigured(*quotes, m_state->cryptoIDs(), &CryptoQuote::coinID));
        m_state->setCryptoUpdatedAt(fetchedAt(store, SettingKeys::cryptoCacheFetchedAt));
    }
    // Rates hold against the base they were fetched for: a cache of another base (or of no
    // recorded base) would show wrong figures, so it waits for the next fetch instead.
    if (const std::optional<QList<CurrencyRate>> rates = read.value(SettingKeys::currencyCache);
        rates && read.optionalText(SettingKeys::currencyCacheBase) == m_state->currencyBase()) {
        m_state->setCurrencyRates(stillConfigured(*rates, m_state->currencySymbols(), &CurrencyRate::symbol));
        m_state->setCurrencyUpdatedAt(fetchedAt(store, SettingKeys::currencyCacheFetchedAt));
    }
}

void MarketsFeature::refreshStocksIfStale()
{
    if (isStale(m_state->stockUpdatedAt(), quoteFreshness, m_context.now()))
        refreshStocks();
}

void MarketsFeature::refreshCryptoIfStale()
{
    if (isStale(m_state->cryptoUpdatedAt(), quoteFreshness, m_context.now()))
        refreshCrypto();
}

void MarketsFeature::refreshCurrencyIfStale()
{
    if (!currencyIsFresh())
        refreshCurrency();
}

void MarketsFeature::refreshStocks()
{
    m_context.traceOperation("refreshStocks"_L1);
    m_state->setStockError(std::nullopt);
    Async::detach(fetchStocks(m_state->stockSymbols()));
}

QCoro::Task<void> MarketsFeature::fetchStocks(QList<QString> symbols)
{
    const LivenessToken alive = m_liveness.token();
    const QList<StockQuote> quotes = co_await m_services.stocks.quotes(symbols);
    // An answer for a list no longer watched would show, and cache, the wrong tickers.
    if (!alive || m_state->stockSymbols() != symbols)
        co_return;
    if (quotes.isEmpty()) {
        if (m_state->stockQuotes().isEmpty())
            m_state->setStockError(u"Stock data unavailable"_s);
        co_return;
    }
    const QDateTime fetched = m_context.now();
    m_state->setStockQuotes(quotes);
    m_state->setStockError(std::nullopt);
    m_state->setStockUpdatedAt(fetched);
    // An encoding that failed leaves the last good cache in place.
    const QByteArray encoded = Json::encodeBytes(quotes);
    if (encoded.isEmpty())
        co_return;
    m_context.settings.set(SettingKeys::stockCache, encoded);
    m_context.settings.set(SettingKeys::stockCacheFetchedAt, secondsSince1970(fetched));
}

void MarketsFeature::refreshCrypto()
{
    m_context.traceOperation("refreshCrypto"_L1);
    m_state->setCryptoError(std::nullopt);
    Async::detach(fetchCrypto(m_state->cryptoIDs()));
}

QCoro::Task<void> MarketsFeature::fetchCrypto(QList<QString> ids)
{
    const LivenessToken alive = m_liveness.token();
    const QList<CryptoQuote> quotes = co_await m_services.crypto.quotes(ids);
    if (!alive || m_state->cryptoIDs() != ids)
        co_return;
    if (quotes.isEmpty()) {
        if (m_state->cryptoQuotes().isEmpty())
            m_state->setCryptoError(u"Crypto data unavailable"_s);
        co_return;
    }
    const QDateTime fetched = m_context.now();
    m_state->setCryptoQuotes(quotes);
    m_state->setCryptoError(std::nullopt);
    m_state->setCryptoUpdatedAt(fetched);
    const QByteArray encoded = Json::encodeBytes(quotes);
    if (encoded.isEmpty())
        co_return;
    m_context.settings.set(SettingKeys::cryptoCache, encoded);
    m_context.settings.set(SettingKeys::cryptoCacheFetchedAt, secondsSince1970(fetched));
}

QString MarketsFeature::currencyRequestKey() const
{
    return m_state->currencyBase() + u'|' + m_state->currencySymbols().join(u',');
}

bool MarketsFeature::currencyIsFresh() const
{
    return !m_state->currencyRates().isEmpty() && m_currencyFetchedFor == currencyRequestKey()
        && !isStale(m_state->currencyUpdatedAt(), currencyFreshness, m_context.now());
}

void MarketsFeature::refreshCurrency()
{
    m_context.traceOperation("refreshCurrency"_L1);
    Async::detach(reloadCurrency());
}

QCoro::Task<void> MarketsFeature::reloadCurrency()
{
    m_context.traceOperation("reloadCurrency"_L1);
    m_state->setCurrencyError(std::nullopt);
    const QString base = m_state->currencyBase();
    const QList<QString> symbols = m_state->currencySymbols();
    const LivenessToken alive = m_liveness.token();
    const QList<CurrencyRate> rates = co_await m_services.currency.latest(base, symbols);
    if (!alive)
        co_return;
    // Asked for another base or other symbols than the user now has: these figures would be
    // shown, and cached, as rates of the new ones. The newer request answers instead.
    if (base != m_state->currencyBase() || symbols != m_state->currencySymbols())
        co_return;
    if (rates.isEmpty()) {
        if (m_state->currencyRates().isEmpty())
            m_state->setCurrencyError(u"Currency data unavailable"_s);
        co_return;
    }
    const QDateTime fetched = m_context.now();
    m_currencyFetchedFor = currencyRequestKey();
    m_state->setCurrencyRates(rates);
    m_state->setCurrencyError(std::nullopt);
    m_state->setCurrencyUpdatedAt(fetched);
    m_context.settings.set(SettingKeys::currencyCache, Json::encodeBytes(rates));
    // The base the cache holds rates against, so a restore under another base skips it.
    m_context.settings.set(SettingKeys::currencyCacheBase, base);
    m_context.settings.set(SettingKeys::currencyCacheFetchedAt, secondsSince1970(fetched));
}

void MarketsFeature::setCurrencyBase(const QString &code)
{
    const QString upper = code.toUpper();
    if (upper.isEmpty() || upper == m_state->currencyBase())
        return;
    m_state->setCurrencyBase(upper);
    m_context.settings.set(SettingKeys::currencyBase, upper);
    refreshCurrency();
}

void MarketsFeature::swapCurrencyBase(const QString &code)
{
    m_context.traceOperation("swapCurrencyBase"_L1);
    const QString base = code.toUpper();
    const QString old = m_state->currencyBase();
    if (base == old || !m_state->currencySymbols().contains(base))
        return;
    QList<QString> symbols{old};
    for (const QString &symbol : m_state->currencySymbols()) {
        if (symbol != base && symbol != old)
            symbols.append(symbol);
    }
    m_state->setCurrencyBase(base);
    m_state->setCurrencySymbols(symbols);
    m_context.settings.set(SettingKeys::currencyBase, base);
    m_context.settings.set(SettingKeys::currencySymbols, QStringList(symbols));
    refreshCurrency();
}

void MarketsFeature::setCurrencyConverterTarget(const QString &code)
{
    m_state->setCurrencyConverterTarget(code);
    m_context.settings.set(SettingKeys::currencyConverterTarget, code);
}

void MarketsFeature::addStock(const QString &text)
{
    m_context.traceOperation("addStock"_L1);
    const QString symbol = StockService::display(StockService::normalized(text));
    const std::optional<QList<QString>> list = appended(m_state->stockSymbols(), symbol, watchListLimit);
    if (!list)
        return;
    // A full list drops the new ticker again, yet is written and fetched all the same.
    m_state->setStockSymbols(*list);
    m_context.settings.set(SettingKeys::stockSymbols, QStringList(*list));
    refreshStocks();
}

void MarketsFeature::removeStock(const QString &symbol)
{
    m_context.traceOperation("removeStock"_L1);
    QList<QString> list = m_state->stockSymbols();
    list.removeAll(symbol);
    m_state->setStockSymbols(list);
    m_context.settings.set(SettingKeys::stockSymbols, QStringList(list));
    QList<StockQuote> quotes = m_state->stockQuotes();
    quotes.removeIf([&](const StockQuote &quote) { return quote.symbol == symbol; });
    m_state->setStockQuotes(quotes);
}

void MarketsFeature::addCrypto(const QString &text)
{
    m_context.traceOperation("addCrypto"_L1);
    const std::optional<QList<QString>> list = appended(m_state->cryptoIDs(), text.trimmed().toLower(), watchListLimit);
    if (!list)
        return;
    m_state->setCryptoIDs(*list);
    m_context.settings.set(SettingKeys::cryptoIDs, QStringList(*list));
    refreshCrypto();
}

void MarketsFeature::removeCrypto(const QString &id)
{
    m_context.traceOperation("removeCrypto"_L1);
    QList<QString> list = m_state->cryptoIDs();
    list.removeAll(id);
    m_state->setCryptoIDs(list);
    m_context.settings.set(SettingKeys::cryptoIDs, QStringList(list));
    QList<CryptoQuote> quotes = m_state->cryptoQuotes();
    quotes.removeIf([&](const CryptoQuote &quote) { return quote.coinID == id; });
    m_state->setCryptoQuotes(quotes);
}

void MarketsFeature::addCurrencySymbol(const QString &text)
{
    m_context.traceOperation("addCurrencySymbol"_L1);
    const QString code = text.trimmed().toUpper();
    // The limit holds before appending: the list never grows past eight.
    if (code == m_state->currencyBase() || m_state->currencySymbols().size() >= currencyLimit)
        return;
    const std::optional<QList<QString>> list = appended(m_state->currencySymbols(), code, currencyLimit);
    if (!list)
        return;
    m_state->setCurrencySymbols(*list);
    m_context.settings.set(SettingKeys::currencySymbols, QStringList(*list));
    refreshCurrency();
}

void MarketsFeature::removeCurrencySymbol(const QString &code)
{
    m_context.traceOperation("removeCurrencySymbol"_L1);
    QList<QString> list = m_state->currencySymbols();
    list.removeAll(code);
    m_state->setCurrencySymbols(list);
    m_context.settings.set(SettingKeys::currencySymbols, QStringList(list));
    QList<CurrencyRate> rates = m_state->currencyRates();
    rates.removeIf([&](const CurrencyRate &rate) { return rate.symbol == code; });
    m_state->setCurrencyRates(rates);
}

bool MarketsFeature::historyIsFresh(const QString &key) const
{
    const auto loaded = m_historyAt.constFind(key);
    return loaded != m_historyAt.cend() && loaded->msecsTo(m_context.now()) < historyFreshness * 1000;
}

void MarketsFeature::refreshCryptoHistory(const QString &id)
{
    m_context.traceOperation("refreshCryptoHistory"_L1);
    m_wantedCryptoHistoryID = id;
    if (m_state->cryptoHistoryID() == id && !m_state->cryptoHistory().isEmpty() && historyIsFresh(u"crypto|"_s + id))
        return;
    Async::detach(loadCryptoHistory(id));
}

QCoro::Task<void> MarketsFeature::loadCryptoHistory(QString id)
{
    const LivenessToken alive = m_liveness.token();
    const QList<double> prices = co_await m_services.crypto.history(id, CryptoService::defaultDays);
    // A late answer for a coin the card no longer shows would replace the right one.
    if (!alive || prices.isEmpty() || m_wantedCryptoHistoryID != id)
        co_return;
    m_state->setCryptoHistory(prices);
    m_state->setCryptoHistoryID(id);
    m_historyAt.insert(u"crypto|"_s + id, m_context.now());
}

void MarketsFeature::refreshStockHistory(const QString &symbol)
{
    m_context.traceOperation("refreshStockHistory"_L1);
    m_wantedStockHistorySymbol = symbol;
    if (m_state->stockHistorySymbol() == symbol && !m_state->stockHistory().isEmpty()
        && historyIsFresh(u"stock|"_s + symbol))
        return;
    Async::detach(loadStockHistory(symbol));
}

QCoro::Task<void> MarketsFeature::loadStockHistory(QString symbol)
{
    const LivenessToken alive = m_liveness.token();
    const QList<double> closes = co_await m_services.stocks.history(symbol);
    if (!alive || closes.isEmpty() || m_wantedStockHistorySymbol != symbol)
        co_return;
    m_state->setStockHistory(closes);
    m_state->setStockHistorySymbol(symbol);
    m_historyAt.insert(u"stock|"_s + symbol, m_context.now());
}

#include "moc_MarketsFeature.cpp"
