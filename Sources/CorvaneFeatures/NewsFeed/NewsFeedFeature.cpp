// The followed news feed: the address checked and stored as typed, the built-in feed until one
// is set, and only the newest load's answer shown.
#include "CorvaneFeatures/NewsFeed/NewsFeedFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Feeds/RSSService.h"

using namespace Qt::StringLiterals;

NewsFeedFeature::NewsFeedFeature(FeatureContext context, std::function<RSSService &()> service, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(std::move(service))
    , m_state(new NewsFeedState(this))
{
}

NewsFeedFeature::~NewsFeedFeature()
{
    m_typingWake.reset();
    m_liveness.end();
}

void NewsFeedFeature::load(const SettingsReader &read)
{
    m_state->setRssFeedURL(read.value(SettingKeys::rssFeedURL));
}

void NewsFeedFeature::setRSSFeed(const QString &text)
{
    m_context.traceOperation("setRSSFeed"_L1);
    if (storeRSSFeed(text))
        refreshRSS();
}

void NewsFeedFeature::typeRSSFeed(const QString &text)
{
    m_context.traceOperation("typeRSSFeed"_L1);
    // Every keystroke that forms a host would otherwise be fetched from that host; replacing
    // the wake cancels the one of the previous keystroke.
    if (!storeRSSFeed(text))
        return;
    SleepClock &clock = m_context.clock;
    m_typingWake = clock.wakeAt(SleepClock::deadlineAfter(clock.now(), SleepClock::fromSeconds(typingPause)),
                                [this] { refreshRSS(); });
}

bool NewsFeedFeature::storeRSSFeed(const QString &text)
{
    QString address = text.trimmed();
    if (!address.startsWith("http"_L1))
        address.prepend("https://"_L1);
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        m_state->setRssStatus(u"That doesn't look like a feed URL."_s);
        return false;
    }
    m_state->setRssFeedURL(address);
    m_context.settings.set(SettingKeys::rssFeedURL, address);
    return true;
}

void NewsFeedFeature::refreshRSS()
{
    m_context.traceOperation("refreshRSS"_L1);
    const bool useDefault = m_state->rssFeedURL().isEmpty();
    const QString address = useDefault ? m_service().defaultFeed().toString() : m_state->rssFeedURL();
    const QUrl url(address);
    if (!url.isValid() || address.isEmpty())
        return;
    if (useDefault) {
        // The default feed becomes the user's visible setting.
        m_state->setRssFeedURL(address);
        m_context.settings.set(SettingKeys::rssFeedURL, address);
    }
    m_state->setRssBusy(true);
    m_state->setRssStatus(u"Loading "_s + (url.host().isEmpty() ? u"feed"_s : url.host()) + u"…"_s);
    Async::detach(fetchRSS(url, ++m_loadGeneration));
}

QCoro::Task<void> NewsFeedFeature::fetchRSS(QUrl url, quint64 generation)
{
    const LivenessToken alive = m_liveness.token();
    const std::optional<FeedSnapshot> feed = co_await m_service().fetch(url);
    // Only the newest load speaks: an older feed's items must not replace a newer one's, and
    // the band stays busy until the newest ends.
    if (!alive || generation != m_loadGeneration)
        co_return;
    m_state->setRssBusy(false);
    if (!feed) {
        m_state->setRssStatus(u"Couldn't load that feed."_s);
        co_return;
    }
    m_state->setRssFeedTitle(feed->title);
    m_state->setRssItems(feed->items);
    m_state->setRssStatus(QString::number(feed->items.size()) + u" items · "_s + url.host());
}

#include "moc_NewsFeedFeature.cpp"
