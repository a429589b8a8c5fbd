// The four app stores' accounts: which one and which app is selected, what is stored of them,
// and the credential made for an account at each use (never kept).
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Secrets/ASCKeychain.h"
#include "CorvaneServices/Secrets/FBKeychain.h"
#include "CorvaneServices/Secrets/GPKeychain.h"
#include "CorvaneServices/Secrets/HWKeychain.h"
#include "CorvaneServices/Stores/StoreClients.h"

using namespace Qt::StringLiterals;

namespace {

// Settings and the selection tag hold ids in this form: QUuid's own text is lower case inside
// braces, and here it becomes 36 upper-case characters without them. Changing the form changes
// what is written to the settings and every tag that contains an id.
QString storeIdentifierText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// These overloads let the app templates below compare ids without knowing the store. A Google Play
// app is identified by its package name, the others by an id field. Each returns a reference into
// the app, so the app must outlive its use.
const QString &storeAppID(const ASCApp &app) { return app.id; }
const QString &storeAppID(const GPApp &app) { return app.packageName; }
const QString &storeAppID(const HWApp &app) { return app.appID; }
const QString &storeAppID(const FBApp &app) { return app.id; }

/// The account with the selected id, else the first; none for an empty list.
template <typename Account>
std::optional<Account> storeSelectedAccount(const QList<Account> &accounts, const std::optional<QUuid> &selected)
{
    // A selection that is no longer listed falls through to the first account: with A and B listed
    // and C selected, the result is A. The stale id itself is not corrected here.
    if (selected) {
        for (const Account &account : accounts) {
            if (account.id == *selected)
                return account;
        }
    }
    if (accounts.isEmpty())
        return std::nullopt;
    return accounts.constFirst();
}

/// The app with the selected id, else the first; none for an empty list.
template <typename App>
std::optional<App> storeSelectedApp(const QList<App> &apps, const std::optional<QString> &selected)
{
    // The id is compared through storeAppID, and an unlisted one falls back to the first app in
    // the same way as for accounts.
    if (selected) {
        for (const App &app : apps) {
            if (storeAppID(app) == *selected)
                return app;
        }
    }
    if (apps.isEmpty())
        return std::nullopt;
    return apps.constFirst();
}

// The pointer reaches into the list passed in, so it must not outlive that list or a change to it.
// The coroutines below copy what they need from it before their first co_await. Null means the id
// is not listed.
template <typename Account>
const Account *storeListedAccount(const QList<Account> &accounts, const QUuid &id)
{
    for (const Account &account : accounts) {
        if (account.id == id)
            return &account;
    }
    return nullptr;
}

/// Whether switching to `id` changes anything: it is listed and not the one selected.
template <typename Account>
bool storeAccountSwitches(const QList<Account> &accounts, const std::optional<QUuid> &selected, const QUuid &id)
{
    // An empty selection differs from any id, so choosing the first account explicitly counts as a
    // switch even when storeSelectedAccount already fell back to it.
    return storeListedAccount(accounts, id) && selected != id;
}

// The same test for apps. An empty app list makes it false for every id, so after a reset no app
// can be chosen until the list is filled again.
template <typename App>
bool storeAppSwitches(const QList<App> &apps, const std::optional<QString> &selected, const QString &id)
{
    const bool listed = std::any_of(apps.cbegin(), apps.cend(), [&](const App &app) { return storeAppID(app) == id; });
    return listed && selected != id;
}

// Writes the list and the selection under their own keys. Call it after the model's properties are
// set, since it stores the values it is handed.
template <typename Account>
void storePersistAccounts(SettingsStore &defaults, const QList<Account> &accounts, const std::optional<QUuid> &selected,
                          const DataSetting<QList<Account>> &list, const TextSetting &selection)
{
    // An empty encoding is not written, so the list stored before stays in place. The selection
    // below is written either way.
    const QByteArray encoded = Json::encodeBytes(accounts);
    if (!encoded.isEmpty())
        defaults.set(list, encoded);
    // With no selection the key is removed rather than set to empty text, so absence is the only
    // stored form of "none selected".
    if (selected)
        defaults.set(selection, storeIdentifierText(*selected));
    else
        defaults.remove(selection);
}

/// Runs `refresh` on the next turn of the event loop, so the caller returns first.
QCoro::Task<void> storeRefreshLater(AppModel *model, LivenessToken alive, QCoro::Task<void> (AppModel::*refresh)())
{
    // The model may be destroyed while this is suspended. `model` is a plain pointer, so the token
    // has to be tested before it is used again.
    co_await NextTurn();
    if (!alive)
        co_return;
    co_await (model->*refresh)();
}

} // namespace

