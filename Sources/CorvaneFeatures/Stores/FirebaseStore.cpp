// Firebase App Distribution: the projects, their selection, the summary card's refresh and the
// context of the store operations.
#include "CorvaneFeatures/Stores/FirebaseStore.h"

#include "CorvaneFeatures/Stores/StoreAccountFlows.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvaneServices/Stores/StoreClients.h"

using namespace Qt::StringLiterals;
namespace Flows = StoreAccountFlows;

// Signs in to the selected Firebase project, reads its apps and the latest release of one of them,
// and puts both in the shared StoresState. The account functions check their input and leave the
// rest to StoreAccountFlows, which reaches this part through the member pointers below and
// detaches a refresh where one is needed. fbBusy lets one refresh run at a time, and a run
// compares the selection again after its app and release reads, since the user can switch while it
// waits. context gives an operation its app and token without changing that state.
struct FirebaseStore::Flow {
    using Part = FirebaseStore;
    using Account = FirebaseAccount;
    static constexpr auto shared = &Part::m_shared;
    static constexpr auto liveness = &Part::m_liveness;
    static constexpr auto accounts = &StoresState::fbAccounts;
    static constexpr auto setAccounts = &StoresState::setFbAccounts;
    static constexpr auto selectedID = &StoresState::selectedFBAccountID;
    static constexpr auto setSelectedID = &StoresState::setSelectedFBAccountID;
    static constexpr auto persist = &Part::persistAccounts;
    static constexpr auto resetApps = &Part::resetAppState;
    static constexpr auto refresh = &Part::refresh;
    static constexpr const SecretSlot &keyring = SecretSlots::firebase;
    // Prefixes the problem a failed removal reports, as in "fb:The key"; a later successful
    // removal clears the message only if it starts with this store's prefix.
    static constexpr QStringView code = u"fb";
    static constexpr bool refreshesNewAccount = true;
};

namespace {

const QString &fbAppID(const FBApp &app)
{
    return app.id;
}

// No shown app gives none, which differs from any ID a refresh started with, so clearing the apps
// counts as overtaking it.
std::optional<QString> fbShownID(const std::optional<FBApp> &app)
{
    return app ? std::optional<QString>(app->id) : std::nullopt;
}

FBAccountSummary fbSummary(const FBApp &app, const FBRelease &release)
{
    return FBAccountSummary{app.name, app.platform, release.displayVersion, release.buildVersion, release.createTime};
}

} // namespace

FirebaseStore::FirebaseStore(StorePartContext shared, QObject *parent)
    : QObject(parent)
    , m_shared(shared)
{
}

FirebaseStore::~FirebaseStore() = default;

std::optional<FirebaseAccount> FirebaseStore::selectedAccount() const
{
    return Flows::selectedAccount(m_shared.state.fbAccounts(), m_shared.state.selectedFBAccountID());
}

std::optional<FBApp> FirebaseStore::selectedApp() const
{
    return Flows::selectedApp(m_shared.state.fbApps(), m_shared.state.selectedFBAppID(), fbAppID);
}

void FirebaseStore::persistAccounts()
{
    Flows::persistAccounts(m_shared.context.settings, m_shared.state.fbAccounts(), m_shared.state.selectedFBAccountID(),
                           SettingKeys::fbAccounts, SettingKeys::fbSelectedAccount);
}

void FirebaseStore::resetAppState()
{
    StoresState &state = m_shared.state;
    // refresh fetches the list only while it is empty; without this step the next project would go
    // on showing the apps of the previous one.
    state.setFbApps({});
    state.setSelectedFBAppID(std::nullopt);
    state.setFbLatestRelease(std::nullopt);
}

void FirebaseStore::selectAccount(const QUuid &id)
{
    Flows::select<Flow>(this, id);
}

