// The last fetched feeds, put back at creation so the panel shows them before the first fetch.
#include "AppModel.h"

#include "CorvanePlatform/Settings/SettingsReader.h"

#include "CorvaneModels/Information/CachedFootball.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace {

/// The fetch time stored in seconds since 1970; none for 0, a negative value or no value.
std::optional<QDateTime> fetchedAt(const SettingsStore &store, const QString &key)
{
    const double seconds = store.doubleValue(key);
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

    // Prayer times: only a schedule still valid and made for this place and these options.
    if (const std::optional<PrayerSchedule> schedule = read.decoded<PrayerSchedule>(u"prayerCache"_s)) {
        const std::optional<QVariant> key = store.value(u"prayerCacheKey"_s);
        if (schedule->validUntil && *schedule->validUntil > current && key
            && key->typeId() == QMetaType::QString && key->toString() == prayerRequestKey()) {
            setPrayer(schedule);
            setPrayerUpdatedAt(fetchedAt(store, u"prayerCacheFetchedAt"_s));
        }
    }

    // Weather: no age limit; the module loop fetches again when it is stale.
    m_weather->restoreCache(store);

    // Football: the league followed now only; finished matches stay 12 hours, others 3.
    if (const std::optional<CachedFootball> football = read.decoded<CachedFootball>(u"footballCache"_s);
        football && football->league.value_or(FootballLeague::premierLeague) == footballLeague()) {
        QList<Fixture> kept;
        for (const Fixture &fixture : football->fixtures) {
            if (fixture.date >= current.addSecs(fixture.isFinished() ? -43200 : -10800))
                kept.append(fixture);
        }
        setLeagueTable(football->table);
        setFixtures(kept);
        setFootballLeagueLogo(football->leagueLogo);
        setFootballUpdatedAt(fetchedAt(store, u"footballCacheFetchedAt"_s));
    }

    if (const std::optional<QList<StockQuote>> quotes = read.decoded<QList<StockQuote>>(u"stockCache"_s)) {
        setStockQuotes(stillConfigured(*quotes, stockSymbols(), &StockQuote::symbol));
        setStockUpdatedAt(fetchedAt(store, u"stockCacheFetchedAt"_s));
    }

    if (const std::optional<QList<CryptoQuote>> quotes = read.decoded<QList<CryptoQuote>>(u"cryptoCache"_s)) {
        setCryptoQuotes(stillConfigured(*quotes, cryptoIDs(), &CryptoQuote::coinID));
        setCryptoUpdatedAt(fetchedAt(store, u"cryptoCacheFetchedAt"_s));
    }

    // Rates hold against the base they were fetched for: a cache of another base (or of no
    // recorded base) would show wrong figures, so it waits for the next fetch instead.
    if (const std::optional<QList<CurrencyRate>> rates = read.decoded<QList<CurrencyRate>>(u"currencyCache"_s);
        rates && read.optionalText(u"currencyCacheBase"_s) == currencyBase()) {
        setCurrencyRates(stillConfigured(*rates, currencySymbols(), &CurrencyRate::symbol));
        setCurrencyUpdatedAt(fetchedAt(store, u"currencyCacheFetchedAt"_s));
    }
}