// Lets a caller that only holds a member pointer, such as refreshStoreModule, start a refresh
// without awaiting it.
void AppModel::refreshStoreLater(QCoro::Task<void> (AppModel::*refresh)())
{
    Async::detach(storeRefreshLater(this, m_liveness.token(), refresh));
}

// Resolved anew at each call from the list and the selected id, so it can name an account while
// selectedASCAccountID() is still empty. None means that no account is listed.
std::optional<ASCAccount> AppModel::selectedASCAccount() const
{
    return storeSelectedAccount(ascAccounts(), selectedASCAccountID());
}

std::optional<GooglePlayAccount> AppModel::selectedGPAccount() const
{
    return storeSelectedAccount(gpAccounts(), selectedGPAccountID());
}

std::optional<HuaweiAccount> AppModel::selectedHWAccount() const
{
    return storeSelectedAccount(hwAccounts(), selectedHWAccountID());
}

std::optional<FirebaseAccount> AppModel::selectedFBAccount() const
{
    return storeSelectedAccount(fbAccounts(), selectedFBAccountID());
}

// Resolved like the account, from the apps now in the model: after resetASCAppState it is none
// until a refresh supplies apps.
std::optional<ASCApp> AppModel::selectedASCApp() const
{
    return storeSelectedApp(ascApps(), selectedASCAppID());
}

std::optional<GPApp> AppModel::selectedGPApp() const
{
    return storeSelectedApp(gpApps(), selectedGPAppID());
}

std::optional<HWApp> AppModel::selectedHWApp() const
{
    return storeSelectedApp(hwApps(), selectedHWAppID());
}

std::optional<FBApp> AppModel::selectedFBApp() const
{
    return storeSelectedApp(fbApps(), selectedFBAppID());
}

// Stores the accounts as the model holds them now. The selected app has a key of its own, written
// by selectASCApp and not here.
void AppModel::persistASCAccounts()
{
    storePersistAccounts(defaults(), ascAccounts(), selectedASCAccountID(), SettingKeys::ascAccounts,
                         SettingKeys::ascSelectedAccount);
}

void AppModel::persistGPAccounts()
{
    storePersistAccounts(defaults(), gpAccounts(), selectedGPAccountID(), SettingKeys::gpAccounts,
                         SettingKeys::gpSelectedAccount);
}

void AppModel::persistHWAccounts()
{
    storePersistAccounts(defaults(), hwAccounts(), selectedHWAccountID(), SettingKeys::hwAccounts,
                         SettingKeys::hwSelectedAccount);
}

void AppModel::persistFBAccounts()
{
    storePersistAccounts(defaults(), fbAccounts(), selectedFBAccountID(), SettingKeys::fbAccounts,
                         SettingKeys::fbSelectedAccount);
}

// Clears what belongs to the account being left: its apps, the chosen app and the data shown for
// that app. Only the model's properties change here, not the settings.
void AppModel::resetASCAppState()
{
    setAscApps({});
    setSelectedASCAppID(std::nullopt);
    setAscLatestBuild(std::nullopt);
    setAscLatestVersion(std::nullopt);
    setAscReviews(std::nullopt);
}

void AppModel::resetGPAppState()
{
    setGpApps({});
    setSelectedGPAppID(std::nullopt);
    setGpLatestRelease(std::nullopt);
    setGpReviews(std::nullopt);
}

// Only the list and the selection are cleared, because this store keeps no separate release or
// review property here.
void AppModel::resetHWAppState()
{
    setHwApps({});
    setSelectedHWAppID(std::nullopt);
}

void AppModel::resetFBAppState()
{
    setFbApps({});
    setSelectedFBAppID(std::nullopt);
    setFbLatestRelease(std::nullopt);
}

// The stored selected app is left for the next refresh to resolve.
void AppModel::selectASCAccount(const QUuid &id)
{
    // Choosing the current account again, or an unlisted one, returns before anything is cleared
    // or refreshed.
    if (!storeAccountSwitches(ascAccounts(), selectedASCAccountID(), id))
        return;
    // The new id has to be set before persistASCAccounts, which reads it back from the model. The
    // old account's apps are cleared before the refresh is queued, so they are not shown under the
    // new account in the meantime.
    setSelectedASCAccountID(id);
    resetASCAppState();
    persistASCAccounts();
    Async::detach(storeRefreshLater(this, m_liveness.token(), &AppModel::refreshAppStoreConnect));
}

