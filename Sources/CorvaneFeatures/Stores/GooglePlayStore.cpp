// Google Play: the accounts, their tracked packages, their selection, the summary card's refresh
// and the context of the store operations. A run the user overtook by choosing another account
// or app keeps only the summary of the account it started with, then runs again.
#include "CorvaneFeatures/Stores/GooglePlayStore.h"

#include "CorvaneFeatures/Stores/StoreAccountFlows.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvaneServices/Stores/StoreClients.h"

using namespace Qt::StringLiterals;
namespace Flows = StoreAccountFlows;

// Shows release status and rating for the packages that the user tracks by name under a Google
// Play account. The app list is built from the account's own package names, so refresh needs no
// list read; it rebuilds the list and carries known titles over. token serves a caller's scope,
// and accessToken narrows it to the publisher scope for a listed account. context starts from the
// account record and so works before the first refresh. gpBusy admits one refresh at a time, and
// account changes pass through StoreAccountFlows by way of the pointers below.
struct GooglePlayStore::Flow {
    using Part = GooglePlayStore;
    using Account = GooglePlayAccount;
    static constexpr auto shared = &Part::m_shared;
    static constexpr auto liveness = &Part::m_liveness;
    static constexpr auto accounts = &StoresState::gpAccounts;
    static constexpr auto setAccounts = &StoresState::setGpAccounts;
    static constexpr auto selectedID = &StoresState::selectedGPAccountID;
    static constexpr auto setSelectedID = &StoresState::setSelectedGPAccountID;
    static constexpr auto selectedAppID = &StoresState::selectedGPAppID;
    static constexpr auto persist = &Part::persistAccounts;
    static constexpr auto resetApps = &Part::resetAppState;
    static constexpr auto refresh = &Part::refresh;
    static constexpr const SecretSlot &keyring = SecretSlots::googlePlay;
    static constexpr QStringView code = u"gp";
    // A new account tracks no package yet: nothing to refresh.
    static constexpr bool refreshesNewAccount = false;
    /// The package names tracked under an account.
    static constexpr auto tracked = &GooglePlayAccount::packageNames;
};

namespace {

const QString &gpPackage(const GPApp &app)
{
    return app.packageName;
}

std::optional<QString> gpShownPackage(const std::optional<GPApp> &app)
{
    return app ? std::optional<QString>(app->packageName) : std::nullopt;
}

// The title comes from the caller because it can be the one just read or the one shown before. A
// missing review answer leaves the rating untouched and the rest of the summary intact.
GPAccountSummary gpSummary(const QString &title, const GPRelease &release, const std::optional<GPReviewsSummary> &reviews)
{
    GPAccountSummary summary;
    summary.appTitle = title;
    summary.track = release.track;
    summary.statusLabel = gpReleaseStatusLabel(release.status);
    summary.versionCode = release.versionCode;
    if (reviews)
        summary.rating = reviews->averageRating;
    return summary;
}

bool gpReadsKey(const QString &trimmed)
{
    return GoogleServiceAccountAuth::parse(trimmed).has_value();
}

} // namespace

GooglePlayStore::GooglePlayStore(StorePartContext shared, QObject *parent)
    : QObject(parent)
    , m_shared(shared)
{
}

GooglePlayStore::~GooglePlayStore() = default;

std::optional<GooglePlayAccount> GooglePlayStore::selectedAccount() const
{
    return Flows::selectedAccount(m_shared.state.gpAccounts(), m_shared.state.selectedGPAccountID());
}

std::optional<GPApp> GooglePlayStore::selectedApp() const
{
    return Flows::selectedApp(m_shared.state.gpApps(), m_shared.state.selectedGPAppID(), gpPackage);
}

void GooglePlayStore::persistAccounts()
{
    Flows::persistAccounts(m_shared.context.settings, m_shared.state.gpAccounts(), m_shared.state.selectedGPAccountID(),
                           SettingKeys::gpAccounts, SettingKeys::gpSelectedAccount);
}

void GooglePlayStore::resetAppState()
{
    StoresState &state = m_shared.state;
    // An empty list makes selectedApp give none, which tells a refresh still waiting for its reads
    // that it was overtaken, even if the same account was edited.
    state.setGpApps({});
    state.setSelectedGPAppID(std::nullopt);
    state.setGpLatestRelease(std::nullopt);
    state.setGpReviews(std::nullopt);
}

void GooglePlayStore::selectAccount(const QUuid &id)
{
    Flows::select<Flow>(this, id);
}

