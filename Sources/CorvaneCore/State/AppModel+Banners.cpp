// The notch banners: one at a time, each taken down by its own timer unless a newer one
// replaced it; while an adhan plays only the prayer banner shows. Also the notification server
// and the alert sound the banners' flows share, made on first use.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvaneModels/Prayer/PrayerTime.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvaneServices/Desktop/AlertSound.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"

using namespace Qt::StringLiterals;

namespace {

/// How long a level banner (volume, brightness, keyboard) and any other banner stay, in
/// seconds of the sleep-counting clock.
constexpr double levelBannerLifetime = 1.6;
constexpr double bannerLifetime = 4;

} // namespace

void AppModel::showSystemEvent(const SystemEvent &incoming)
{
    trace("showSystemEvent"_L1);
    if (m_prayer->state()->adhanActivePrayer() && !isPrayerBanner(incoming))
        return;

    SystemEvent event = incoming;
    const std::optional<SystemEvent> &shown = systemEvent();
    // A run of volume steps is one banner whose value changes.
    if (event.levelKind && shown && shown->levelKind == event.levelKind)
        event = event.replacingID(shown->id);
    const bool keepsIdentity = shown && shown->id == event.id;

    m_systemEventTask.cancel();
    setSystemEvent(event);
    if (!keepsIdentity)
        layoutDidChange();

    const double lifetime = event.levelKind ? levelBannerLifetime : bannerLifetime;
    m_systemEventTask = TaskHandle::start([this, id = event.id, lifetime](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        const bool elapsed = co_await Async::sleep(lifetime, token, m_clock);
        if (!elapsed || !alive || token.isCancelled())
            co_return;
        // A newer banner, or the adhan's, stays.
        const std::optional<SystemEvent> &onScreen = systemEvent();
        if (!onScreen || onScreen->id != id || m_prayer->state()->adhanActivePrayer())
            co_return;
        setSystemEvent(std::nullopt);
        layoutDidChange();
    });
}

SystemEvent AppModel::nowPlayingBanner(const MediaSnapshot &next)
{
    SystemEvent banner;
    banner.eyebrow = u"NOW PLAYING"_s;
    banner.title = next.title;
    banner.detail = next.artist + u" \u00B7 "_s + next.sourceLabel();
    banner.symbol = u"play.fill"_s;
    return banner;
}

void AppModel::showNowPlayingBanner(const MediaSnapshot &track)
{
    const SystemEvent banner = nowPlayingBanner(track);
    m_nowPlayingEventID = banner.id;
    showSystemEvent(banner);
}

void AppModel::clearNowPlayingBanner()
{
    trace("clearNowPlayingBanner"_L1);
    if (!m_nowPlayingEventID)
        return;
    const std::optional<SystemEvent> &shown = systemEvent();
    // Another banner covers it: that one keeps its place and its timer.
    if (!shown || shown->id != *m_nowPlayingEventID)
        return;
    m_nowPlayingEventID.reset();
    m_systemEventTask.cancel();
    setSystemEvent(std::nullopt);
    layoutDidChange();
}

SystemEvent AppModel::makePrayerBanner(const PrayerTime &prayer)
{
    SystemEvent banner;
    banner.title = localized(CORVANE_TR_NOOP("Prayer time"));
    banner.detail = prayer.name;
    if (!prayer.value.isEmpty())
        banner.detail += u" · "_s + prayer.displayValue(prayerUses24Hour());
    banner.symbol = prayer.symbol();
    // Known by its identity, not its title, which a translation may change.
    m_prayerBannerID = banner.id;
    return banner;
}

bool AppModel::isPrayerBanner(const SystemEvent &event) const
{
    return m_prayerBannerID && event.id == *m_prayerBannerID;
}

void AppModel::withdrawPrayerBanner()
{
    const std::optional<SystemEvent> &shown = systemEvent();
    if (!shown || !(isPrayerBanner(*shown) || shown->title == localized(CORVANE_TR_NOOP("Prayer time"))))
        return;
    m_systemEventTask.cancel();
    setSystemEvent(std::nullopt);
    layoutDidChange();
}

DesktopNotifications &AppModel::notifications()
{
    if (!m_notifications)
        m_notifications = m_factory->notifications();
    return *m_notifications;
}

AlertSound &AppModel::alertSound()
{
    if (!m_alertSound)
        m_alertSound = m_factory->alertSound();
    return *m_alertSound;
}