void FirebaseStore::selectApp(const QString &id)
{
    StoresState &state = m_shared.state;
    if (!Flows::appSwitches(state.fbApps(), state.selectedFBAppID(), id, fbAppID))
        return;
    state.setSelectedFBAppID(id);
    m_shared.context.settings.set(SettingKeys::fbSelectedApp, id);
    // The release belongs to the app left behind. The app list stays, so the coming refresh skips
    // the app read.
    state.setFbLatestRelease(std::nullopt);
    Async::detach(Flows::later(this, m_liveness.token(), &FirebaseStore::refresh));
}

QCoro::Task<std::optional<QString>> FirebaseStore::accessToken(QUuid accountID)
{
    if (!Flows::listedAccount(m_shared.state.fbAccounts(), accountID))
        co_return std::nullopt;
    const FBService client = m_shared.services.clients().firebase;
    const LivenessToken alive = m_liveness.token();
    FeatureContext &context = m_shared.context;
    const std::optional<QString> json = co_await Flow::keyring.read(accountID, context.secrets, context.secretCache);
    if (!alive || !json)
        co_return std::nullopt;
    const std::optional<GoogleServiceAccountAuth::ServiceAccount> account = GoogleServiceAccountAuth::parse(*json);
    if (!account)
        co_return std::nullopt;
    co_return co_await client.accessToken(*account);
}

QCoro::Task<void> FirebaseStore::refresh()
{
    m_shared.context.traceOperation("refreshFirebaseDistribution"_L1);
    const LivenessToken alive = m_liveness.token();
    StoresState &state = m_shared.state;
    co_await m_shared.services.awaitSecrets();
    // Several runs can wait for the secrets together. The first to go on sets the flag with no
    // suspension between test and set, and the others leave here; the running one notices a
    // changed selection after its app or release read.
    if (!alive || state.fbBusy())
        co_return;
    // Each later return made while the part is alive clears the flag first; left set, it would end
    // the following refreshes at the test above.
    state.setFbBusy(true);
    const std::optional<FirebaseAccount> account = selectedAccount();
    std::optional<QString> token;
    if (account)
        token = co_await accessToken(account->id);
    if (!alive)
        co_return;
    if (!account || !token) {
        state.setFbStatus(Flows::signInStatus(state.fbAccounts().isEmpty(),
                                              u"Add a project to see the latest distributed build."_s,
                                              u"Couldn't sign in \u2014 check this project's key."_s));
        state.setFbBusy(false);
        co_return;
    }
    const FBService client = m_shared.services.clients().firebase;
    // With no app ID only the project is compared. Example: a run that started with app "a" finds
    // "b" selected after its read, "b" != "a", and counts as overtaken.
    const auto overtaken = [&](const std::optional<QString> &appID) {
        return Flows::accountID(selectedAccount()) != account->id || (appID && fbShownID(selectedApp()) != *appID);
    };
    // Files the summary under the project the run started with, not the one selected now, so a
    // late answer does not land on another project.
    const auto keep = [&](const FBApp &app, const FBRelease &release) {
        state.setFbAccountSummaries(Flows::keepSummary(m_shared.context.settings, state.fbAccountSummaries(), account->id,
                                                       fbSummary(app, release), SettingKeys::fbAccountSummaries));
    };
    if (state.fbApps().isEmpty()) {
        const std::optional<QList<FBApp>> apps = co_await client.apps(account->projectID, *token);
        if (!alive)
            co_return;
        // Tested before the list is stored, or the apps of the old project would appear under the
        // new one.
        if (overtaken(std::nullopt)) {
            // Cleared before the nested call, which would otherwise leave at its busy test.
            state.setFbBusy(false);
            co_await refresh();
            co_return;
        }
        if (!apps) {
            state.setFbStatus(u"Couldn't reach Firebase."_s);
            state.setFbBusy(false);
            co_return;
        }
        state.setFbApps(*apps);
        state.setSelectedFBAppID(Flows::resolvedSelection(*apps, state.selectedFBAppID(), fbAppID));
    }
    const std::optional<FBApp> app = selectedApp();
    if (!app) {
        state.setFbStatus(u"No apps found for this project."_s);
        state.setFbBusy(false);
        co_return;
    }
    const std::optional<FBRelease> release = co_await client.latestRelease(app->id, *token);
    if (!alive)
        co_return;
    if (overtaken(app->id)) {
        // The card must not show this release any more, but it still describes the project the run
        // started with, so its summary is kept.
        if (release)
            keep(*app, *release);
        state.setFbBusy(false);
        co_await refresh();
        co_return;
    }
    // Stored even when the read gave none, so an older build does not stand beside the failure
    // status; the summary kept earlier stays.
    state.setFbLatestRelease(release);
    if (!release) {
        state.setFbStatus(u"Couldn't reach Firebase."_s);
    } else {
        state.setFbStatus(m_shared.updatedSentence());
        keep(*app, *release);
    }
    state.setFbBusy(false);
}

