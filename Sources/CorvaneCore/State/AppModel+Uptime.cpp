// The uptime card: the watched sites, their checks, and a banner and a desktop notification
// when a site goes down or comes back up. A failure is checked once more a moment later
// before it is believed, so one dropped connection announces nothing.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Business/UptimeService.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"

using namespace Qt::StringLiterals;

namespace {

/// The pause before a failing site is checked again.
constexpr double uptimeConfirmationSeconds = 3;

} // namespace

QCoro::Task<void> AppModel::refreshUptime()
{
    trace("refreshUptime"_L1);
    co_await refreshUptimeSites(uptime().sites);
}

void AppModel::refreshUptimeNow()
{
    Async::detach(refreshUptime());
}

bool AppModel::addUptimeSite(const QString &typed)
{
    trace("addUptimeSite"_L1);
    const std::optional<QString> site = UptimeService::normalized(typed);
    if (!site)
        return false;
    if (uptime().sites.contains(*site))
        return true;
    editUptime([&](UptimeState &state) { state.sites.append(*site); });
    defaults().set(SettingKeys::uptimeSites, QStringList(uptime().sites));
    Async::detach(refreshUptimeSites({*site}));
    return true;
}

void AppModel::removeUptimeSite(const QString &site)
{
    trace("removeUptimeSite"_L1);
    editUptime([&](UptimeState &state) {
        state.sites.removeAll(site);
        state.results.remove(site);
    });
    defaults().set(SettingKeys::uptimeSites, QStringList(uptime().sites));
}

QCoro::Task<void> AppModel::refreshUptimeSites(QList<QString> sites)
{
    // A run while another is under way is dropped, not queued: the next run checks every site.
    if (sites.isEmpty() || uptime().busy)
        co_return;
    const LivenessToken alive = m_liveness.token();
    editUptime([](UptimeState &state) { state.busy = true; });
    const std::chrono::milliseconds timeout = m_factory->businessEndpoints().uptimeTimeout;
    QHash<QString, UptimeCheck> results = co_await UptimeService::checkAll(sites, timeout);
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
        co_await Async::sleep(uptimeConfirmationSeconds, uninterrupted, m_clock);
        if (!alive)
            co_return;
        const QHash<QString, UptimeCheck> again = co_await UptimeService::checkAll(failing, timeout);
        if (!alive)
            co_return;
        for (auto it = again.cbegin(); it != again.cend(); ++it)
            results.insert(it.key(), it.value());
    }
    UptimeState state = uptime();
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        // Removed while it was checked: its result is dropped.
        if (!state.sites.contains(it.key()))
            continue;
        const auto previous = state.results.constFind(it.key());
        if (previous != state.results.cend() && previous->isUp != it->isUp)
            announceUptimeChange(it.key(), *it);
        state.results.insert(it.key(), *it);
    }
    state.updatedAt = now();
    state.busy = false;
    setUptime(state);
}

void AppModel::announceUptimeChange(const QString &site, const UptimeCheck &check)
{
    trace("announceUptimeChange"_L1);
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
    showSystemEvent(banner);
    // One notification per site: a later change replaces the earlier one, and only a site going
    // down sounds. Without a notification server the banner alone tells of the change.
    Async::detach([](AppModel *model, QString site, SystemEvent banner, bool silent) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        const std::optional<quint32> id = co_await model->notifications().notify(
            banner.title, banner.detail, model->m_uptimeNotices.value(site), silent);
        if (alive && id)
            model->m_uptimeNotices.insert(site, *id);
    }(this, site, banner, check.isUp));
}