void AppModel::selectGPAccount(const QUuid &id)
{
    if (!storeAccountSwitches(gpAccounts(), selectedGPAccountID(), id))
        return;
    // Same order as for App Store Connect: select, clear, store, then refresh on a later turn.
    setSelectedGPAccountID(id);
    resetGPAppState();
    persistGPAccounts();
    Async::detach(storeRefreshLater(this, m_liveness.token(), &AppModel::refreshGooglePlay));
}

void AppModel::selectHWAccount(const QUuid &id)
{
    if (!storeAccountSwitches(hwAccounts(), selectedHWAccountID(), id))
        return;
    setSelectedHWAccountID(id);
    resetHWAppState();
    persistHWAccounts();
    Async::detach(storeRefreshLater(this, m_liveness.token(), &AppModel::refreshHuaweiAppGallery));
}

void AppModel::selectFBAccount(const QUuid &id)
{
    if (!storeAccountSwitches(fbAccounts(), selectedFBAccountID(), id))
        return;
    setSelectedFBAccountID(id);
    resetFBAppState();
    persistFBAccounts();
    Async::detach(storeRefreshLater(this, m_liveness.token(), &AppModel::refreshFirebaseDistribution));
}

// Changes the app within the current account. The app list stays, and only the build, version and
// reviews of the previous app are cleared before the refresh.
void AppModel::selectASCApp(const QString &id)
{
    if (!storeAppSwitches(ascApps(), selectedASCAppID(), id))
        return;
    setSelectedASCAppID(id);
    // The choice is written at once under its own key, as the persist methods store only accounts.
    defaults().set(SettingKeys::ascSelectedApp, id);
    setAscLatestBuild(std::nullopt);
    setAscLatestVersion(std::nullopt);
    setAscReviews(std::nullopt);
    Async::detach(storeRefreshLater(this, m_liveness.token(), &AppModel::refreshAppStoreConnect));
}

void AppModel::selectGPApp(const QString &id)
{
    if (!storeAppSwitches(gpApps(), selectedGPAppID(), id))
        return;
    setSelectedGPAppID(id);
    defaults().set(SettingKeys::gpSelectedApp, id);
    // The release and reviews belong to the previous app, so they go before the refresh that
    // follows.
    setGpLatestRelease(std::nullopt);
    setGpReviews(std::nullopt);
    Async::detach(storeRefreshLater(this, m_liveness.token(), &AppModel::refreshGooglePlay));
}

// The AppGallery data lives in the apps list itself: nothing to clear.
void AppModel::selectHWApp(const QString &id)
{
    if (!storeAppSwitches(hwApps(), selectedHWAppID(), id))
        return;
    setSelectedHWAppID(id);
    defaults().set(SettingKeys::hwSelectedApp, id);
    Async::detach(storeRefreshLater(this, m_liveness.token(), &AppModel::refreshHuaweiAppGallery));
}

void AppModel::selectFBApp(const QString &id)
{
    if (!storeAppSwitches(fbApps(), selectedFBAppID(), id))
        return;
    setSelectedFBAppID(id);
    defaults().set(SettingKeys::fbSelectedApp, id);
    setFbLatestRelease(std::nullopt);
    Async::detach(storeRefreshLater(this, m_liveness.token(), &AppModel::refreshFirebaseDistribution));
}

// Reads the private key for this one use and signs a token with it. Nothing is returned when the
// account is not listed, the key cannot be read or the model is gone; the caller cannot tell these
// apart.
QCoro::Task<std::optional<QString>> AppModel::ascJWT(QUuid accountID)
{
    const ASCAccount *listed = storeListedAccount(ascAccounts(), accountID);
    if (!listed)
        co_return std::nullopt;
    // Copied before the co_await, because the account list may change while the key is being read
    // and `listed` would then dangle.
    const ASCAccount account = *listed;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> pem =
        co_await ASCKeychain::read(account.id, m_factory->secretBackend(), m_factory->secretCache());
    if (!alive || !pem)
        co_return std::nullopt;
    // The signing does not suspend, so the check above still holds when now() is read from the
    // model.
    co_return ASCService::jwt(account.issuerID, account.keyID, *pem, now());
}

QCoro::Task<std::optional<QString>> AppModel::gpAccessToken(QUuid accountID)
{
    // This test is needed although gpToken looks the account up too: gpToken falls back to the
    // selected account for an unknown id, which would hand out a token for a different account
    // than the one asked for.
    if (!storeListedAccount(gpAccounts(), accountID))
        co_return std::nullopt;
    co_return co_await gpToken(accountID, GPService::publisherScope());
}

