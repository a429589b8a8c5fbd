// AppGallery Connect: the API clients, their tracked App IDs, their selection, the summary
// card's refresh, the review countries and the context of the store operations.
#include "CorvaneFeatures/Stores/AppGalleryStore.h"

#include "CorvaneFeatures/Stores/StoreAccountFlows.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvaneServices/Stores/StoreClients.h"

using namespace Qt::StringLiterals;
namespace Flows = StoreAccountFlows;

// Binds AppGallery to the account flows that the stores share: Flow gives the templates pointers
// to this store's members and to the accessors of StoresState, so selecting, adding, editing and
// removing clients run through common code. A store operation goes from the selected client to its
// keyring secret, then to an access token, then to the service client. Shown data lives in
// StoresState, while choices that must last also go to the settings. Coroutines that use members
// after a suspension take a liveness token first and test it on resuming. The busy flag keeps two
// refreshes from overlapping.
struct AppGalleryStore::Flow {
    using Part = AppGalleryStore;
    using Account = HuaweiAccount;
    // Pointers to members, as the flows get the store as an argument; being nested, Flow may name
    // the store's private members.
    static constexpr auto shared = &Part::m_shared;
    static constexpr auto liveness = &Part::m_liveness;
    static constexpr auto accounts = &StoresState::hwAccounts;
    static constexpr auto setAccounts = &StoresState::setHwAccounts;
    static constexpr auto selectedID = &StoresState::selectedHWAccountID;
    static constexpr auto setSelectedID = &StoresState::setSelectedHWAccountID;
    static constexpr auto selectedAppID = &StoresState::selectedHWAppID;
    static constexpr auto persist = &Part::persistAccounts;
    static constexpr auto resetApps = &Part::resetAppState;
    static constexpr auto refresh = &Part::refresh;
    static constexpr const SecretSlot &keyring = SecretSlots::appGallery;
    static constexpr QStringView code = u"hw";
    // A new client tracks no App ID yet: nothing to refresh.
    static constexpr bool refreshesNewAccount = false;
    /// The App IDs tracked under a client.
    static constexpr auto tracked = &HuaweiAccount::appIDs;
};

namespace {

// Gives a reference into the app passed in, so it is valid no longer than that app. The selection
// helpers take it as their way to read an ID.
const QString &hwAppID(const HWApp &app)
{
    return app.appID;
}

HWAccountSummary hwSummary(const HWApp &app)
{
    return HWAccountSummary{app.name, app.versionNumber, app.isLive()};
}

} // namespace

AppGalleryStore::AppGalleryStore(StorePartContext shared, QObject *parent)
    : QObject(parent)
    , m_shared(shared)
{
}

AppGalleryStore::~AppGalleryStore() = default;

std::optional<HuaweiAccount> AppGalleryStore::selectedAccount() const
{
    return Flows::selectedAccount(m_shared.state.hwAccounts(), m_shared.state.selectedHWAccountID());
}

std::optional<HWApp> AppGalleryStore::selectedApp() const
{
    return Flows::selectedApp(m_shared.state.hwApps(), m_shared.state.selectedHWAppID(), hwAppID);
}

// Writes the list and the selection from the current state, so the state must be changed before
// this is called.
void AppGalleryStore::persistAccounts()
{
    Flows::persistAccounts(m_shared.context.settings, m_shared.state.hwAccounts(), m_shared.state.selectedHWAccountID(),
                           SettingKeys::hwAccounts, SettingKeys::hwSelectedAccount);
}

// Leaves the status, the busy flag and the kept account summaries as they are.
void AppGalleryStore::resetAppState()
{
    m_shared.state.setHwApps({});
    m_shared.state.setSelectedHWAppID(std::nullopt);
}

void AppGalleryStore::selectAccount(const QUuid &id)
{
    Flows::select<Flow>(this, id);
}

// The AppGallery data lives in the apps list itself: nothing to clear.
void AppGalleryStore::selectApp(const QString &id)
{
    StoresState &state = m_shared.state;
    // Nothing is stored and no refresh starts unless the helper reports a real switch.
    if (!Flows::appSwitches(state.hwApps(), state.selectedHWAppID(), id, hwAppID))
        return;
    state.setSelectedHWAppID(id);
    m_shared.context.settings.set(SettingKeys::hwSelectedApp, id);
    // The refresh gets the liveness token along, as the store can end before the task runs.
    Async::detach(Flows::later(this, m_liveness.token(), &AppGalleryStore::refresh));
}