void GooglePlayStore::selectApp(const QString &id)
{
    StoresState &state = m_shared.state;
    // An unlisted package or the one already selected stops here, so a repeated choice neither
    // blanks the card nor starts a read.
    if (!Flows::appSwitches(state.gpApps(), state.selectedGPAppID(), id, gpPackage))
        return;
    state.setSelectedGPAppID(id);
    m_shared.context.settings.set(SettingKeys::gpSelectedApp, id);
    state.setGpLatestRelease(std::nullopt);
    state.setGpReviews(std::nullopt);
    Async::detach(Flows::later(this, m_liveness.token(), &GooglePlayStore::refresh));
}

QCoro::Task<std::optional<QString>> GooglePlayStore::accessToken(QUuid accountID)
{
    // token falls back to the selected account for an unknown ID; without this test a removed
    // account would be answered with another account's token.
    if (!Flows::listedAccount(m_shared.state.gpAccounts(), accountID))
        co_return std::nullopt;
    co_return co_await token(accountID, GPService::publisherScope());
}

QCoro::Task<std::optional<QString>> GooglePlayStore::token(std::optional<QUuid> accountID, QString scope)
{
    std::optional<GooglePlayAccount> account;
    if (accountID) {
        if (const GooglePlayAccount *listed = Flows::listedAccount(m_shared.state.gpAccounts(), *accountID))
            account = *listed;
    }
    if (!account)
        account = selectedAccount();
    if (!account)
        co_return std::nullopt;
    const GoogleServiceAccountAuth auth = m_shared.services.clients().googleAuth;
    const LivenessToken alive = m_liveness.token();
    FeatureContext &context = m_shared.context;
    const std::optional<QString> json = co_await Flow::keyring.read(account->id, context.secrets, context.secretCache);
    if (!alive || !json)
        co_return std::nullopt;
    const std::optional<GoogleServiceAccountAuth::ServiceAccount> key = GoogleServiceAccountAuth::parse(*json);
    if (!key)
        co_return std::nullopt;
    co_return co_await auth.accessToken(*key, scope);
}

QCoro::Task<void> GooglePlayStore::refresh()
{
    m_shared.context.traceOperation("refreshGooglePlay"_L1);
    const LivenessToken alive = m_liveness.token();
    StoresState &state = m_shared.state;
    co_await m_shared.services.awaitSecrets();
    if (!alive || state.gpBusy())
        co_return;
    state.setGpBusy(true);
    const std::optional<GooglePlayAccount> account = selectedAccount();
    std::optional<QString> signedIn;
    if (account)
        signedIn = co_await accessToken(account->id);
    if (!alive)
        co_return;
    if (!account || !signedIn) {
        state.setGpStatus(Flows::signInStatus(state.gpAccounts().isEmpty(), u"Add a team to see release status."_s,
                                              u"Couldn't sign in \u2014 check this team's key."_s));
        state.setGpBusy(false);
        co_return;
    }
    const auto overtaken = [&](const std::optional<QString> &package) {
        return Flows::accountID(selectedAccount()) != account->id
            || (package && gpShownPackage(selectedApp()) != *package);
    };
    const auto keep = [&](const GPAccountSummary &summary) {
        state.setGpAccountSummaries(Flows::keepSummary(m_shared.context.settings, state.gpAccountSummaries(), account->id,
                                                       summary, SettingKeys::gpAccountSummaries));
    };
    // Nothing below waits before the app list is stored, so this is the last point to notice a
    // switch made during sign-in; going on would put the old account's packages under the new one.
    if (overtaken(std::nullopt)) {
        state.setGpBusy(false);
        co_await refresh();
        co_return;
    }
    if (account->packageNames.isEmpty()) {
        state.setGpStatus(u"Add a package name to track."_s);
        state.setGpBusy(false);
        co_return;
    }
    QList<GPApp> apps;
    // Keeps a title read earlier and starts a new package with its name as title. Example: with a
    // known as "Alpha" and a, b tracked, the list becomes a "Alpha", b "b".
    for (const QString &name : account->packageNames) {
        const QList<GPApp> known = state.gpApps();
        const auto found = std::find_if(known.cbegin(), known.cend(), [&](const GPApp &app) { return app.packageName == name; });
        apps.append(found != known.cend() ? *found : GPApp{name, name});
    }
    state.setGpApps(apps);
    state.setSelectedGPAppID(Flows::resolvedSelection(apps, state.selectedGPAppID(), gpPackage));
    // The list has at least one entry here, so there is an app to take; the copy fixes which
    // package this run reads for, whatever is selected later.
    const GPApp app = *selectedApp();

    const GPService client = m_shared.services.clients().googlePlay;
    // QCoro tasks start when called, so both reads are under way before the first is awaited.
    // Between the two awaits only locals are used, which is why one liveness test after them is
    // enough.
    QCoro::Task<std::optional<GPService::AppDetails>> detailsRead = client.appDetails(app.packageName, *signedIn);
    QCoro::Task<std::optional<GPReviewsSummary>> reviewsRead = client.reviewsSummary(app.packageName, *signedIn);
    const std::optional<GPService::AppDetails> details = co_await std::move(detailsRead);
    const std::optional<GPReviewsSummary> reviews = co_await std::move(reviewsRead);
    if (!alive)
        co_return;

    // A failed details read and details without a release both end as none, so a set release
    // implies that `details` is set too.
    const std::optional<GPRelease> release = details ? details->release : std::nullopt;
    if (overtaken(app.packageName)) {
        if (release)
            keep(gpSummary(details->title.value_or(app.title), *release, reviews));
        state.setGpBusy(false);
        co_await refresh();
        co_return;
    }
    // Stored in the list, so the next run carries the title over even if its answer has none.
    if (details && details->title) {
        state.editGpApps([&](QList<GPApp> &shown) {
            for (GPApp &each : shown) {
                if (each.packageName == app.packageName)
                    each.title = *details->title;
            }
        });
    }
    // Release and reviews are stored even when a read gave none, so older values do not stand
    // beside the new status.
    state.setGpLatestRelease(release);
    state.setGpReviews(reviews);
    if (!release) {
        state.setGpStatus(u"Couldn't reach Google Play."_s);
    } else {
        state.setGpStatus(m_shared.updatedSentence());
        // `app` was copied before the title edit and may still have the package name as title, so
        // the title is read from the list again.
        const std::optional<GPApp> shown = selectedApp();
        keep(gpSummary(shown ? shown->title : details->title.value_or(app.title), *release, reviews));
    }
    state.setGpBusy(false);
}

