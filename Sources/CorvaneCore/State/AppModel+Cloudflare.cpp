// The deploys card (Cloudflare Pages and zone traffic): connecting with a token checked by a
// live call, the account, project and zone choices with their pickers, the refresh with its
// sentences, and a second look while the newest deployment is still building.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Business/CloudflareClient.h"
#include "CorvaneServices/Secrets/CloudflareKeychain.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// How long after a refresh that found a building deployment the card looks again.
constexpr double cloudflareBuildCheckSeconds = 15;
/// A deployment still building after this long is no longer watched closely (an unknown
/// status reads as building and would otherwise be polled for as long as the module is on).
constexpr std::chrono::minutes cloudflareBuildWatchLimit{30};

using CloudflareOptions = std::optional<QList<CloudflareOption>>;

QCoro::Task<CloudflareOptions> noCloudflareOptions()
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<CloudflareTraffic>> noCloudflareTraffic()
{
    co_return std::nullopt;
}

} // namespace

QCoro::Task<void> AppModel::connectCloudflare(QString token)
{
    trace("connectCloudflare"_L1);
    const QString trimmed = token.trimmed();
    // A second connect while one runs would race it to the keyring.
    if (trimmed.isEmpty() || cloudflare().busy)
        co_return;
    const LivenessToken alive = m_liveness.token();
    editCloudflare([](CloudflareState &state) { state.busy = true; });
    const CloudflareClient client(m_factory->businessEndpoints().cloudflare);
    QCoro::Task<CloudflareOptions> accountsCall = client.accounts(trimmed);
    const CloudflareOptions accounts = co_await std::move(accountsCall);
    if (!alive)
        co_return;
    if (!accounts || accounts->isEmpty()) {
        editCloudflare([](CloudflareState &state) {
            state.busy = false;
            state.status = u"Cloudflare rejected this token, or it can't see any account. It needs Account → "
                           u"Cloudflare Pages → Read."_s;
        });
        co_return;
    }
    const bool stored = co_await CloudflareKeychain::write(trimmed, m_factory->secretBackend(), m_factory->secretCache());
    if (!alive)
        co_return;
    if (!stored) {
        editCloudflare([](CloudflareState &state) {
            state.busy = false;
            state.status = QString(keyringRefusedSentence);
        });
        co_return;
    }
    editCloudflare([&](CloudflareState &state) {
        state.connected = true;
        state.accounts = *accounts;
        state.busy = false;
    });
    // A token that still sees the chosen account keeps it, and with it the project and zone.
    const QString current = cloudflare().accountID;
    const bool stillSeen = std::any_of(accounts->cbegin(), accounts->cend(),
                                       [&](const CloudflareOption &account) { return account.id == current; });
    if (!stillSeen)
        setCloudflareAccount(accounts->constFirst().id);
    co_await loadCloudflareOptions();
}

void AppModel::disconnectCloudflare()
{
    trace("disconnectCloudflare"_L1);
    m_cloudflareBuildCheck.reset();
    m_cloudflareBuild.reset();
    for (const TextSetting &key :
         {SettingKeys::cloudflareAccountID, SettingKeys::cloudflareProject, SettingKeys::cloudflareZoneID})
        defaults().remove(key);
    setCloudflare(CloudflareState());
    Async::detach([](AppModel *model) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        const bool removed = co_await CloudflareKeychain::remove(model->m_factory->secretBackend(),
                                                                 model->m_factory->secretCache());
        if (alive && !removed)
            model->editCloudflare([](CloudflareState &state) {
                state.status = u"The token couldn't be removed from your keyring."_s;
            });
    }(this));
}

void AppModel::setCloudflareAccount(const QString &accountID)
{
    trace("setCloudflareAccount"_L1);
    if (accountID == cloudflare().accountID)
        return;
    editCloudflare([&](CloudflareState &state) { state.accountID = accountID; });
    defaults().set(SettingKeys::cloudflareAccountID, accountID);
    // The zone belongs to no account and stays.
    setCloudflareProject(QString());
    Async::detach(loadCloudflareOptions());
}

void AppModel::setCloudflareProject(const QString &project)
{
    trace("setCloudflareProject"_L1);
    if (project == cloudflare().project)
        return;
    editCloudflare([&](CloudflareState &state) {
        state.project = project;
        state.deployment.reset();
    });
    defaults().set(SettingKeys::cloudflareProject, project);
    Async::detach(refreshCloudflare());
}

void AppModel::setCloudflareZone(const QString &zoneID)
{
    trace("setCloudflareZone"_L1);
    if (zoneID == cloudflare().zoneID)
        return;
    editCloudflare([&](CloudflareState &state) {
        state.zoneID = zoneID;
        state.traffic.reset();
    });
    defaults().set(SettingKeys::cloudflareZoneID, zoneID);
    Async::detach(refreshCloudflare());
}

