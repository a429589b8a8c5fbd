// The four app stores' accounts: which one and which app is selected, what is stored of them,
// and the credential made for an account at each use (never kept).
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/NextTurn.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Stores/StoreClients.h"

using namespace Qt::StringLiterals;

namespace {

// Decides which account and app of each store is in effect, writes the account lists and
// selections to the settings, and makes a token for a listed account each time one is asked for.
// The templates hold the logic common to the stores, and the member functions bind them to one
// store's state and setting keys. A selection call refuses a switch that changes nothing, then
// updates the state, clears what was loaded for the old choice, stores the new one and queues a
// refresh. The token functions look the account up before they wait on the keyring, and check that
// the model is still alive afterwards.
QString storeIdentifierText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// These overloads give the templates one name for an id that the app types keep in different
// fields, such as packageName for Google Play. The reference points into the app passed in and
// lasts only as long as it does.
const QString &storeAppID(const ASCApp &app) { return app.id; }
const QString &storeAppID(const GPApp &app) { return app.packageName; }
const QString &storeAppID(const HWApp &app) { return app.appID; }
const QString &storeAppID(const FBApp &app) { return app.id; }

/// The account with the selected id, else the first; none for an empty list.
template <typename Account>
std::optional<Account> storeSelectedAccount(const QList<Account> &accounts, const std::optional<QUuid> &selected)
{
    // An id that is no longer listed falls through to the first account: with A and B listed and C
    // selected, the result is A. The state itself still holds C.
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
    // Same fallback as for accounts. Right after an account switch the list is empty, so there is
    // no selected app until a refresh fills it.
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

// Strict lookup: an id that is not listed gives null, never the first account. The pointer leads
// into the list's storage, so copy what you need before a co_await or before the list is replaced.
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
    // An empty selection differs from every id, so picking the first account explicitly counts as
    // a switch even when it was already in effect by fallback.
    return storeListedAccount(accounts, id) && selected != id;
}

// Only an app in the loaded list can be selected, so while the list is empty after a reset every
// id is refused.
template <typename App>
bool storeAppSwitches(const QList<App> &apps, const std::optional<QString> &selected, const QString &id)
{
    const bool listed = std::any_of(apps.cbegin(), apps.cend(), [&](const App &app) { return storeAppID(app) == id; });
    return listed && selected != id;
}

template <typename Account>
void storePersistAccounts(SettingsStore &defaults, const QList<Account> &accounts, const std::optional<QUuid> &selected,
                          const DataSetting<QList<Account>> &list, const TextSetting &selection)
{
    const QByteArray encoded = Json::encodeBytes(accounts);
    // An empty encoding leaves the stored list as it was instead of overwriting it; the selection
    // below is written either way.
    if (!encoded.isEmpty())
        defaults.set(list, encoded);
    // With nothing selected the key is removed, so the id of an account that is gone does not stay
    // in the settings.
    if (selected)
        defaults.set(selection, storeIdentifierText(*selected));
    else
        defaults.remove(selection);
}

/// Runs `refresh` on the next turn of the event loop, so the caller returns first.
QCoro::Task<void> storeRefreshLater(StoresFeature *model, LivenessToken alive, QCoro::Task<void> (StoresFeature::*refresh)())
{
    co_await NextTurn();
    // The model may have been destroyed during the wait. The raw pointer is used only after this
    // check.
    if (!alive)
        co_return;
    co_await (model->*refresh)();
}

} // namespace

// The token is taken here, while the model surely exists, and travels with the detached task.
// Calls are not merged: two in one turn queue two refreshes.
void StoresFeature::refreshStoreLater(QCoro::Task<void> (StoresFeature::*refresh)())
{
    Async::detach(storeRefreshLater(this, m_liveness.token(), refresh));
}

std::optional<ASCAccount> StoresFeature::selectedASCAccount() const
{
    return storeSelectedAccount(m_state->ascAccounts(), m_state->selectedASCAccountID());
}

// accountActionTrack and accountActionUntrack use this account's id to index the current list
// directly, so the result has to be an account from that list.
std::optional<GooglePlayAccount> StoresFeature::selectedGPAccount() const
{
    return storeSelectedAccount(m_state->gpAccounts(), m_state->selectedGPAccountID());
}

std::optional<HuaweiAccount> StoresFeature::selectedHWAccount() const
{
    return storeSelectedAccount(m_state->hwAccounts(), m_state->selectedHWAccountID());
}

