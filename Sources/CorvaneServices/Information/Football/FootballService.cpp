/*
 * Fetches a league's standings or scoreboard and passes the body to the static readers. Both calls
 * build their request from the base address before they wait and touch no member afterwards, so
 * they can end quietly when the service is destroyed meanwhile.
 */
#include "FootballService.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Information/Fetch/FeedFetch.h"

CORVANE_LOGGING_CATEGORY(lcFootball, "Football")

FootballService::FootballService(QUrl baseAddress, QObject *parent)
    : QObject(parent)
    , m_baseAddress(std::move(baseAddress))
{
}

FootballService::~FootballService()
{
    // Must precede the cancel: a call woken by it then sees the service as gone.
    m_liveness.end();
    m_stop.cancel();
}

QCoro::Task<QList<LeagueRow>> FootballService::table(FootballLeague league)
{
    // The token lives in the call's own frame, so it can still be asked after the service is
    // destroyed.
    const LivenessToken alive = m_liveness.token();
    WebRequest request{.url = FootballLeagues::standingsURL(league, m_baseAddress), .token = m_stop};
    const std::optional<QByteArray> body = co_await FeedFetch::body(std::move(request), lcFootball);
    if (!alive || !body)
        co_return QList<LeagueRow>();
    co_return parseTable(*body);
}

QCoro::Task<FootballService::Upcoming> FootballService::upcoming(FootballLeague league, qsizetype limit)
{
    const LivenessToken alive = m_liveness.token();
    WebRequest request{.url = FootballLeagues::scoreboardURL(league, m_baseAddress), .token = m_stop};
    const std::optional<QByteArray> body = co_await FeedFetch::body(std::move(request), lcFootball);
    if (!alive || !body)
        co_return Upcoming();
    // Matches are judged against the time the answer came, not the time it was asked for.
    Upcoming upcoming{parseScoreboard(*body, limit, QDateTime::currentDateTimeUtc()), parseLeagueLogo(*body)};
    co_return upcoming;
}

#include "moc_FootballService.cpp"