QCoro::Task<void> AppModel::loadCloudflareOptions()
{
    trace("loadCloudflareOptions"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await awaitSecrets();
    if (!alive)
        co_return;
    const std::optional<QString> token =
        co_await CloudflareKeychain::read(m_factory->secretBackend(), m_factory->secretCache());
    if (!alive || !token || token->isEmpty())
        co_return;
    const CloudflareClient client(m_factory->businessEndpoints().cloudflare);
    if (cloudflare().accounts.isEmpty()) {
        QCoro::Task<CloudflareOptions> accountsCall = client.accounts(*token);
        const CloudflareOptions accounts = co_await std::move(accountsCall);
        if (!alive)
            co_return;
        editCloudflare([&](CloudflareState &state) { state.accounts = accounts.value_or(QList<CloudflareOption>()); });
    }
    const QString accountID = cloudflare().accountID;
    // Both asked at once; the projects only for a chosen account.
    QCoro::Task<CloudflareOptions> projectsCall =
        accountID.isEmpty() ? noCloudflareOptions() : client.pagesProjects(accountID, *token);
    QCoro::Task<CloudflareOptions> zonesCall = client.zones(*token);
    const CloudflareOptions projects = co_await std::move(projectsCall);
    const CloudflareOptions zones = co_await std::move(zonesCall);
    // Another account's projects must not fill the picker: the load its choice started does.
    if (!alive || cloudflare().accountID != accountID)
        co_return;
    editCloudflare([&](CloudflareState &state) {
        state.projects = projects.value_or(QList<CloudflareOption>());
        state.zones = zones.value_or(QList<CloudflareOption>());
    });
    const CloudflareState loaded = cloudflare();
    if (loaded.project.isEmpty() && !loaded.projects.isEmpty())
        setCloudflareProject(loaded.projects.constFirst().id);
}

QCoro::Task<void> AppModel::refreshCloudflare()
{
    trace("refreshCloudflare"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await awaitSecrets();
    if (!alive || cloudflare().busy)
        co_return;
    editCloudflare([](CloudflareState &state) { state.busy = true; });
    const std::optional<QString> token =
        co_await CloudflareKeychain::read(m_factory->secretBackend(), m_factory->secretCache());
    if (!alive)
        co_return;
    const auto stop = [this](const QString &sentence) {
        editCloudflare([&](CloudflareState &state) {
            state.status = sentence;
            state.busy = false;
        });
    };
    if (!token || token->isEmpty()) {
        stop(u"Add a Cloudflare API token in Settings."_s);
        co_return;
    }
    const CloudflareState asked = cloudflare();
    if (asked.accountID.isEmpty() || asked.project.isEmpty()) {
        stop(u"Choose a Pages project in Settings."_s);
        co_return;
    }
    const CloudflareClient client(m_factory->businessEndpoints().cloudflare);
    // Both asked at once; the traffic only for a chosen zone.
    QCoro::Task<std::optional<CloudflareDeployment>> deploymentCall =
        client.latestDeployment(asked.accountID, asked.project, *token);
    QCoro::Task<std::optional<CloudflareTraffic>> trafficCall =
        asked.zoneID.isEmpty() ? noCloudflareTraffic() : client.traffic(asked.zoneID, *token, now());
    const std::optional<CloudflareDeployment> deployment = co_await std::move(deploymentCall);
    const std::optional<CloudflareTraffic> traffic = co_await std::move(trafficCall);
    if (!alive)
        co_return;
    const CloudflareState current = cloudflare();
    if (current.accountID != asked.accountID || current.project != asked.project || current.zoneID != asked.zoneID) {
        // Chosen again meanwhile: these figures belong to the old choice, and the refresh the
        // new choice asked for was dropped while this one ran, so it runs now.
        editCloudflare([](CloudflareState &state) { state.busy = false; });
        Async::detach(refreshCloudflare());
        co_return;
    }
    const QDateTime finished = now();
    QString sentence;
    if (!deployment)
        sentence = u"Couldn't load deploys. Showing the last update."_s;
    else if (!traffic && !asked.zoneID.isEmpty())
        sentence = u"Traffic needs Zone → Analytics → Read on the token."_s;
    else
        sentence = businessUpdateSentence();
    // What did not come back keeps what was shown.
    editCloudflare([&](CloudflareState &state) {
        if (deployment) {
            state.deployment = *deployment;
            state.updatedAt = finished;
        }
        if (traffic)
            state.traffic = *traffic;
        state.stale = !deployment;
        state.status = sentence;
        state.busy = false;
    });
    if (deployment && cloudflareIsBuilding(deployment->status)) {
        scheduleCloudflareBuildCheck(*deployment);
    } else {
        m_cloudflareBuildCheck.reset();
        m_cloudflareBuild.reset();
    }
}

void AppModel::refreshCloudflareNow()
{
    Async::detach([](AppModel *self) -> QCoro::Task<void> {
        const LivenessToken alive = self->m_liveness.token();
        co_await self->loadCloudflareOptions();
        if (alive)
            co_await self->refreshCloudflare();
    }(this));
}

void AppModel::scheduleCloudflareBuildCheck(const CloudflareDeployment &building)
{
    const SleepClock::Duration at = m_clock.now();
    if (!m_cloudflareBuild || m_cloudflareBuild->first != building.createdOn)
        m_cloudflareBuild = std::pair(building.createdOn, at);
    if (at - m_cloudflareBuild->second >= cloudflareBuildWatchLimit) {
        m_cloudflareBuildCheck.reset();
        return;
    }
    // One look waits at a time: a manual refresh during a build moves it instead of adding one.
    m_cloudflareBuildCheck = m_clock.wakeAt(
        SleepClock::deadlineAfter(at, SleepClock::fromSeconds(cloudflareBuildCheckSeconds)), [this] {
            if (!enabledModules().contains(ModuleID::cloudflare)) {
                m_cloudflareBuild.reset();
                return;
            }
            Async::detach(refreshCloudflare());
        });
}
