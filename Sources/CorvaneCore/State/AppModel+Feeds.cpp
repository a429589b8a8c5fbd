// Feeds: football and the news feed.
// Each fetch is checked on its return against the setting it was made for; only a good answer
// is shown and cached.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvaneModels/Information/CachedFootball.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Feeds/RSSService.h"
#include "CorvaneServices/Information/Football/FootballService.h"

using namespace Qt::StringLiterals;

namespace {

/// Seconds since 1970, the form of the caches' fetch times.
double feedCacheSeconds(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

void AppModel::writeFeedCache(const QString &feed, const QByteArray &encoded)
{
    // An encoding that failed leaves the last good cache in place.
    if (encoded.isEmpty())
        return;
    defaults().set(feed + "Cache"_L1, encoded);
    defaults().set(feed + "CacheFetchedAt"_L1, feedCacheSeconds(now()));
}

QCoro::Task<void> AppModel::fetchFootball(FootballLeague league)
{
    trace("fetchFootball"_L1);
    const LivenessToken alive = m_liveness.token();
    // Both requests run at once.
    QCoro::Task<QList<LeagueRow>> tableRequest = footballService().table(league);
    QCoro::Task<FootballService::Upcoming> upcomingRequest =
        footballService().upcoming(league, FootballService::defaultLimit);
    const QList<LeagueRow> table = co_await std::move(tableRequest);
    const FootballService::Upcoming upcoming = co_await std::move(upcomingRequest);
    // A reply for a league left meanwhile would fill the new league's cards.
    if (!alive || footballLeague() != league)
        co_return;
    if (table.isEmpty() && upcoming.fixtures.isEmpty()) {
        if (leagueTable().isEmpty() && fixtures().isEmpty())
            setFootballError(u"League data unavailable"_s);
        co_return;
    }
    setLeagueTable(table);
    setFixtures(upcoming.fixtures);
    setFootballLeagueLogo(upcoming.leagueLogo);
    setFootballError(std::nullopt);
    setFootballUpdatedAt(now());
    const CachedFootball cached{
        .table = table, .fixtures = upcoming.fixtures, .leagueLogo = upcoming.leagueLogo, .league = league};
    writeFeedCache(u"football"_s, Json::encodeBytes(cached));
}

void AppModel::setFootballLeague(FootballLeague league)
{
    trace("setFootballLeague"_L1);
    if (league == footballLeague())
        return;
    AppModelState::setFootballLeague(league);
    defaults().set(SettingKeys::footballLeague, league);
    setLeagueTable({});
    setFixtures({});
    setFootballLeagueLogo(std::nullopt);
    setFootballUpdatedAt(std::nullopt);
    setFootballError(std::nullopt);
    Async::detach(fetchFootball(league));
}

void AppModel::setRSSFeed(const QString &text)
{
    trace("setRSSFeed"_L1);
    if (storeRSSFeed(text))
        refreshRSS();
}

void AppModel::typeRSSFeed(const QString &text)
{
    trace("typeRSSFeed"_L1);
    // Every keystroke that forms a host would otherwise be fetched from that host.
    if (storeRSSFeed(text))
        refreshAfterEditing(m_rssEditWake, [this] { refreshRSS(); });
}

bool AppModel::storeRSSFeed(const QString &text)
{
    QString address = text.trimmed();
    if (!address.startsWith("http"_L1))
        address.prepend("https://"_L1);
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        setRssStatus(u"That doesn't look like a feed URL."_s);
        return false;
    }
    setRssFeedURL(address);
    defaults().set(SettingKeys::rssFeedURL, address);
    return true;
}

void AppModel::refreshRSS()
{
    trace("refreshRSS"_L1);
    RSSService &feeds = m_factory->rssService();
    const bool useDefault = rssFeedURL().isEmpty();
    const QString address = useDefault ? feeds.defaultFeed().toString() : rssFeedURL();
    const QUrl url(address);
    if (!url.isValid() || address.isEmpty())
        return;
    if (useDefault) {
        // The default feed becomes the user's visible setting.
        setRssFeedURL(address);
        defaults().set(SettingKeys::rssFeedURL, address);
    }
    setRssBusy(true);
    setRssStatus(u"Loading "_s + (url.host().isEmpty() ? u"feed"_s : url.host()) + u"…"_s);
    Async::detach(fetchRSS(url, ++m_rssLoadGeneration));
}

QCoro::Task<void> AppModel::fetchRSS(QUrl url, quint64 generation)
{
    const LivenessToken alive = m_liveness.token();
    const std::optional<FeedSnapshot> feed = co_await m_factory->rssService().fetch(url);
    // Only the newest load speaks: an older feed's items must not replace a newer one's, and
    // the band stays busy until the newest ends.
    if (!alive || generation != m_rssLoadGeneration)
        co_return;
    setRssBusy(false);
    if (!feed) {
        setRssStatus(u"Couldn't load that feed."_s);
        co_return;
    }
    setRssFeedTitle(feed->title);
    setRssItems(feed->items);
    setRssStatus(QString::number(feed->items.size()) + u" items · "_s + url.host());
}
