// App Store Connect: the teams, their selection, the summary card's refresh and the context of
// the store operations. A run that the user overtook by choosing another team or app keeps only
// the summary of the team it started with, then runs again for the new choice.
#include "CorvaneFeatures/Stores/AppStoreConnectStore.h"

#include "CorvaneFeatures/Stores/StoreAccountFlows.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvaneServices/Stores/StoreClients.h"

using namespace Qt::StringLiterals;
namespace Flows = StoreAccountFlows;

// Binds App Store Connect to the shared account flows through Flow, whose pointers lead the
// templates to this store and to StoresState. Operations start from the selected team, read its
// private key from the keyring and sign a token for the service client. The refresh loads the app
// list when none is shown, then reads build, version and reviews together and publishes them to
// the state. Since the user can switch while a request is pending, the refresh compares the
// current choice with the one it started from before it publishes. Liveness tokens guard the use
// of members after a suspension.
struct AppStoreConnectStore::Flow {
    using Part = AppStoreConnectStore;
    using Account = ASCAccount;
    // The flows reach the store through these member pointers, private ones included, as a nested
    // type has that access.
    static constexpr auto shared = &Part::m_shared;
    static constexpr auto liveness = &Part::m_liveness;
    static constexpr auto accounts = &StoresState::ascAccounts;
    static constexpr auto setAccounts = &StoresState::setAscAccounts;
    static constexpr auto selectedID = &StoresState::selectedASCAccountID;
    static constexpr auto setSelectedID = &StoresState::setSelectedASCAccountID;
    static constexpr auto persist = &Part::persistAccounts;
    static constexpr auto resetApps = &Part::resetAppState;
    static constexpr auto refresh = &Part::refresh;
    static constexpr const SecretSlot &keyring = SecretSlots::appStoreConnect;
    /// The store as the account cards name it.
    static constexpr QStringView code = u"asc";
    /// A new team that becomes the selected one is loaded at once.
    static constexpr bool refreshesNewAccount = true;
};

namespace {

const QString &ascAppID(const ASCApp &app)
{
    return app.id;
}

// Turns "no app" into an empty ID, so that a vanished app also compares as different from the one
// a refresh started with.
std::optional<QString> ascShownID(const std::optional<ASCApp> &app)
{
    return app ? std::optional<QString>(app->id) : std::nullopt;
}

// Parts that could not be read keep the summary's defaults. With a version but no build or
// reviews, the app name and the two version fields are filled and the rest stays unset.
ASCAccountSummary ascSummary(const QString &appName, const std::optional<ASCBuild> &build,
                            const std::optional<ASCAppVersion> &version, const std::optional<ASCReviewsSummary> &reviews)
{
    ASCAccountSummary summary;
    summary.appName = appName;
    if (build) {
        summary.buildVersion = build->version;
        summary.buildStateLabel = label(build->processingState);
    }
    if (version) {
        summary.versionString = version->versionString;
        summary.versionStateLabel = version->stateLabel();
    }
    if (reviews)
        summary.rating = reviews->averageRating;
    return summary;
}

} // namespace

AppStoreConnectStore::AppStoreConnectStore(StorePartContext shared, QObject *parent)
    : QObject(parent)
    , m_shared(shared)
{
}

AppStoreConnectStore::~AppStoreConnectStore() = default;

std::optional<ASCAccount> AppStoreConnectStore::selectedAccount() const
{
    return Flows::selectedAccount(m_shared.state.ascAccounts(), m_shared.state.selectedASCAccountID());
}

std::optional<ASCApp> AppStoreConnectStore::selectedApp() const
{
    return Flows::selectedApp(m_shared.state.ascApps(), m_shared.state.selectedASCAppID(), ascAppID);
}

void AppStoreConnectStore::persistAccounts()
{
    // Reads the current state, so callers change the list and the selection first.
    Flows::persistAccounts(m_shared.context.settings, m_shared.state.ascAccounts(),
                                       m_shared.state.selectedASCAccountID(), SettingKeys::ascAccounts,
                                       SettingKeys::ascSelectedAccount);
}

void AppStoreConnectStore::resetAppState()
{
    StoresState &state = m_shared.state;
    state.setAscApps({});
    state.setSelectedASCAppID(std::nullopt);
    state.setAscLatestBuild(std::nullopt);
    state.setAscLatestVersion(std::nullopt);
    state.setAscReviews(std::nullopt);
}

void AppStoreConnectStore::selectAccount(const QUuid &id)
{
    Flows::select<Flow>(this, id);
}