std::optional<FirebaseAccount> StoresFeature::selectedFBAccount() const
{
    return storeSelectedAccount(m_state->fbAccounts(), m_state->selectedFBAccountID());
}

std::optional<ASCApp> StoresFeature::selectedASCApp() const
{
    return storeSelectedApp(m_state->ascApps(), m_state->selectedASCAppID());
}

std::optional<GPApp> StoresFeature::selectedGPApp() const
{
    return storeSelectedApp(m_state->gpApps(), m_state->selectedGPAppID());
}

std::optional<HWApp> StoresFeature::selectedHWApp() const
{
    return storeSelectedApp(m_state->hwApps(), m_state->selectedHWAppID());
}

std::optional<FBApp> StoresFeature::selectedFBApp() const
{
    return storeSelectedApp(m_state->fbApps(), m_state->selectedFBAppID());
}

// Reads both the list and the selection from the state, so the setters must have run before this
// call.
void StoresFeature::persistASCAccounts()
{
    storePersistAccounts(m_context.settings, m_state->ascAccounts(), m_state->selectedASCAccountID(), SettingKeys::ascAccounts,
                         SettingKeys::ascSelectedAccount);
}

void StoresFeature::persistGPAccounts()
{
    storePersistAccounts(m_context.settings, m_state->gpAccounts(), m_state->selectedGPAccountID(), SettingKeys::gpAccounts,
                         SettingKeys::gpSelectedAccount);
}

void StoresFeature::persistHWAccounts()
{
    storePersistAccounts(m_context.settings, m_state->hwAccounts(), m_state->selectedHWAccountID(), SettingKeys::hwAccounts,
                         SettingKeys::hwSelectedAccount);
}

void StoresFeature::persistFBAccounts()
{
    storePersistAccounts(m_context.settings, m_state->fbAccounts(), m_state->selectedFBAccountID(), SettingKeys::fbAccounts,
                         SettingKeys::fbSelectedAccount);
}

// Clears the apps together with everything loaded for the selected one, so an old account's builds
// and reviews never appear under the new account. The settings are not touched.
void StoresFeature::resetASCAppState()
{
    m_state->setAscApps({});
    m_state->setSelectedASCAppID(std::nullopt);
    m_state->setAscLatestBuild(std::nullopt);
    m_state->setAscLatestVersion(std::nullopt);
    m_state->setAscReviews(std::nullopt);
}

// Also runs when the package being shown is untracked, not only when the account changes or is
// edited.
void StoresFeature::resetGPAppState()
{
    m_state->setGpApps({});
    m_state->setSelectedGPAppID(std::nullopt);
    m_state->setGpLatestRelease(std::nullopt);
    m_state->setGpReviews(std::nullopt);
}

void StoresFeature::resetHWAppState()
{
    m_state->setHwApps({});
    m_state->setSelectedHWAppID(std::nullopt);
}

void StoresFeature::resetFBAppState()
{
    m_state->setFbApps({});
    m_state->setSelectedFBAppID(std::nullopt);
    m_state->setFbLatestRelease(std::nullopt);
}

// The stored selected app is left for the next refresh to resolve.
void StoresFeature::selectASCAccount(const QUuid &id)
{
    // Stops before the reset: choosing the current account again would otherwise empty the loaded
    // apps and fetch them a second time.
    if (!storeAccountSwitches(m_state->ascAccounts(), m_state->selectedASCAccountID(), id))
        return;
    // Must come before the persist call, which takes the selected id from the state.
    m_state->setSelectedASCAccountID(id);
    resetASCAppState();
    persistASCAccounts();
    Async::detach(storeRefreshLater(this, m_liveness.token(), &StoresFeature::refreshAppStoreConnect));
}

void StoresFeature::selectGPAccount(const QUuid &id)
{
    if (!storeAccountSwitches(m_state->gpAccounts(), m_state->selectedGPAccountID(), id))
        return;
    m_state->setSelectedGPAccountID(id);
    resetGPAppState();
    persistGPAccounts();
    Async::detach(storeRefreshLater(this, m_liveness.token(), &StoresFeature::refreshGooglePlay));
}

