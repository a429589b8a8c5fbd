// The watched websites: each round checks them all, looks again at the failing ones after a
// pause, and tells of a site that changed between up and down.
#include "CorvaneFeatures/Uptime/UptimeFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/UptimeService.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"

using namespace Qt::StringLiterals;

UptimeFeature::UptimeFeature(FeatureContext context, UptimeServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new UptimeFeatureState(this))
{
}

UptimeFeature::~UptimeFeature()
{
    // Ended before anything else, so a coroutine still waiting finds its token false when it
    // resumes and returns without touching the members.
    m_liveness.end();
}

void UptimeFeature::load(const SettingsReader &read)
{
    // The whole state is copied and only the sites replaced, so results, busy flag and update time
    // come through a load unchanged.
    UptimeState state = m_state->uptime();
    state.sites = read.value(SettingKeys::uptimeSites);
    m_state->setUptime(state);
}

QCoro::Task<void> UptimeFeature::refreshUptime()
{
    m_context.traceOperation("refreshUptime"_L1);
    co_await refreshUptimeSites(m_state->uptime().sites);
}

void UptimeFeature::refreshUptimeNow()
{
    Async::detach(refreshUptime());
}

bool UptimeFeature::addUptimeSite(const QString &typed)
{
    m_context.traceOperation("addUptimeSite"_L1);
    const std::optional<QString> site = UptimeService::normalized(typed);
    // An address that cannot be normalized changes nothing: no state write, no stored setting, no
    // check.
    if (!site)
        return false;
    UptimeState state = m_state->uptime();
    // Compared in normalized form, so a second spelling that normalizes to the same text is no
    // duplicate. It still counts as success, but is neither stored nor checked again.
    if (state.sites.contains(*site))
        return true;
    state.sites.append(*site);
    m_state->setUptime(state);
    // Must follow setUptime, because storeSites reads the list back from the state.
    storeSites();
    Async::detach(refreshUptimeSites({*site}));
    return true;
}

void UptimeFeature::removeUptimeSite(const QString &site)
{
    m_context.traceOperation("removeUptimeSite"_L1);
    UptimeState state = m_state->uptime();
    state.sites.removeAll(site);
    // The result goes with the site, so one added again later starts without a previous result to
    // compare with.
    state.results.remove(site);
    m_state->setUptime(state);
    storeSites();
}

void UptimeFeature::storeSites()
{
    m_context.settings.set(SettingKeys::uptimeSites, QStringList(m_state->uptime().sites));
}

// One round in three steps: check all of `sites`, check the failing ones again after the pause,
// then merge the outcome into the state in a single write. The busy flag is held from the first
// step to the last.
QCoro::Task<void> UptimeFeature::refreshUptimeSites(QList<QString> sites)
{
    // A run while another is under way is dropped, not queued: the next run checks every site.
    if (sites.isEmpty() || m_state->uptime().busy)
        co_return;
    // Taken before the first wait and tested after each one, ahead of any use of the members,
    // since the feature may be destroyed while the round is suspended.
    const LivenessToken alive = m_liveness.token();
    // Nothing suspends between the busy test above and this write, so a second call on the same
    // thread cannot slip in between them.
    UptimeState running = m_state->uptime();
    running.busy = true;
    m_state->setUptime(running);
    QHash<QString, UptimeCheck> results = co_await m_services.checkAll(sites);
    if (!alive)
        co_return;
    QList<QString> failing;
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        if (!it->isUp)
            failing.append(it.key());
    }
    if (!failing.isEmpty()) {
        // Cut short, the pause simply ends: the second look goes ahead.
        const CancellationToken uninterrupted;
        co_await Async::sleep(confirmationPause, uninterrupted, m_context.clock);
        if (!alive)
            co_return;
        const QHash<QString, UptimeCheck> again = co_await m_services.checkAll(failing);
        if (!alive)
            co_return;
        // The second look overwrites the first under the same key. A site that was up, fails once
        // and answers three seconds later ends as up, which equals its previous result, so nothing
        // is announced.
        for (auto it = again.cbegin(); it != again.cend(); ++it)
            results.insert(it.key(), it.value());
    }
    // Read afresh rather than reusing `running`: sites may have been added or removed during the
    // waits, and writing the old copy back would undo that.
    UptimeState state = m_state->uptime();
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        // Removed while it was checked: its result is dropped.
        if (!state.sites.contains(it.key()))
            continue;
        // A site without an earlier result is stored silently, even when it is down. Only a flip
        // of isUp is announced; a different error on a site that stays down is not.
        const auto previous = state.results.constFind(it.key());
        if (previous != state.results.cend() && previous->isUp != it->isUp)
            announceUptimeChange(it.key(), *it);
        // Comes after the comparison, because it overwrites the entry `previous` points to.
        state.results.insert(it.key(), *it);
    }
    state.updatedAt = m_context.now();
    // Cleared in the same write that delivers the results, so no reader sees an idle state with
    // the old ones.
    state.busy = false;
    m_state->setUptime(state);
}

void UptimeFeature::announceUptimeChange(const QString &site, const UptimeCheck &check)
{
    m_context.traceOperation("announceUptimeChange"_L1);
    const QString name = UptimeService::displayName(site);
    SystemEvent banner;
    banner.eyebrow = u"UPTIME"_s;
    if (check.isUp) {
        banner.title = localized(CORVANE_TR_NOOP("Back up"));
        banner.detail = name;
        banner.symbol = u"checkmark.circle.fill"_s;
    } else {
        banner.title = localized(CORVANE_TR_NOOP("Site down"));
        banner.detail = name + u" · "_s + check.error.value_or(localized(CORVANE_TR_NOOP("Unreachable")));
        banner.symbol = u"exclamationmark.octagon.fill"_s;
    }
    m_context.requests.showBanner(banner);
    // Only a site going down sounds.
    Async::detach(notify(site, banner, check.isUp));
}

QCoro::Task<void> UptimeFeature::notify(QString site, SystemEvent banner, bool silent)
{
    // One notification per site: a later change replaces the earlier one. Without a
    // notification server the banner alone tells of the change.
    const LivenessToken alive = m_liveness.token();
    // A site with no notification so far yields 0 from the hash; otherwise the id of its last one
    // is passed along.
    const std::optional<quint32> id =
        co_await m_services.notifications().notify(banner.title, banner.detail, m_notices.value(site), silent);
    // When no id comes back, the one remembered earlier is kept.
    if (alive && id)
        m_notices.insert(site, *id);
}

#include "moc_UptimeFeature.cpp"
