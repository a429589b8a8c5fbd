// The last fetched feeds, put back at creation so the panel shows them before the first fetch.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Settings/SettingsReader.h"

#include "CorvaneModels/Information/CachedFootball.h"
#include "CorvanePlatform/Settings/SettingsStore.h"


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

    // Quotes, prices and rates of what is still watched.
    m_markets->restoreCache();
}