void StoresFeature::selectHWAccount(const QUuid &id)
{
    if (!storeAccountSwitches(m_state->hwAccounts(), m_state->selectedHWAccountID(), id))
        return;
    m_state->setSelectedHWAccountID(id);
    resetHWAppState();
    persistHWAccounts();
    Async::detach(storeRefreshLater(this, m_liveness.token(), &StoresFeature::refreshHuaweiAppGallery));
}

void StoresFeature::selectFBAccount(const QUuid &id)
{
    if (!storeAccountSwitches(m_state->fbAccounts(), m_state->selectedFBAccountID(), id))
        return;
    m_state->setSelectedFBAccountID(id);
    resetFBAppState();
    persistFBAccounts();
    Async::detach(storeRefreshLater(this, m_liveness.token(), &StoresFeature::refreshFirebaseDistribution));
}

void StoresFeature::selectASCApp(const QString &id)
{
    if (!storeAppSwitches(m_state->ascApps(), m_state->selectedASCAppID(), id))
        return;
    m_state->setSelectedASCAppID(id);
    // Written directly, because persistASCAccounts stores the account list and the selected
    // account but not the app.
    m_context.settings.set(SettingKeys::ascSelectedApp, id);
    // The account is the same, so the apps list stays and only the details of the app just left
    // are cleared.
    m_state->setAscLatestBuild(std::nullopt);
    m_state->setAscLatestVersion(std::nullopt);
    m_state->setAscReviews(std::nullopt);
    Async::detach(storeRefreshLater(this, m_liveness.token(), &StoresFeature::refreshAppStoreConnect));
}

void StoresFeature::selectGPApp(const QString &id)
{
    if (!storeAppSwitches(m_state->gpApps(), m_state->selectedGPAppID(), id))
        return;
    m_state->setSelectedGPAppID(id);
    m_context.settings.set(SettingKeys::gpSelectedApp, id);
    m_state->setGpLatestRelease(std::nullopt);
    m_state->setGpReviews(std::nullopt);
    Async::detach(storeRefreshLater(this, m_liveness.token(), &StoresFeature::refreshGooglePlay));
}

// The AppGallery data lives in the apps list itself: nothing to clear.
void StoresFeature::selectHWApp(const QString &id)
{
    if (!storeAppSwitches(m_state->hwApps(), m_state->selectedHWAppID(), id))
        return;
    m_state->setSelectedHWAppID(id);
    m_context.settings.set(SettingKeys::hwSelectedApp, id);
    Async::detach(storeRefreshLater(this, m_liveness.token(), &StoresFeature::refreshHuaweiAppGallery));
}

void StoresFeature::selectFBApp(const QString &id)
{
    if (!storeAppSwitches(m_state->fbApps(), m_state->selectedFBAppID(), id))
        return;
    m_state->setSelectedFBAppID(id);
    m_context.settings.set(SettingKeys::fbSelectedApp, id);
    m_state->setFbLatestRelease(std::nullopt);
    Async::detach(storeRefreshLater(this, m_liveness.token(), &StoresFeature::refreshFirebaseDistribution));
}

QCoro::Task<std::optional<QString>> StoresFeature::ascJWT(QUuid accountID)
{
    const ASCAccount *listed = storeListedAccount(m_state->ascAccounts(), accountID);
    if (!listed)
        co_return std::nullopt;
    // Copied before the wait, since the list that the pointer leads into can change while the
    // keyring answers. An edit made meanwhile is not seen by this token.
    const ASCAccount account = *listed;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> pem =
        co_await SecretSlots::appStoreConnect.read(account.id, m_context.secrets, m_context.secretCache);
    // Has to come before m_context is used again for the current time.
    if (!alive || !pem)
        co_return std::nullopt;
    co_return ASCService::jwt(account.issuerID, account.keyID, *pem, m_context.now());
}

QCoro::Task<std::optional<QString>> StoresFeature::gpAccessToken(QUuid accountID)
{
    // gpToken falls back to the selected account for an unknown id. Without this check, asking for
    // a removed account would return a token for a different one.
    if (!storeListedAccount(m_state->gpAccounts(), accountID))
        co_return std::nullopt;
    co_return co_await gpToken(accountID, GPService::publisherScope());
}