QCoro::Task<std::optional<QString>> AppModel::hwAccessToken(QUuid accountID)
{
    const HuaweiAccount *listed = storeListedAccount(hwAccounts(), accountID);
    if (!listed)
        co_return std::nullopt;
    // The client id and the service client are copied while the model is known to exist, so
    // nothing after the last check reaches into it.
    const QString clientID = listed->clientID;
    const HWService client = m_factory->storeClients().appGallery;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> secret =
        co_await HWKeychain::read(accountID, m_factory->secretBackend(), m_factory->secretCache());
    if (!alive || !secret)
        co_return std::nullopt;
    // The model may vanish during this call as well. It is not touched afterwards, but a caller
    // that goes on to use it must test its own token first, as replyToReview does.
    co_return co_await client.accessToken(clientID, *secret);
}

QCoro::Task<std::optional<QString>> AppModel::fbAccessToken(QUuid accountID)
{
    if (!storeListedAccount(fbAccounts(), accountID))
        co_return std::nullopt;
    const FBService client = m_factory->storeClients().firebase;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> json =
        co_await FBKeychain::read(accountID, m_factory->secretBackend(), m_factory->secretCache());
    if (!alive || !json)
        co_return std::nullopt;
    // The stored secret is a whole service account in JSON. Text that does not parse ends as no
    // token, just like a missing secret.
    const std::optional<GoogleServiceAccountAuth::ServiceAccount> account = GoogleServiceAccountAuth::parse(*json);
    if (!account)
        co_return std::nullopt;
    co_return co_await client.accessToken(*account);
}

// Makes a Google token for the given scope. The parameters are taken by value because they must
// survive the suspensions.
QCoro::Task<std::optional<QString>> AppModel::gpToken(std::optional<QUuid> accountID, QString scope)
{
    std::optional<GooglePlayAccount> account;
    if (accountID) {
        if (const GooglePlayAccount *listed = storeListedAccount(gpAccounts(), *accountID))
            account = *listed;
    }
    // Reached with no id and also with an id that is no longer listed. selectedGPAccount in turn
    // falls back to the first account, so this ends empty only when no account is listed.
    if (!account)
        account = selectedGPAccount();
    if (!account)
        co_return std::nullopt;
    const GoogleServiceAccountAuth auth = m_factory->storeClients().googleAuth;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> json =
        co_await GPKeychain::read(account->id, m_factory->secretBackend(), m_factory->secretCache());
    if (!alive || !json)
        co_return std::nullopt;
    const std::optional<GoogleServiceAccountAuth::ServiceAccount> key = GoogleServiceAccountAuth::parse(*json);
    if (!key)
        co_return std::nullopt;
    co_return co_await auth.accessToken(*key, scope);
}

// Looks only at the lists; whether a secret can be read for an account does not matter.
bool AppModel::hasAnyStoreTeam() const
{
    return !ascAccounts().isEmpty() || !gpAccounts().isEmpty() || !hwAccounts().isEmpty() || !fbAccounts().isEmpty();
}

// Joins the selections and settings into one text, so a difference in any of them shows up as a
// different tag.
QString AppModel::storeSelectionTag() const
{
    const auto id = [](const std::optional<QUuid> &value) {
        return value ? storeIdentifierText(*value) : QString();
    };
    const auto account = [](const auto &selected) {
        return selected ? storeIdentifierText(selected->id) : QString();
    };
    // Accounts enter as resolved, with the fallback to the first, but apps as the bare selected
    // id. A missing value stays as an empty field, so positions hold: account A without an app
    // begins "A||". The order is part of the tag.
    return QStringList{account(selectedASCAccount()), selectedASCAppID().value_or(QString()),
                       account(selectedGPAccount()), selectedGPAppID().value_or(QString()),
                       account(selectedHWAccount()), selectedHWAppID().value_or(QString()),
                       account(selectedFBAccount()), selectedFBAppID().value_or(QString()),
                       id(storeOps().accessASCAccountID), id(storeOps().accessGPAccountID),
                       storeOps().playDeveloperID, huaweiReviewCountries()}
        .join(u'|');
}

// The time is that of the call, not of a stored refresh, so call it when the data arrives. It is
// shown in local time and the system's short format.
QString AppModel::storeUpdatedSentence() const
{
    return u"Updated "_s + QLocale::system().toString(now().toLocalTime().time(), QLocale::ShortFormat);
}
