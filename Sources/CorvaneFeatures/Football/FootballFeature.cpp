// The followed league's table and matches: fetched together, shown and cached only when they
// are still for the league followed, and put back at launch while they are not over.
#include "CorvaneFeatures/Football/FootballFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneModels/Information/CachedFootball.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Football/FootballService.h"

using namespace Qt::StringLiterals;

FootballFeature::FootballFeature(FeatureContext context, FootballService &service, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(service)
    , m_state(new FootballState(this))
{
}

FootballFeature::~FootballFeature()
{
    // A fetch may still be waiting for its replies. Its token turns false here, so on resuming it
    // returns before it touches the state or the settings.
    m_liveness.end();
}

void FootballFeature::load(const SettingsReader &read)
{
    m_state->setFootballLeague(read.value(SettingKeys::footballLeague));
}

void FootballFeature::restoreCache(const SettingsStore &store)
{
    const SettingsReader read(store);
    const std::optional<CachedFootball> football = read.value(SettingKeys::footballCache);
    // The followed league must be in the state by now, so load() has to run before this. A cache
    // that names no league counts as premierLeague.
    if (!football || football->league.value_or(FootballLeague::premierLeague) != m_state->footballLeague())
        return;
    const QDateTime current = m_context.now();
    QList<Fixture> kept;
    for (const Fixture &fixture : football->fixtures) {
        // The cutoffs are 12 and 3 hours back. At 20:00 a finished match dated 09:00 stays (after
        // 08:00), while an unfinished one dated 16:30 goes (before 17:00).
        if (fixture.date >= current.addSecs(fixture.isFinished() ? -43200 : -10800))
            kept.append(fixture);
    }
    m_state->setLeagueTable(football->table);
    m_state->setFixtures(kept);
    m_state->setFootballLeagueLogo(football->leagueLogo);
    // None for 0, a negative value or no value.
    const double seconds = store.doubleValue(SettingKeys::footballCacheFetchedAt);
    // The time of the original fetch comes back, not the time of this launch, so old data is not
    // taken for fresh. The stored seconds keep their fraction: 1000.5 becomes 1000500 ms.
    m_state->setFootballUpdatedAt(seconds > 0 ? std::optional(QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000), Qt::UTC))
                                              : std::nullopt);
}

void FootballFeature::refreshFootball()
{
    m_context.traceOperation("refreshFootball"_L1);
    m_state->setFootballError(std::nullopt);
    Async::detach(fetchFootball(m_state->footballLeague()));
}

QCoro::Task<void> FootballFeature::fetchFootball(FootballLeague league)
{
    m_context.traceOperation("fetchFootball"_L1);
    const LivenessToken alive = m_liveness.token();
    // Both requests run at once.
    QCoro::Task<QList<LeagueRow>> tableRequest = m_service.table(league);
    QCoro::Task<FootballService::Upcoming> upcomingRequest = m_service.upcoming(league, FootballService::defaultLimit);
    // QCoro tasks start when called, so awaiting them in turn takes as long as the slower one:
    // replies after 2 and 3 seconds are both here after about 3, not 5.
    const QList<LeagueRow> table = co_await std::move(tableRequest);
    const FootballService::Upcoming upcoming = co_await std::move(upcomingRequest);
    // A reply for a league left meanwhile would fill the new league's cards.
    if (!alive || m_state->footballLeague() != league)
        co_return;
    // Only two empty replies count as a failure. Data already on show then stays, with its old
    // time and no error; the error appears only when there is nothing to show.
    if (table.isEmpty() && upcoming.fixtures.isEmpty()) {
        if (m_state->leagueTable().isEmpty() && m_state->fixtures().isEmpty())
            m_state->setFootballError(u"League data unavailable"_s);
        co_return;
    }
    m_state->setLeagueTable(table);
    m_state->setFixtures(upcoming.fixtures);
    m_state->setFootballLeagueLogo(upcoming.leagueLogo);
    m_state->setFootballError(std::nullopt);
    m_state->setFootballUpdatedAt(m_context.now());
    const CachedFootball cached{
        .table = table, .fixtures = upcoming.fixtures, .leagueLogo = upcoming.leagueLogo, .league = league};
    const QByteArray encoded = Json::encodeBytes(cached);
    // An encoding that failed leaves the last good cache in place.
    if (encoded.isEmpty())
        co_return;
    // Both keys are written together or not at all, so after a failed encoding the older cache
    // keeps its own time.
    m_context.settings.set(SettingKeys::footballCache, encoded);
    m_context.settings.set(SettingKeys::footballCacheFetchedAt, double(m_context.now().toMSecsSinceEpoch()) / 1000.0);
}

void FootballFeature::setFootballLeague(FootballLeague league)
{
    m_context.traceOperation("setFootballLeague"_L1);
    if (league == m_state->footballLeague())
        return;
    // Set before the fetch starts, because fetchFootball() compares its league with this one. A
    // fetch still running for the old league is dropped by the same check.
    m_state->setFootballLeague(league);
    m_context.settings.set(SettingKeys::footballLeague, league);
    // The stored cache is left alone and holds the old league until the new fetch succeeds;
    // restoreCache() refuses it by its league meanwhile.
    m_state->setLeagueTable({});
    m_state->setFixtures({});
    m_state->setFootballLeagueLogo(std::nullopt);
    m_state->setFootballUpdatedAt(std::nullopt);
    m_state->setFootballError(std::nullopt);
    Async::detach(fetchFootball(league));
}

void FootballFeature::chooseFootballLeague(const QString &league)
{
    if (const std::optional<FootballLeague> chosen = fromRaw<FootballLeague>(league))
        setFootballLeague(*chosen);
}

#include "moc_FootballFeature.cpp"
