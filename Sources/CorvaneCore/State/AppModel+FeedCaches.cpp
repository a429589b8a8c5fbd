// The last fetched feeds, put back at creation so the panel shows them before the first fetch.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Settings/SettingsReader.h"

#include "CorvaneModels/Information/CachedFootball.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace {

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

} // namespace

void AppModel::restoreExtensionCaches()
{
    const SettingsStore &store = defaults();
    const SettingsReader read(store);
    const QDateTime current = now();

    m_prayer->restoreCache();

    // Weather: no age limit; the module loop fetches again when it is stale.
    m_weather->restoreCache(store);

    // Football: the league followed now only; finished matches stay 12 hours, others 3.
    if (const std::optional<CachedFootball> football = read.value(SettingKeys::footballCache);
        football && football->league.value_or(FootballLeague::premierLeague) == footballLeague()) {
        QList<Fixture> kept;
        for (const Fixture &fixture : football->fixtures) {
            if (fixture.date >= current.addSecs(fixture.isFinished() ? -43200 : -10800))
                kept.append(fixture);
        }
        setLeagueTable(football->table);
        setFixtures(kept);
        setFootballLeagueLogo(football->leagueLogo);
        setFootballUpdatedAt(fetchedAt(store, SettingKeys::footballCacheFetchedAt));
    }

    if (const std::optional<QList<StockQuote>> quotes = read.value(SettingKeys::stockCache)) {
        setStockQuotes(stillConfigured(*quotes, stockSymbols(), &StockQuote::symbol));
        setStockUpdatedAt(fetchedAt(store, SettingKeys::stockCacheFetchedAt));
    }

    if (const std::optional<QList<CryptoQuote>> quotes = read.value(SettingKeys::cryptoCache)) {
        setCryptoQuotes(stillConfigured(*quotes, cryptoIDs(), &CryptoQuote::coinID));
        setCryptoUpdatedAt(fetchedAt(store, SettingKeys::cryptoCacheFetchedAt));
    }

    // Rates hold against the base they were fetched for: a cache of another base (or of no
    // recorded base) would show wrong figures, so it waits for the next fetch instead.
    if (const std::optional<QList<CurrencyRate>> rates = read.value(SettingKeys::currencyCache);
        rates && read.optionalText(SettingKeys::currencyCacheBase) == currencyBase()) {
        setCurrencyRates(stillConfigured(*rates, currencySymbols(), &CurrencyRate::symbol));
        setCurrencyUpdatedAt(fetchedAt(store, SettingKeys::currencyCacheFetchedAt));
    }
}