QCoro::Task<std::optional<QString>> AppGalleryStore::accessToken(QUuid accountID)
{
    const HuaweiAccount *listed = Flows::listedAccount(m_shared.state.hwAccounts(), accountID);
    if (!listed)
        co_return std::nullopt;
    // Copied before the first suspension: `listed` points into the account list, which can change
    // while the keyring is read.
    const QString clientID = listed->clientID;
    const HWService client = m_shared.services.clients().appGallery;
    const LivenessToken alive = m_liveness.token();
    FeatureContext &context = m_shared.context;
    const std::optional<QString> secret = co_await Flow::keyring.read(accountID, context.secrets, context.secretCache);
    if (!alive || !secret)
        co_return std::nullopt;
    // Uses locals alone, so no further liveness test is needed here; callers test their own token
    // after awaiting this.
    co_return co_await client.accessToken(clientID, *secret);
}

QCoro::Task<void> AppGalleryStore::refresh()
{
    m_shared.context.traceOperation("refreshHuaweiAppGallery"_L1);
    const LivenessToken alive = m_liveness.token();
    StoresState &state = m_shared.state;
    co_await m_shared.services.awaitSecrets();
    // No suspension lies between this test and setting the flag, so two runs cannot both pass. A
    // run that finds the flag set leaves at once, and the running one notices a changed client at
    // its end.
    if (!alive || state.hwBusy())
        co_return;
    state.setHwBusy(true);
    // A copy, which keeps the client's ID and App IDs steady for the whole run even if the user
    // edits or switches clients meanwhile.
    const std::optional<HuaweiAccount> account = selectedAccount();
    std::optional<QString> token;
    if (account)
        token = co_await accessToken(account->id);
    if (!alive)
        co_return;
    // Two cases share this exit: no client at all, or a client whose secret or token could not be
    // had. The status text depends on whether the list is empty.
    if (!account || !token) {
        state.setHwStatus(Flows::signInStatus(state.hwAccounts().isEmpty(), u"Add a team to see release status."_s,
                                              u"Couldn't sign in \u2014 check this team's key."_s));
        state.setHwBusy(false);
        co_return;
    }
    if (account->appIDs.isEmpty()) {
        state.setHwStatus(u"Add an App ID to track."_s);
        state.setHwBusy(false);
        co_return;
    }
    // Files the summary under the client the run started with, not the one selected by now, so an
    // overtaken run cannot write to the wrong client.
    const auto keep = [&](const HWApp &app) {
        state.setHwAccountSummaries(Flows::keepSummary(m_shared.context.settings, state.hwAccountSummaries(), account->id,
                                                       hwSummary(app), SettingKeys::hwAccountSummaries));
    };
    // One request at a time, as AppGallery Connect limits a client's rate.
    const HWService client = m_shared.services.clients().appGallery;
    QList<HWApp> entries;
    bool loaded = false;
    for (const QString &appID : account->appIDs) {
        // One token serves all the App IDs of the run.
        const std::optional<HWApp> read = co_await client.app(appID, account->clientID, *token);
        if (!alive)
            co_return;
        if (read) {
            entries.append(*read);
            loaded = true;
            continue;
        }
        // A failed read keeps the entry shown so far. Without one, the ID stands in for the name:
        // an unread "123" is listed as "123" with no version details, so each tracked ID keeps its
        // row and its place.
        const QList<HWApp> known = state.hwApps();
        const auto found = std::find_if(known.cbegin(), known.cend(), [&](const HWApp &app) { return app.appID == appID; });
        entries.append(found != known.cend() ? *found : HWApp{appID, appID, std::nullopt, std::nullopt, std::nullopt});
    }
    const std::optional<QString> selection = Flows::resolvedSelection(entries, state.selectedHWAppID(), hwAppID);
    // The client changed during the reads. These entries belong to the former client, so they must
    // not reach the shown list; at most the summary of one app is kept.
    if (Flows::accountID(selectedAccount()) != account->id) {
        if (loaded && selection) {
            const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&](const HWApp &app) { return app.appID == *selection; });
            if (entry != entries.cend())
                keep(*entry);
        }
        // Cleared before the nested refresh, which would otherwise stop at its own busy test and
        // leave the new client unloaded.
        state.setHwBusy(false);
        co_await refresh();
        co_return;
    }
    state.setHwApps(entries);
    state.setSelectedHWAppID(selection);
    // One answer is enough to count as loaded: with three App IDs and one read, the status still
    // says updated. With none, the list above is shown but no summary is kept.
    if (!loaded) {
        state.setHwStatus(u"Couldn't reach AppGallery Connect."_s);
        state.setHwBusy(false);
        co_return;
    }
    state.setHwStatus(m_shared.updatedSentence());
    if (const std::optional<HWApp> shown = selectedApp())
        keep(*shown);
    state.setHwBusy(false);
}