void AppStoreConnectStore::selectApp(const QString &id)
{
    StoresState &state = m_shared.state;
    // Without a real switch, the data shown stays and no request is made.
    if (!Flows::appSwitches(state.ascApps(), state.selectedASCAppID(), id, ascAppID))
        return;
    state.setSelectedASCAppID(id);
    m_shared.context.settings.set(SettingKeys::ascSelectedApp, id);
    // These belong to the former app and would otherwise show under the new one until the refresh
    // ends. The app list stays, so that refresh need not load it again.
    state.setAscLatestBuild(std::nullopt);
    state.setAscLatestVersion(std::nullopt);
    state.setAscReviews(std::nullopt);
    // Runs as a separate task, tied to the liveness token in case the store ends first.
    Async::detach(Flows::later(this, m_liveness.token(), &AppStoreConnectStore::refresh));
}

QCoro::Task<std::optional<QString>> AppStoreConnectStore::jwt(QUuid accountID)
{
    const ASCAccount *listed = Flows::listedAccount(m_shared.state.ascAccounts(), accountID);
    if (!listed)
        co_return std::nullopt;
    // Copied before the keyring is awaited, as `listed` points into a list that can change during
    // the suspension.
    const ASCAccount account = *listed;
    const LivenessToken alive = m_liveness.token();
    FeatureContext &context = m_shared.context;
    const std::optional<QString> pem = co_await Flow::keyring.read(account.id, context.secrets, context.secretCache);
    if (!alive || !pem)
        co_return std::nullopt;
    // Signing awaits nothing. The current time goes in with each call, so each token is stamped
    // afresh.
    co_return ASCService::jwt(account.issuerID, account.keyID, *pem, m_shared.context.now());
}

QCoro::Task<void> AppStoreConnectStore::refresh()
{
    m_shared.context.traceOperation("refreshAppStoreConnect"_L1);
    const LivenessToken alive = m_liveness.token();
    // The keyring secrets must be ready before jwt() reads one.
    co_await m_shared.services.awaitSecrets();
    if (!alive)
        co_return;
    StoresState &state = m_shared.state;
    // The token is signed before the busy check, as the card's sign-in state shows at once.
    const std::optional<ASCAccount> account = selectedAccount();
    std::optional<QString> token;
    if (account)
        token = co_await jwt(account->id);
    if (!alive)
        co_return;
    // Leaves before the busy flag is set, so there is no flag to clear here; a run already in
    // progress keeps its own.
    if (!account || !token) {
        state.setAscStatus(Flows::signInStatus(state.ascAccounts().isEmpty(), u"Add a team to see builds and reviews."_s,
                                        u"Couldn't sign in \u2014 check this team's key."_s));
        co_return;
    }
    // No suspension separates this test from setting the flag, so one run at most goes on. A
    // switch made meanwhile is picked up by that run through `overtaken`.
    if (state.ascBusy())
        co_return;
    state.setAscBusy(true);
    const ASCService client = m_shared.services.clients().appStore;
    // Compares the present choice with the run's start. If the run began with app 1 and the user
    // picks app 2, it is true though the team is the same. With an empty argument only the team
    // counts, as no app has been settled yet.
    const auto overtaken = [&](const std::optional<QString> &shownApp) {
        return Flows::accountID(selectedAccount()) != account->id
            || (shownApp && ascShownID(selectedApp()) != *shownApp);
    };
    // Always files under the team of this run, even when another is selected by now.
    const auto keep = [&](const ASCAccountSummary &summary) {
        state.setAscAccountSummaries(Flows::keepSummary(m_shared.context.settings, state.ascAccountSummaries(), account->id,
                                                 summary, SettingKeys::ascAccountSummaries));
    };

    // Empty on the first load and after a team switch, as resetAppState() clears it. After an app
    // switch the list is still there and this request is skipped.
    if (state.ascApps().isEmpty()) {
        const std::optional<QList<ASCApp>> apps = co_await client.apps(*token);
        if (!alive)
            co_return;
        if (overtaken(std::nullopt)) {
            // Must come before the nested refresh, which would stop at the busy test otherwise. No
            // summary is kept, as only the app list has been read.
            state.setAscBusy(false);
            co_await refresh();
            co_return;
        }
        if (!apps) {
            state.setAscStatus(u"Couldn't reach App Store Connect."_s);
            state.setAscBusy(false);
            co_return;
        }
        state.setAscApps(*apps);
        // Resolved against the new list, so an earlier choice can hold if the team still has that
        // app.
        state.setSelectedASCAppID(Flows::resolvedSelection(*apps, state.selectedASCAppID(), ascAppID));
    }
    const std::optional<ASCApp> app = selectedApp();
    // Reached when the team's list came back empty, which is a different status from a failed
    // request.
    if (!app) {
        state.setAscStatus(u"No apps found for this team."_s);
        state.setAscBusy(false);
        co_return;
    }

    // QCoro tasks start when they are called, so all three requests are under way before the first
    // is awaited. The wait is about that of the slowest, not the sum.
    QCoro::Task<std::optional<ASCBuild>> buildRead = client.latestBuild(app->id, *token);
    QCoro::Task<std::optional<ASCAppVersion>> versionRead = client.latestVersion(app->id, *token);
    QCoro::Task<std::optional<ASCReviewsSummary>> reviewsRead = client.reviewsSummary(app->id, *token);
    const std::optional<ASCBuild> build = co_await std::move(buildRead);
    const std::optional<ASCAppVersion> version = co_await std::move(versionRead);
    const std::optional<ASCReviewsSummary> reviews = co_await std::move(reviewsRead);
    // One test after the three awaits is enough, as nothing between them uses the store.
    if (!alive)
        co_return;

    // Reviews alone do not count: with neither a build nor a version, the status reports a failure
    // even if a rating came back.
    const bool obtained = build || version;
    // The data belongs to the app the run began with, so it goes into that team's summary but not
    // onto the card, and a new run loads the present choice.
    if (overtaken(app->id)) {
        if (obtained)
            keep(ascSummary(app->name, build, version, reviews));
        state.setAscBusy(false);
        co_await refresh();
        co_return;
    }
    // A read that gave nothing replaces the earlier value with none, so the card does not mix old
    // and new data.
    state.setAscLatestBuild(build);
    state.setAscLatestVersion(version);
    state.setAscReviews(reviews);
    state.setAscStatus(obtained ? m_shared.updatedSentence() : u"Couldn't reach App Store Connect."_s);
    // Without the test of `obtained`, a failed run would overwrite the kept summary with an almost
    // empty one.
    if (const std::optional<ASCApp> shown = selectedApp(); shown && obtained)
        keep(ascSummary(shown->name, build, version, reviews));
    state.setAscBusy(false);
}

