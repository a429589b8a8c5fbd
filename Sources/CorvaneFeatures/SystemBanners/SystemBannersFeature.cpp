/*
 * Keeps at most one banner in the state and gives it a timer that takes it down. Requests arrive
 * at showSystemEvent(), which cancels the running timer, replaces the banner and starts a new
 * timer; the now-playing and prayer builders only prepare events for it. Banner ids tie the steps
 * together: the timer and the now-playing clear act only if the id they remember is still on show.
 */
#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"

#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvaneModels/Prayer/PrayerTime.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Localization/Localization.h"

using namespace Qt::StringLiterals;

SystemBannersFeature::SystemBannersFeature(FeatureContext context, std::function<bool()> adhanPlaying,
                                           std::function<bool()> prayerUses24Hour, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_adhanPlaying(std::move(adhanPlaying))
    , m_prayerUses24Hour(std::move(prayerUses24Hour))
    , m_state(new SystemBannersState(this))
{
}

SystemBannersFeature::~SystemBannersFeature()
{
    // Ended before the cancel, so a timer that wakes from here on finds its token dead and leaves
    // the members alone.
    m_liveness.end();
    m_systemEventTask.cancel();
}

void SystemBannersFeature::showSystemEvent(const SystemEvent &incoming)
{
    m_context.traceOperation("showSystemEvent"_L1);
    // A banner refused here is dropped, not queued for after the adhan.
    if (m_adhanPlaying() && !isPrayerBanner(incoming))
        return;

    SystemEvent event = incoming;
    const std::optional<SystemEvent> &shown = m_state->systemEvent();
    // A run of volume steps is one banner whose value changes.
    if (event.levelKind && shown && shown->levelKind == event.levelKind)
        event = event.replacingID(shown->id);
    // Decided before the state changes, as `shown` may refer to the state's own value. A second
    // volume step takes over the first one's id, so it counts as the same banner and asks for no
    // relayout.
    const bool keepsIdentity = shown && shown->id == event.id;

    // The id check in the timer cannot stop an older timer of the same run, since the id is
    // shared. With steps at 0 s and 1 s, the banner must go at 2.6 s, not 1.6 s.
    m_systemEventTask.cancel();
    m_state->setSystemEvent(event);
    if (!keepsIdentity)
        m_context.requests.relayout();

    const double lifetime = event.levelKind ? levelBannerLifetime : bannerLifetime;
    m_systemEventTask = TaskHandle::start([this, id = event.id, lifetime](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        const bool elapsed = co_await Async::sleep(lifetime, token, m_context.clock);
        if (!elapsed || !alive || token.isCancelled())
            co_return;
        // A newer banner, or the adhan's, stays.
        const std::optional<SystemEvent> &onScreen = m_state->systemEvent();
        if (!onScreen || onScreen->id != id || m_adhanPlaying())
            co_return;
        // Set directly, because takeDown() would cancel the task that is running this line.
        m_state->setSystemEvent(std::nullopt);
        m_context.requests.relayout();
    });
}

SystemEvent SystemBannersFeature::nowPlayingBanner(const MediaSnapshot &next)
{
    SystemEvent banner;
    banner.eyebrow = u"NOW PLAYING"_s;
    banner.title = next.title;
    banner.detail = next.artist + u" \u00B7 "_s + next.sourceLabel();
    banner.symbol = u"play.fill"_s;
    return banner;
}

void SystemBannersFeature::showNowPlayingBanner(const MediaSnapshot &track)
{
    const SystemEvent banner = nowPlayingBanner(track);
    // Remembered even if the adhan check then drops the banner; a later clear finds another id on
    // show, or none, and changes nothing.
    m_nowPlayingEventID = banner.id;
    showSystemEvent(banner);
}

void SystemBannersFeature::clearNowPlayingBanner()
{
    m_context.traceOperation("clearNowPlayingBanner"_L1);
    if (!m_nowPlayingEventID)
        return;
    const std::optional<SystemEvent> &shown = m_state->systemEvent();
    // Another banner covers it: that one keeps its place and its timer.
    if (!shown || shown->id != *m_nowPlayingEventID)
        return;
    m_nowPlayingEventID.reset();
    takeDown();
}

SystemEvent SystemBannersFeature::makePrayerBanner(const PrayerTime &prayer)
{
    SystemEvent banner;
    banner.title = localized(CORVANE_TR_NOOP("Prayer time"));
    banner.detail = prayer.name;
    if (!prayer.value.isEmpty())
        banner.detail += u" · "_s + prayer.displayValue(m_prayerUses24Hour());
    banner.symbol = prayer.symbol();
    // Known by its identity, not its title, which a translation may change.
    m_prayerBannerID = banner.id;
    return banner;
}

bool SystemBannersFeature::isPrayerBanner(const SystemEvent &event) const
{
    // Making another prayer banner moves the mark, so an earlier one no longer matches.
    return m_prayerBannerID && event.id == *m_prayerBannerID;
}

void SystemBannersFeature::withdrawPrayerBanner()
{
    const std::optional<SystemEvent> &shown = m_state->systemEvent();
    // The title also catches a prayer banner on show whose mark has moved to a newer one.
    if (!shown || !(isPrayerBanner(*shown) || shown->title == localized(CORVANE_TR_NOOP("Prayer time"))))
        return;
    takeDown();
}

void SystemBannersFeature::takeDown()
{
    m_systemEventTask.cancel();
    m_state->setSystemEvent(std::nullopt);
    m_context.requests.relayout();
}

#include "moc_SystemBannersFeature.cpp"