QCoro::Task<std::optional<AppGalleryStore::Context>> AppGalleryStore::context()
{
    const std::optional<HuaweiAccount> account = selectedAccount();
    if (!account)
        co_return std::nullopt;
    // The App ID is fixed before the token is fetched, so both belong to the same client even if
    // the selection changes meanwhile.
    std::optional<QString> appID = m_shared.state.selectedHWAppID();
    if (!appID && !account->appIDs.isEmpty())
        appID = account->appIDs.constFirst();
    if (!appID)
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> token = co_await accessToken(account->id);
    if (!alive || !token)
        co_return std::nullopt;
    // The ID serves as the name while the app is not in the loaded list, so an operation can start
    // before any refresh has finished.
    QString name = *appID;
    for (const HWApp &app : m_shared.state.hwApps()) {
        if (app.appID == *appID) {
            name = app.name;
            break;
        }
    }
    co_return Context{*appID, name, account->clientID, *token};
}

QCoro::Task<std::optional<QList<StoreReview>>> AppGalleryStore::reviews()
{
    // Tested first, so that without countries neither the keyring nor the network is used.
    const QString countries = reviewCountries();
    if (countries.isEmpty())
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const std::optional<Context> app = co_await context();
    if (!alive || !app)
        co_return std::nullopt;
    const HWService client = m_shared.services.clients().appGallery;
    co_return co_await client.reviews(app->appID, app->appName, countries, app->clientID, app->token,
                                      m_shared.context.now());
}

QString AppGalleryStore::reviewCountries() const
{
    return SettingsReader(m_shared.context.settings).value(SettingKeys::hwReviewCountries);
}

// Splits at every character that is not a letter. For "us, de; usa" the runs are US, DE and USA;
// the last has three letters and is dropped, which gives "US,DE". Order and duplicates are kept,
// so "us,US" gives "US,US".
QString AppGalleryStore::countryList(const QString &text)
{
    QStringList codes;
    QString run;
    const QString upper = text.toUpper();
    // Ends the current run. Separators in a row close an empty run, which adds nothing.
    const auto close = [&] {
        if (run.size() == 2)
            codes.append(run);
        run.clear();
    };
    for (const QChar character : upper) {
        if (character.isLetter())
            run.append(character);
        else
            close();
    }
    // Text can end in a letter, with no separator to close the last run; without this call "US,DE"
    // would lose DE.
    close();
    return codes.join(u',');
}

QString AppGalleryStore::setReviewCountries(const QString &text)
{
    // Text without a two-letter run, such as "usa", stores an empty value, and reviews() then
    // gives none.
    const QString countries = countryList(text);
    m_shared.context.settings.set(SettingKeys::hwReviewCountries, countries);
    return countries;
}

// The texts are taken by value, as a coroutine can outlive its caller's strings.
QCoro::Task<std::optional<QUuid>> AppGalleryStore::addAccount(QString name, QString clientID, QString clientSecret)
{
    const QList<HuaweiAccount> listed = m_shared.state.hwAccounts();
    const HuaweiAccount account = HuaweiAccount::make(Flows::accountName(name, u"Team ", listed.size()), clientID);
    const QString secret = clientSecret.trimmed();
    // Compares with the client ID as make() left it, not with the raw input.
    const auto sameClient = [&](const HuaweiAccount &each) { return each.clientID == account.clientID; };
    if (!account.isValid() || secret.isEmpty() || std::any_of(listed.cbegin(), listed.cend(), sameClient))
        co_return std::nullopt;
    co_return co_await Flows::add<Flow>(this, account, secret);
}

QCoro::Task<bool> AppGalleryStore::updateAccount(QUuid id, QString name, QString clientID, QString clientSecret)
{
    const QString client = clientID.trimmed();
    if (Flows::accountIndex(m_shared.state.hwAccounts(), id) < 0 || client.isEmpty())
        co_return false;
    // Changes the client ID and perhaps the name in place, so the tracked App IDs survive an edit.
    // An empty name keeps the present one.
    const auto edit = [name, client](HuaweiAccount &account) {
        account.clientID = client;
        if (!name.isEmpty())
            account.name = name;
    };
    co_return co_await Flows::update<Flow>(this, id, clientSecret.trimmed(), edit);
}

// Returns before the removal has finished, and its outcome is not reported to the caller.
void AppGalleryStore::removeAccount(const QUuid &id)
{
    Async::detach(Flows::remove<Flow>(this, id));
}

void AppGalleryStore::addAppID(const QString &text)
{
    Flows::track<Flow>(this, text);
}

void AppGalleryStore::removeAppID(const QString &text)
{
    Flows::untrack<Flow>(this, text);
}

#include "moc_AppGalleryStore.cpp"
#include "moc_ASCAccountValueType.cpp"
#include "moc_FirebaseAccountValueType.cpp"
#include "moc_GooglePlayAccountValueType.cpp"
#include "moc_StoreOpsStateValueType.cpp"