QCoro::Task<std::optional<FirebaseStore::Context>> FirebaseStore::context()
{
    const std::optional<FirebaseAccount> account = selectedAccount();
    if (!account)
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> token = co_await accessToken(account->id);
    if (!alive || !token)
        co_return std::nullopt;
    QList<FBApp> apps = m_shared.state.fbApps();
    // The card may not have loaded yet. The list fetched here stays local, so an operation leaves
    // the state as it was.
    if (apps.isEmpty()) {
        const FBService client = m_shared.services.clients().firebase;
        const std::optional<QList<FBApp>> fetched = co_await client.apps(account->projectID, *token);
        if (!alive || !fetched)
            co_return std::nullopt;
        apps = *fetched;
    }
    if (apps.isEmpty())
        co_return std::nullopt;
    // The list has at least one app, so selectedApp returns one: with "b" selected and "a", "c"
    // listed it is "a".
    co_return Context{Flows::selectedApp(apps, m_shared.state.selectedFBAppID(), fbAppID)->id, *token};
}

QCoro::Task<std::optional<QUuid>> FirebaseStore::addAccount(QString name, QString projectID, QString serviceAccountJSON)
{
    const QString key = serviceAccountJSON.trimmed();
    const QList<FirebaseAccount> listed = m_shared.state.fbAccounts();
    const FirebaseAccount account = FirebaseAccount::make(Flows::accountName(name, u"Project ", listed.size()), projectID);
    const auto sameProject = [&](const FirebaseAccount &each) { return each.projectID == account.projectID; };
    // Checked before the keyring is touched, so a refused project leaves no key behind. The
    // comparison uses the ID as the new record holds it.
    if (!account.isValid() || !GoogleServiceAccountAuth::parse(key) || std::any_of(listed.cbegin(), listed.cend(), sameProject))
        co_return std::nullopt;
    co_return co_await Flows::add<Flow>(this, account, key);
}

QCoro::Task<bool> FirebaseStore::updateAccount(QUuid id, QString name, QString projectID, QString serviceAccountJSON)
{
    const QString project = projectID.trimmed();
    if (Flows::accountIndex(m_shared.state.fbAccounts(), id) < 0 || project.isEmpty())
        co_return false;
    const QString key = serviceAccountJSON.trimmed();
    if (!key.isEmpty() && !GoogleServiceAccountAuth::parse(key))
        co_return false;
    // Captured by value, as update applies the edit after a possible keyring wait. An empty name
    // keeps the old one.
    const auto edit = [name, project](FirebaseAccount &account) {
        account.projectID = project;
        if (!name.isEmpty())
            account.name = name;
    };
    co_return co_await Flows::update<Flow>(this, id, key, edit);
}

void FirebaseStore::removeAccount(const QUuid &id)
{
    Async::detach(Flows::remove<Flow>(this, id));
}

#include "moc_FirebaseStore.cpp"