QCoro::Task<std::optional<AppStoreConnectStore::Context>> AppStoreConnectStore::context()
{
    const std::optional<ASCAccount> account = selectedAccount();
    if (!account)
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> token = co_await jwt(account->id);
    if (!alive || !token)
        co_return std::nullopt;
    // A copy of the shown list, used instead of a request when there is one.
    QList<ASCApp> apps = m_shared.state.ascApps();
    if (apps.isEmpty()) {
        const ASCService client = m_shared.services.clients().appStore;
        const std::optional<QList<ASCApp>> fetched = co_await client.apps(*token);
        if (!alive || !fetched)
            co_return std::nullopt;
        // Used for this operation alone; the state is not changed, so the card's refresh still
        // loads its own list.
        apps = *fetched;
    }
    if (apps.isEmpty())
        co_return std::nullopt;
    // The list is not empty here, so the fallback to the first app gives a value and the access
    // below holds.
    const std::optional<ASCApp> app = Flows::selectedApp(apps, m_shared.state.selectedASCAppID(), ascAppID);
    co_return Context{app->id, app->name, *token};
}

QCoro::Task<std::optional<QUuid>> AppStoreConnectStore::addAccount(QString name, QString issuerID, QString keyID,
                                                                   QString privateKeyPEM)
{
    const QList<ASCAccount> listed = m_shared.state.ascAccounts();
    const ASCAccount account = ASCAccount::make(Flows::accountName(name, u"Team ", listed.size()), issuerID, keyID);
    const QString key = privateKeyPEM.trimmed();
    // Both IDs must match: a second key of the same issuer can be listed as another team.
    const auto sameKey = [&](const ASCAccount &each) {
        return each.issuerID == account.issuerID && each.keyID == account.keyID;
    };
    // Tested before the flow starts, so a rejected team leaves nothing in the keyring.
    if (!account.isValid() || key.isEmpty() || std::any_of(listed.cbegin(), listed.cend(), sameKey))
        co_return std::nullopt;
    co_return co_await Flows::add<Flow>(this, account, key);
}

QCoro::Task<bool> AppStoreConnectStore::updateAccount(QUuid id, QString name, QString issuerID, QString keyID,
                                                      QString privateKeyPEM)
{
    const QList<ASCAccount> listed = m_shared.state.ascAccounts();
    const qsizetype index = Flows::accountIndex(listed, id);
    if (index < 0)
        co_return false;
    // An empty name means unchanged, while the issuer and key ID must be given in full.
    const QString keptName = name.isEmpty() ? listed.at(index).name : name;
    // Built with the existing ID, under which the key is read from the keyring; a new ID would
    // part the team from its stored key.
    const ASCAccount edited = ASCAccount::make(keptName, issuerID, keyID, id);
    if (!edited.isValid())
        co_return false;
    // Replaces the whole record with the checked one, captured by value so that it does not depend
    // on this function's locals.
    const auto edit = [edited](ASCAccount &account) { account = edited; };
    co_return co_await Flows::update<Flow>(this, id, privateKeyPEM.trimmed(), edit);
}

void AppStoreConnectStore::removeAccount(const QUuid &id)
{
    // The caller does not wait for the removal and gets no result from it.
    Async::detach(Flows::remove<Flow>(this, id));
}

#include "moc_AppStoreConnectStore.cpp"
