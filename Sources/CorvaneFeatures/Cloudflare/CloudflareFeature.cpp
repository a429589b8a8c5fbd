// The deploys card's feature (Cloudflare Pages and zone traffic): connecting with a token
// checked by a live call, the account, project and zone choices with their pickers, the
// refresh with its sentences, and a second look while the newest deployment is still building.
#include "CorvaneFeatures/Cloudflare/CloudflareFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneModels/Business/CloudflareDeployStatus.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/CloudflareClient.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <QtCore/QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// Said when the keyring refuses to keep a checked token; nothing is stored elsewhere.
constexpr QLatin1StringView keyringRefusedSentence{
    "The token couldn't be saved in your keyring, so it isn't kept. Unlock the keyring and try again."};

using CloudflareOptions = std::optional<QList<CloudflareOption>>;

// A task that ends at once with nothing, so a call that isn't needed can be awaited in the same
// way as a real one.
QCoro::Task<CloudflareOptions> noOptions()
{
    co_return std::nullopt;
}

// The same for traffic. The refresh tells this empty result from a failed call by whether a zone
// was chosen.
QCoro::Task<std::optional<CloudflareTraffic>> noTraffic()
{
    co_return std::nullopt;
}

} // namespace

// The event is kept by reference and has to outlive the feature, as the loads and refreshes wait
// on it.
CloudflareFeature::CloudflareFeature(FeatureContext context, CloudflareServices services, OneShotEvent &secretsRead,
                                     QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_secretsRead(secretsRead)
    , m_state(new CloudflareFeatureState(this))
{
}

// Coroutines may still be suspended here. Once the guard has ended, their tokens read false when
// they resume, and they return before touching a member.
CloudflareFeature::~CloudflareFeature()
{
    m_liveness.end();
}

QString CloudflareFeature::updateSentence() const
{
    return u"Updated "_s + QLocale::system().toString(m_context.now().toLocalTime().time(), QLocale::ShortFormat);
}

void CloudflareFeature::setStatus(const QString &sentence)
{
    m_state->editCloudflare([&](CloudflareState &state) { state.status = sentence; });
}

// Restores the choices without asking the network for anything. Whether a token exists is learned
// later, through applyStoredSecrets().
void CloudflareFeature::load(const SettingsReader &read)
{
    m_state->editCloudflare([&](CloudflareState &state) {
        state.accountID = read.value(SettingKeys::cloudflareAccountID);
        state.project = read.value(SettingKeys::cloudflareProject);
        state.zoneID = read.value(SettingKeys::cloudflareZoneID);
    });
}

void CloudflareFeature::applyStoredToken(bool stored)
{
    // Edited in place, so each view hears of it even when nothing changed.
    m_state->editCloudflare([stored](CloudflareState &state) { state.connected = stored; });
}

void CloudflareFeature::startCloudflareConnect(const QString &token)
{
    Async::detach(connectCloudflare(token));
}

void CloudflareFeature::startCloudflareRefresh()
{
    Async::detach(refreshCloudflare());
}

// The token is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
QCoro::Task<void> CloudflareFeature::connectCloudflare(QString token)
{
    m_context.traceOperation("connectCloudflare"_L1);
    const QString trimmed = token.trimmed();
    // A second connect while one runs would race it to the keyring.
    if (trimmed.isEmpty() || m_state->cloudflare().busy)
        co_return;
    // Taken before the first wait, since after one this object may be gone and only the local
    // token may be looked at.
    const LivenessToken alive = m_liveness.token();
    m_state->editCloudflare([](CloudflareState &state) { state.busy = true; });
    const CloudflareClient client(m_services.api);
    QCoro::Task<CloudflareOptions> accountsCall = client.accounts(trimmed);
    const CloudflareOptions accounts = co_await std::move(accountsCall);
    if (!alive)
        co_return;
    // A failed call and an empty list end alike. Nothing has been written yet, so a token stored
    // earlier stays as it was.
    if (!accounts || accounts->isEmpty()) {
        m_state->editCloudflare([](CloudflareState &state) {
            state.busy = false;
            state.status = u"Cloudflare rejected this token, or it can't see any account. It needs Account → "
                           u"Cloudflare Pages → Read."_s;
        });
        co_return;
    }
    // Connected is set only once this write has succeeded, so a refused write leaves the flag as
    // it was.
    const bool stored = co_await SecretSlots::cloudflare.write(trimmed, m_context.secrets, m_context.secretCache);
    if (!alive)
        co_return;
    if (!stored) {
        m_state->editCloudflare([](CloudflareState &state) {
            state.busy = false;
            state.status = QString(keyringRefusedSentence);
        });
        co_return;
    }
    // Busy is cleared before the account is set below, because the refreshes that follow from a
    // new account return at once while it is true.
    m_state->editCloudflare([&](CloudflareState &state) {
        state.connected = true;
        state.accounts = *accounts;
        state.busy = false;
    });
    // A token that still sees the chosen account keeps it, and with it the project and zone.
    const QString current = m_state->cloudflare().accountID;
    // With accounts A and B, a current B is kept, while an empty or unknown current one gives way
    // to A, the first in the list. The list can't be empty here.
    const bool stillSeen = std::any_of(accounts->cbegin(), accounts->cend(),
                                       [&](const CloudflareOption &account) { return account.id == current; });
    if (!stillSeen)
        setCloudflareAccount(accounts->constFirst().id);
    // A kept account has started no load of its own, so the pickers are filled from here.
    co_await loadCloudflareOptions();
}

void CloudflareFeature::disconnectCloudflare()
{
    m_context.traceOperation("disconnectCloudflare"_L1);
    // Dropped first, so no waiting look at a build starts a refresh after the token is gone.
    m_buildCheck.reset();
    m_build.reset();
    for (const TextSetting &key :
         {SettingKeys::cloudflareAccountID, SettingKeys::cloudflareProject, SettingKeys::cloudflareZoneID})
        m_context.settings.remove(key);
    // Replaces the whole state, busy included. A refresh still waiting for its figures then finds
    // other choices than it asked with and drops what it got.
    m_state->setCloudflare(CloudflareState());
    // The feature is passed as an argument and not captured: a coroutine keeps copies of its
    // parameters, but captures live in the lambda object, which is gone at the end of this
    // statement.
    Async::detach([](CloudflareFeature *feature) -> QCoro::Task<void> {
        const LivenessToken alive = feature->m_liveness.token();
        const bool removed = co_await SecretSlots::cloudflare.remove(feature->m_context.secrets, feature->m_context.secretCache);
        // Set on the state already cleared above, so the sentence stands alone on a disconnected
        // card.
        if (alive && !removed)
            feature->setStatus(u"The token couldn't be removed from your keyring."_s);
    }(this));
}

// Going from account A to B stores B, clears the project with its deployment, and loads B's lists;
// that load then picks B's first project, which starts a refresh. If no project was chosen, the
// clearing returns early and only the load runs.
void CloudflareFeature::setCloudflareAccount(const QString &accountID)
{
    m_context.traceOperation("setCloudflareAccount"_L1);
    if (accountID == m_state->cloudflare().accountID)
        return;
    m_state->editCloudflare([&](CloudflareState &state) { state.accountID = accountID; });
    m_context.settings.set(SettingKeys::cloudflareAccountID, accountID);
    // The zone belongs to no account and stays.
    setCloudflareProject(QString());
    Async::detach(loadCloudflareOptions());
}

void CloudflareFeature::setCloudflareProject(const QString &project)
{
    m_context.traceOperation("setCloudflareProject"_L1);
    if (project == m_state->cloudflare().project)
        return;
    // The shown deployment belongs to the old project and goes at once; the traffic belongs to the
    // zone and stays.
    m_state->editCloudflare([&](CloudflareState &state) {
        state.project = project;
        state.deployment.reset();
    });
    m_context.settings.set(SettingKeys::cloudflareProject, project);
    // If a refresh is already running, this one returns at once, and the running one notices the
    // new choice when its figures arrive.
    Async::detach(refreshCloudflare());
}

void CloudflareFeature::setCloudflareZone(const QString &zoneID)
{
    m_context.traceOperation("setCloudflareZone"_L1);
    if (zoneID == m_state->cloudflare().zoneID)
        return;
    // The reverse of a new project: the traffic goes, and the deployment stays.
    m_state->editCloudflare([&](CloudflareState &state) {
        state.zoneID = zoneID;
        state.traffic.reset();
    });
    m_context.settings.set(SettingKeys::cloudflareZoneID, zoneID);
    Async::detach(refreshCloudflare());
}

// Runs from a new account, from a connect and from the settings' refresh, and may overlap itself.
// It ends without a word when there is no token.
QCoro::Task<void> CloudflareFeature::loadCloudflareOptions()
{
    m_context.traceOperation("loadCloudflareOptions"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await m_secretsRead.wait();
    if (!alive)
        co_return;
    const std::optional<QString> token = co_await SecretSlots::cloudflare.read(m_context.secrets, m_context.secretCache);
    if (!alive || !token || token->isEmpty())
        co_return;
    const CloudflareClient client(m_services.api);
    // After a connect the accounts are already there and aren't asked for again. A failed call
    // leaves the list empty, so the next load tries once more.
    if (m_state->cloudflare().accounts.isEmpty()) {
        QCoro::Task<CloudflareOptions> accountsCall = client.accounts(*token);
        const CloudflareOptions accounts = co_await std::move(accountsCall);
        if (!alive)
            co_return;
        m_state->editCloudflare(
            [&](CloudflareState &state) { state.accounts = accounts.value_or(QList<CloudflareOption>()); });
    }
    // A copy, to be compared after the waits, during which another account may be chosen.
    const QString accountID = m_state->cloudflare().accountID;
    // Both asked at once; the projects only for a chosen account.
    QCoro::Task<CloudflareOptions> projectsCall =
        accountID.isEmpty() ? noOptions() : client.pagesProjects(accountID, *token);
    // A QCoro task starts running when it is called, so both requests are under way before the
    // first wait, and waiting for them in turn costs no extra time.
    QCoro::Task<CloudflareOptions> zonesCall = client.zones(*token);
    const CloudflareOptions projects = co_await std::move(projectsCall);
    const CloudflareOptions zones = co_await std::move(zonesCall);
    // Another account's projects must not fill the picker: the load its choice started does.
    if (!alive || m_state->cloudflare().accountID != accountID)
        co_return;
    // A call that failed empties its picker, unlike a refresh, which keeps what was shown.
    m_state->editCloudflare([&](CloudflareState &state) {
        state.projects = projects.value_or(QList<CloudflareOption>());
        state.zones = zones.value_or(QList<CloudflareOption>());
    });
    // Copied because the setter below takes the id by reference and edits the state; an id inside
    // the state itself could change under it.
    const CloudflareState loaded = m_state->cloudflare();
    if (loaded.project.isEmpty() && !loaded.projects.isEmpty())
        setCloudflareProject(loaded.projects.constFirst().id);
}

// Holds busy from its start to each of its ends, so one refresh runs at a time and a connect can't
// begin beside it.
QCoro::Task<void> CloudflareFeature::refreshCloudflare()
{
    m_context.traceOperation("refreshCloudflare"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await m_secretsRead.wait();
    // Looked at after the wait, with no further wait before busy is set. Of several refreshes held
    // up at the start, the first goes on and the others return.
    if (!alive || m_state->cloudflare().busy)
        co_return;
    m_state->editCloudflare([](CloudflareState &state) { state.busy = true; });
    const std::optional<QString> token = co_await SecretSlots::cloudflare.read(m_context.secrets, m_context.secretCache);
    if (!alive)
        co_return;
    // The early ends below go through here, since a busy left true would turn away later refreshes
    // and connects.
    const auto stop = [this](const QString &sentence) {
        m_state->editCloudflare([&](CloudflareState &state) {
            state.status = sentence;
            state.busy = false;
        });
    };
    if (!token || token->isEmpty()) {
        stop(u"Add a Cloudflare API token in Settings."_s);
        co_return;
    }
    // The choices as they are now: the calls use this copy, and it is compared with the state when
    // the figures arrive.
    const CloudflareState asked = m_state->cloudflare();
    if (asked.accountID.isEmpty() || asked.project.isEmpty()) {
        stop(u"Choose a Pages project in Settings."_s);
        co_return;
    }
    const CloudflareClient client(m_services.api);
    // Both asked at once; the traffic only for a chosen zone.
    QCoro::Task<std::optional<CloudflareDeployment>> deploymentCall =
        client.latestDeployment(asked.accountID, asked.project, *token);
    QCoro::Task<std::optional<CloudflareTraffic>> trafficCall =
        asked.zoneID.isEmpty() ? noTraffic() : client.traffic(asked.zoneID, *token, m_context.now());
    const std::optional<CloudflareDeployment> deployment = co_await std::move(deploymentCall);
    const std::optional<CloudflareTraffic> traffic = co_await std::move(trafficCall);
    if (!alive)
        co_return;
    const CloudflareState current = m_state->cloudflare();
    if (current.accountID != asked.accountID || current.project != asked.project || current.zoneID != asked.zoneID) {
        // Chosen again meanwhile: these figures belong to the old choice, and the refresh the
        // new choice asked for was dropped while this one ran, so it runs now.
        m_state->editCloudflare([](CloudflareState &state) { state.busy = false; });
        Async::detach(refreshCloudflare());
        co_return;
    }
    const QDateTime finished = m_context.now();
    // A missing deployment outweighs missing traffic. Traffic that is missing because no zone is
    // chosen is no failure, and the update time is shown.
    QString sentence;
    if (!deployment)
        sentence = u"Couldn't load deploys. Showing the last update."_s;
    else if (!traffic && !asked.zoneID.isEmpty())
        sentence = u"Traffic needs Zone → Analytics → Read on the token."_s;
    else
        sentence = updateSentence();
    // What did not come back keeps what was shown.
    m_state->editCloudflare([&](CloudflareState &state) {
        if (deployment) {
            state.deployment = *deployment;
            state.updatedAt = finished;
        }
        if (traffic)
            state.traffic = *traffic;
        // Follows the deployment alone. If only the traffic came back, it is shown as new while
        // updatedAt keeps its old time and the card counts as stale.
        state.stale = !deployment;
        state.status = sentence;
        state.busy = false;
    });
    if (deployment && cloudflareIsBuilding(deployment->status)) {
        scheduleBuildCheck(*deployment);
    } else {
        // Reached when the build has finished and also when the deployment couldn't be loaded;
        // either way the close watch ends.
        m_buildCheck.reset();
        m_build.reset();
    }
}

// One after the other, because loading the options may choose the first project, without which a
// refresh has nothing to ask for. If that choice has already started a refresh, the one here
// returns on busy.
void CloudflareFeature::refreshCloudflareNow()
{
    Async::detach([](CloudflareFeature *feature) -> QCoro::Task<void> {
        const LivenessToken alive = feature->m_liveness.token();
        co_await feature->loadCloudflareOptions();
        if (alive)
            co_await feature->refreshCloudflare();
    }(this));
}

// A build first seen at 0 seconds is looked at again about 15 seconds after each refresh that
// still finds it building, until 1800 seconds have passed since it was first seen.
void CloudflareFeature::scheduleBuildCheck(const CloudflareDeployment &building)
{
    const SleepClock::Duration at = m_context.clock.now();
    // The same creation time keeps its first moment, so repeated looks don't prolong the watch; a
    // newer deployment gets 30 minutes of its own.
    if (!m_build || m_build->first != building.createdOn)
        m_build = std::pair(building.createdOn, at);
    // m_build is kept here on purpose: cleared, the next refresh to find this same build would
    // start another 30 minutes.
    if (at - m_build->second >= buildWatchLimit) {
        m_buildCheck.reset();
        return;
    }
    // One look waits at a time: a manual refresh during a build moves it instead of adding one.
    m_buildCheck = m_context.clock.wakeAt(SleepClock::deadlineAfter(at, SleepClock::fromSeconds(buildCheckPause)), [this] {
        // Asked when the look falls due, as the card may have been turned off since. Forgetting
        // the build lets a later refresh watch it afresh. With no function given, the card counts
        // as shown.
        if (m_services.cardShown && !m_services.cardShown()) {
            m_build.reset();
            return;
        }
        Async::detach(refreshCloudflare());
    });
}

QCoro::Task<void> CloudflareFeature::readStoredSecrets()
{
    // The token itself is dropped; what counts is that the read leaves it in the cache.
    co_await SecretSlots::cloudflare.read(m_context.secrets, m_context.secretCache);
}

// Looks at the cache alone, so it must come after readStoredSecrets() has finished; earlier, a
// stored token would be taken for none.
void CloudflareFeature::applyStoredSecrets()
{
    applyStoredToken(SecretSlots::cloudflare.isCached(m_context.secretCache));
}

#include "moc_CloudflareFeature.cpp"