QCoro::Task<std::optional<QString>> StoresFeature::hwAccessToken(QUuid accountID)
{
    const HuaweiAccount *listed = storeListedAccount(m_state->hwAccounts(), accountID);
    if (!listed)
        co_return std::nullopt;
    // The client ID and the service client are copied up front, so nothing after the keyring's
    // answer reads a member of the model.
    const QString clientID = listed->clientID;
    const HWService client = m_services.clients().appGallery;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> secret =
        co_await SecretSlots::appGallery.read(accountID, m_context.secrets, m_context.secretCache);
    if (!alive || !secret)
        co_return std::nullopt;
    co_return co_await client.accessToken(clientID, *secret);
}

QCoro::Task<std::optional<QString>> StoresFeature::fbAccessToken(QUuid accountID)
{
    if (!storeListedAccount(m_state->fbAccounts(), accountID))
        co_return std::nullopt;
    const FBService client = m_services.clients().firebase;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> json =
        co_await SecretSlots::firebase.read(accountID, m_context.secrets, m_context.secretCache);
    if (!alive || !json)
        co_return std::nullopt;
    // The keyring holds the whole service-account JSON, so it is parsed at each use. Text that
    // does not parse ends here, before a token is requested.
    const std::optional<GoogleServiceAccountAuth::ServiceAccount> account = GoogleServiceAccountAuth::parse(*json);
    if (!account)
        co_return std::nullopt;
    co_return co_await client.accessToken(*account);
}

QCoro::Task<std::optional<QString>> StoresFeature::gpToken(std::optional<QUuid> accountID, QString scope)
{
    std::optional<GooglePlayAccount> account;
    if (accountID) {
        if (const GooglePlayAccount *listed = storeListedAccount(m_state->gpAccounts(), *accountID))
            account = *listed;
    }
    // Reached when no id was given or the id is not listed. With A and B listed and B selected,
    // asking for C gives a token for B; with nothing selected it gives one for A.
    if (!account)
        account = selectedGPAccount();
    // Even the fallback found nothing, which means the Google Play list is empty.
    if (!account)
        co_return std::nullopt;
    const GoogleServiceAccountAuth auth = m_services.clients().googleAuth;
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> json =
        co_await SecretSlots::googlePlay.read(account->id, m_context.secrets, m_context.secretCache);
    if (!alive || !json)
        co_return std::nullopt;
    const std::optional<GoogleServiceAccountAuth::ServiceAccount> key = GoogleServiceAccountAuth::parse(*json);
    if (!key)
        co_return std::nullopt;
    co_return co_await auth.accessToken(*key, scope);
}

// Looks at the lists alone; whether the keyring still holds a secret for an account is not
// checked.
bool StoresFeature::hasAnyStoreTeam() const
{
    return !m_state->ascAccounts().isEmpty() || !m_state->gpAccounts().isEmpty() || !m_state->hwAccounts().isEmpty() || !m_state->fbAccounts().isEmpty();
}

// Joins the choices into one string that can be compared to see whether any of them changed.
// Missing values stay as empty fields, so positions are fixed: with no App Store Connect account
// or app and Google Play account G, the tag starts with "||G|".
QString StoresFeature::storeSelectionTag() const
{
    const auto id = [](const std::optional<QUuid> &value) {
        return value ? storeIdentifierText(*value) : QString();
    };
    // Takes the account in effect, fallback included, so explicitly selecting the first account
    // when none was selected leaves its field unchanged. The app fields use the selected id as it
    // stands, without that fallback.
    const auto account = [](const auto &selected) {
        return selected ? storeIdentifierText(selected->id) : QString();
    };
    return QStringList{account(selectedASCAccount()), m_state->selectedASCAppID().value_or(QString()),
                       account(selectedGPAccount()), m_state->selectedGPAppID().value_or(QString()),
                       account(selectedHWAccount()), m_state->selectedHWAppID().value_or(QString()),
                       account(selectedFBAccount()), m_state->selectedFBAppID().value_or(QString()),
                       id(m_state->storeOps().accessASCAccountID), id(m_state->storeOps().accessGPAccountID),
                       m_state->storeOps().playDeveloperID, huaweiReviewCountries()}
        .join(u'|');
}

QString StoresFeature::storeUpdatedSentence() const
{
    // The time is that of the call, not of any stored update, so the sentence holds only if it is
    // made when the data arrives. It is converted to local time and written in the system's short
    // format, such as 14:05 or 2:05 PM.
    return u"Updated "_s + QLocale::system().toString(m_context.now().toLocalTime().time(), QLocale::ShortFormat);
}