QCoro::Task<std::optional<GooglePlayStore::Context>> GooglePlayStore::context(QString scope)
{
    const std::optional<GooglePlayAccount> account = selectedAccount();
    if (!account)
        co_return std::nullopt;
    std::optional<QString> package = m_shared.state.selectedGPAppID();
    // Needs no loaded app list: with nothing chosen and a, b tracked it takes a.
    if (!package && !account->packageNames.isEmpty())
        package = account->packageNames.constFirst();
    if (!package)
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> signedIn = co_await token(std::nullopt, scope);
    if (!alive || !signedIn)
        co_return std::nullopt;
    QString name = *package;
    for (const GPApp &app : m_shared.state.gpApps()) {
        if (app.packageName == *package) {
            name = app.title;
            break;
        }
    }
    co_return Context{*package, name, *signedIn};
}

QCoro::Task<std::optional<QUuid>> GooglePlayStore::addAccount(QString name, QString serviceAccountJSON)
{
    const QString key = serviceAccountJSON.trimmed();
    if (!gpReadsKey(key))
        co_return std::nullopt;
    // The number is the count plus one: an empty name on an empty list gives "Team 1". Names need
    // not differ, as accounts are matched by ID.
    const GooglePlayAccount account =
        GooglePlayAccount::make(Flows::accountName(name, u"Team ", m_shared.state.gpAccounts().size()));
    co_return co_await Flows::add<Flow>(this, account, key);
}

QCoro::Task<bool> GooglePlayStore::updateAccount(QUuid id, QString name, QString serviceAccountJSON)
{
    if (Flows::accountIndex(m_shared.state.gpAccounts(), id) < 0)
        co_return false;
    const QString key = serviceAccountJSON.trimmed();
    if (!key.isEmpty() && !gpReadsKey(key))
        co_return false;
    // Touches the name alone. update looks the record up again after the keyring wait, so packages
    // tracked meanwhile are not overwritten.
    const auto edit = [name](GooglePlayAccount &account) {
        if (!name.isEmpty())
            account.name = name;
    };
    co_return co_await Flows::update<Flow>(this, id, key, edit);
}

void GooglePlayStore::removeAccount(const QUuid &id)
{
    Async::detach(Flows::remove<Flow>(this, id));
}

void GooglePlayStore::addPackage(const QString &text)
{
    // Adds the package at the end without selecting it; the refresh that follows selects it only
    // when it is the first and no listed one is selected.
    Flows::track<Flow>(this, text);
}

void GooglePlayStore::removePackage(const QString &text)
{
    // Matches the text exactly, untrimmed, and starts no refresh: a package other than the
    // selected one stays in gpApps until the next run rebuilds the list.
    Flows::untrack<Flow>(this, text);
}

#include "moc_GooglePlayStore.cpp"
