// Adding, editing and removing the four stores' accounts, and the package names and App IDs
// tracked under the selected one. The secrets go to the keyring only; the lists and the
// selection are written by each store's persist.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Secrets/ASCKeychain.h"
#include "CorvaneServices/Secrets/FBKeychain.h"
#include "CorvaneServices/Secrets/GPKeychain.h"
#include "CorvaneServices/Secrets/HWKeychain.h"
#include "CorvaneServices/Media/ArtworkFile.h"
#include "CorvaneServices/Stores/GoogleServiceAccountAuth.h"
#include "CorvaneServices/Tools/FilePanel.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

/// "Team 3" for an empty name while two accounts are listed; a name of blanks stays (the
/// record trims it to nothing).
QString accountActionName(const QString &typed, QStringView prefix, qsizetype listed)
{
    if (!typed.isEmpty())
        return typed;
    // The count is taken before the new account is appended, hence the + 1: the first Firebase
    // account left unnamed becomes "Project 1".
    return prefix.toString() + QString::number(listed + 1);
}

// The parse serves as a check alone: its result is dropped, and callers store the text itself in
// the keyring. Google Play and Firebase share it, both for typed keys and for key files. Callers
// trim the text first.
bool accountActionReadsKey(const QString &trimmed)
{
    return GoogleServiceAccountAuth::parse(trimmed).has_value();
}

// Gives the position of the account with this id, or -1. A position holds only until the next
// co_await, since the list can change while a coroutine waits; the updates therefore look it up
// again afterwards.
template <typename Account>
qsizetype accountActionIndex(const QList<Account> &accounts, const QUuid &id)
{
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        if (accounts.at(i).id == id)
            return i;
    }
    return -1;
}

// Works on its own copy of the list, so the caller must set the result back. An id that isn't
// listed gives the same accounts in the same order.
template <typename Account>
QList<Account> accountActionWithout(QList<Account> accounts, const QUuid &id)
{
    accounts.removeIf([&](const Account &account) { return account.id == id; });
    return accounts;
}

// QUuid turns malformed text into the null id, so empty and unreadable text both give nullopt.
// submitStoreAccount takes that as a new account; selecting and removing take it as nothing to do.
std::optional<QUuid> accountActionUuid(const QString &text)
{
    const QUuid id(text);
    if (id.isNull())
        return std::nullopt;
    return id;
}

/// The secret writes and deletes of one store's keyring service.
struct AccountActionKeyring {
    // The id and the secret go by value, so a suspended call holds its own copies. The backend and
    // the cache go by reference and must outlive the call.
    QCoro::Task<bool> (*write)(QUuid, QString, SecretBackend &, SecretCache &);
    QCoro::Task<bool> (*remove)(QUuid, SecretBackend &, SecretCache &);
};

// One entry per store, so a single delete coroutine serves all four removals.
constexpr AccountActionKeyring accountActionASC{&ASCKeychain::write, &ASCKeychain::remove};
constexpr AccountActionKeyring accountActionGP{&GPKeychain::write, &GPKeychain::remove};
constexpr AccountActionKeyring accountActionHW{&HWKeychain::write, &HWKeychain::remove};
constexpr AccountActionKeyring accountActionFB{&FBKeychain::write, &FBKeychain::remove};

// Wraps the keyring's delete as a task without a result, for Async::detach. The id is taken by
// value because the removing method, whose parameter is only a reference, returns while the delete
// may still be waiting.
QCoro::Task<void> accountActionDelete(AccountActionKeyring keyring, QUuid id, SecretBackend &backend, SecretCache &cache)
{
    co_await keyring.remove(id, backend, cache);
}

} // namespace

// ---- App Store Connect -------------------------------------------------------------------

QCoro::Task<std::optional<QUuid>> AppModel::addASCAccount(QString name, QString issuerID, QString keyID,
                                                          QString privateKeyPEM)
{
    // The id made here ties everything together: the keyring entry, the listed record and the
    // selection all use it. The account is made before the checks so that they compare its own
    // fields rather than the typed text.
    const ASCAccount account =
        ASCAccount::make(accountActionName(name, u"Team ", ascAccounts().size()), issuerID, keyID);
    const QString key = privateKeyPEM.trimmed();
    // Both parts must match to count as a duplicate: with issuer A and key K1 listed, A with K2
    // can still be added.
    const auto sameKey = [&](const ASCAccount &listed) {
        return listed.issuerID == account.issuerID && listed.keyID == account.keyID;
    };
    // All refusals that need no keyring come before the write, so a refused form leaves no secret
    // behind.
    if (!account.isValid() || key.isEmpty() || std::any_of(ascAccounts().cbegin(), ascAccounts().cend(), sameKey))
        co_return std::nullopt;
    // The model may be destroyed while the keyring answers. The token is taken before the wait and
    // tested before any member is touched again.
    const LivenessToken alive = m_liveness.token();
    const bool stored = co_await ASCKeychain::write(account.id, key, m_factory->secretBackend(), m_factory->secretCache());
    // A team whose key the keyring refused could never sign in: nothing is listed.
    if (!alive || !stored)
        co_return std::nullopt;
    // The list is read only now, after the wait, so accounts added or removed in the meantime are
    // not overwritten by an old copy.
    QList<ASCAccount> accounts = ascAccounts();
    accounts.append(account);
    setAscAccounts(accounts);
    // Kept in a variable because setting the selection makes the test false, and the refresh below
    // still needs the answer. Only an account added while none is selected becomes the selected
    // one.
    const bool selects = !selectedASCAccountID();
    if (selects)
        setSelectedASCAccountID(account.id);
    // Persisting comes after the selection is set, so that the list and the selection are written
    // in agreement.
    persistASCAccounts();
    if (selects)
        refreshStoreLater(&AppModel::refreshAppStoreConnect);
    co_return account.id;
}

// Edits an account in place. An empty name keeps the old name and a blank key keeps the stored
// key, but the issuer ID and key ID are always replaced. Returns false, with the list untouched,
// when the account isn't listed, the edited record is invalid or the keyring refuses the key.
QCoro::Task<bool> AppModel::updateASCAccount(QUuid id, QString name, QString issuerID, QString keyID, QString privateKeyPEM)
{
    const qsizetype index = accountActionIndex(ascAccounts(), id);
    if (index < 0)
        co_return false;
    const QString keptName = name.isEmpty() ? ascAccounts().at(index).name : name;
    // Passing the id keeps the account's identity, so its keyring entry and the selection still
    // refer to it.
    const ASCAccount edited = ASCAccount::make(keptName, issuerID, keyID, id);
    if (!edited.isValid())
        co_return false;
    const QString key = privateKeyPEM.trimmed();
    // With a new key, the keyring is written first and the list only after it succeeds. Without
    // one the coroutine never waits here, and the edit completes in one go.
    if (!key.isEmpty()) {
        const LivenessToken alive = m_liveness.token();
        const bool stored = co_await ASCKeychain::write(id, key, m_factory->secretBackend(), m_factory->secretCache());
        if (!alive || !stored)
            co_return false;
    }
    // The account may have gone while the keyring answered.
    const qsizetype current = accountActionIndex(ascAccounts(), id);
    if (current < 0)
        co_return false;
    QList<ASCAccount> accounts = ascAccounts();
    // The position found after the wait is used, not the earlier index: if the account before this
    // one was removed meanwhile, index 2 has become 1.
    accounts[current] = edited;
    setAscAccounts(accounts);
    persistASCAccounts();
    // What is loaded for the selected account came from its earlier details, so it is reset and
    // fetched again, even when only the name changed. Edits to other accounts leave it alone.
    if (selectedASCAccountID() == id) {
        resetASCAppState();
        refreshStoreLater(&AppModel::refreshAppStoreConnect);
    }
    co_return true;
}

// Removes the account at once and lets the keyring delete run on by itself. If the removed account
// was selected, the first remaining one takes over: with A, B and C listed and A selected,
// removing A selects B, while removing C leaves A selected.
void AppModel::removeASCAccount(const QUuid &id)
{
    Async::detach(accountActionDelete(accountActionASC, id, m_factory->secretBackend(), m_factory->secretCache()));
    setAscAccounts(accountActionWithout(ascAccounts(), id));
    if (selectedASCAccountID() == id) {
        // The list has already been shortened, so its first entry can't be the removed account.
        // The empty case is tested first because constFirst needs an element; it clears the
        // selection.
        setSelectedASCAccountID(ascAccounts().isEmpty() ? std::nullopt : std::optional(ascAccounts().constFirst().id));
        resetASCAppState();
        // With no account left there is nothing to fetch; the reset state stays.
        if (selectedASCAccountID())
            refreshStoreLater(&AppModel::refreshAppStoreConnect);
    }
    // Comes last so that the replacement selection is written along with the shorter list.
    persistASCAccounts();
}

// ---- Google Play -------------------------------------------------------------------------

QCoro::Task<std::optional<QUuid>> AppModel::addGPAccount(QString name, QString serviceAccountJSON)
{
    // The key is the only thing that can make the form itself invalid here: the record is made
    // from a name alone. It must read as a service-account key before the keyring is touched.
    const QString key = serviceAccountJSON.trimmed();
    if (!accountActionReadsKey(key))
        co_return std::nullopt;
    const GooglePlayAccount account = GooglePlayAccount::make(accountActionName(name, u"Team ", gpAccounts().size()));
    const LivenessToken alive = m_liveness.token();
    const bool stored = co_await GPKeychain::write(account.id, key, m_factory->secretBackend(), m_factory->secretCache());
    if (!alive || !stored)
        co_return std::nullopt;
    QList<GooglePlayAccount> accounts = gpAccounts();
    accounts.append(account);
    setGpAccounts(accounts);
    if (!selectedGPAccountID())
        setSelectedGPAccountID(account.id);
    // A new account tracks no package yet: nothing to refresh.
    persistGPAccounts();
    co_return account.id;
}

// Name and key are both optional: an empty name or a blank key keeps the present one. A key that
// is given must read as a service-account key, or the whole edit is refused, name included.
QCoro::Task<bool> AppModel::updateGPAccount(QUuid id, QString name, QString serviceAccountJSON)
{
    // Tested before the write, so that no secret is stored under an id that no account has.
    if (accountActionIndex(gpAccounts(), id) < 0)
        co_return false;
    const QString key = serviceAccountJSON.trimmed();
    if (!key.isEmpty()) {
        if (!accountActionReadsKey(key))
            co_return false;
        const LivenessToken alive = m_liveness.token();
        const bool stored = co_await GPKeychain::write(id, key, m_factory->secretBackend(), m_factory->secretCache());
        if (!alive || !stored)
            co_return false;
    }
    // Looked up afresh, as the account may have been removed or moved in the list during the
    // keyring write.
    const qsizetype current = accountActionIndex(gpAccounts(), id);
    if (current < 0)
        co_return false;
    if (!name.isEmpty()) {
        QList<GooglePlayAccount> accounts = gpAccounts();
        // Only the name is changed, in the current record. Replacing the whole record would lose
        // its package names, including those added during the wait.
        accounts[current].name = name;
        setGpAccounts(accounts);
    }
    persistGPAccounts();
    if (selectedGPAccountID() == id) {
        resetGPAppState();
        refreshStoreLater(&AppModel::refreshGooglePlay);
    }
    co_return true;
}

// Follows the same order as removeASCAccount: start the keyring delete, shorten the list, move the
// selection, persist.
void AppModel::removeGPAccount(const QUuid &id)
{
    Async::detach(accountActionDelete(accountActionGP, id, m_factory->secretBackend(), m_factory->secretCache()));
    setGpAccounts(accountActionWithout(gpAccounts(), id));
    if (selectedGPAccountID() == id) {
        setSelectedGPAccountID(gpAccounts().isEmpty() ? std::nullopt : std::optional(gpAccounts().constFirst().id));
        resetGPAppState();
        if (selectedGPAccountID())
            refreshStoreLater(&AppModel::refreshGooglePlay);
    }
    persistGPAccounts();
}

// Adds a package to the selected account. Blank text, no selection or a package already tracked
// does nothing. The text is trimmed before the comparison, so " com.example.app " is a duplicate
// of "com.example.app"; case counts.
void AppModel::addGPPackage(const QString &text)
{
    const QString package = text.trimmed();
    const std::optional<GooglePlayAccount> account = selectedGPAccount();
    if (package.isEmpty() || !account || account->packageNames.contains(package))
        return;
    QList<GooglePlayAccount> accounts = gpAccounts();
    // The selected account is held as a copy, so the change must be made to its entry in the list,
    // found by id. This needs the selected account to be listed.
    accounts[accountActionIndex(accounts, account->id)].packageNames.append(package);
    setGpAccounts(accounts);
    persistGPAccounts();
    refreshStoreLater(&AppModel::refreshGooglePlay);
}

// The text must equal the tracked name exactly, as it isn't trimmed here. No refresh follows: the
// other packages' data is still valid.
void AppModel::removeGPPackage(const QString &text)
{
    const std::optional<GooglePlayAccount> account = selectedGPAccount();
    if (!account)
        return;
    QList<GooglePlayAccount> accounts = gpAccounts();
    accounts[accountActionIndex(accounts, account->id)].packageNames.removeAll(text);
    setGpAccounts(accounts);
    // The loaded app state belongs to the package just removed, so it goes too; another package's
    // state stays.
    if (selectedGPAppID() == text)
        resetGPAppState();
    persistGPAccounts();
}

// ---- AppGallery --------------------------------------------------------------------------

QCoro::Task<std::optional<QUuid>> AppModel::addHWAccount(QString name, QString clientID, QString clientSecret)
{
    const HuaweiAccount account =
        HuaweiAccount::make(accountActionName(name, u"Team ", hwAccounts().size()), clientID);
    const QString secret = clientSecret.trimmed();
    // The client ID alone decides: the same client can't be listed twice, even under another name.
    const auto sameClient = [&](const HuaweiAccount &listed) { return listed.clientID == account.clientID; };
    if (!account.isValid() || secret.isEmpty() || std::any_of(hwAccounts().cbegin(), hwAccounts().cend(), sameClient))
        co_return std::nullopt;
    // From here the order is that of addASCAccount: write the secret, test the token, then change
    // the list.
    const LivenessToken alive = m_liveness.token();
    const bool stored = co_await HWKeychain::write(account.id, secret, m_factory->secretBackend(), m_factory->secretCache());
    if (!alive || !stored)
        co_return std::nullopt;
    QList<HuaweiAccount> accounts = hwAccounts();
    accounts.append(account);
    setHwAccounts(accounts);
    if (!selectedHWAccountID())
        setSelectedHWAccountID(account.id);
    // A new account tracks no App ID yet: nothing to refresh.
    persistHWAccounts();
    co_return account.id;
}

// The client ID is required and always replaced; an empty name or a blank secret keeps the present
// one.
QCoro::Task<bool> AppModel::updateHWAccount(QUuid id, QString name, QString clientID, QString clientSecret)
{
    const QString client = clientID.trimmed();
    if (accountActionIndex(hwAccounts(), id) < 0 || client.isEmpty())
        co_return false;
    const QString secret = clientSecret.trimmed();
    if (!secret.isEmpty()) {
        const LivenessToken alive = m_liveness.token();
        const bool stored = co_await HWKeychain::write(id, secret, m_factory->secretBackend(), m_factory->secretCache());
        if (!alive || !stored)
            co_return false;
    }
    const qsizetype current = accountActionIndex(hwAccounts(), id);
    if (current < 0)
        co_return false;
    // Fields are set one by one in the current record, which keeps its tracked App IDs.
    QList<HuaweiAccount> accounts = hwAccounts();
    accounts[current].clientID = client;
    if (!name.isEmpty())
        accounts[current].name = name;
    setHwAccounts(accounts);
    persistHWAccounts();
    // The loaded data was fetched with the earlier client details, so the selected account starts
    // over.
    if (selectedHWAccountID() == id) {
        resetHWAppState();
        refreshStoreLater(&AppModel::refreshHuaweiAppGallery);
    }
    co_return true;
}

// A removed selected account hands over to the first one left, or to none; the keyring delete
// isn't waited for.
void AppModel::removeHWAccount(const QUuid &id)
{
    Async::detach(accountActionDelete(accountActionHW, id, m_factory->secretBackend(), m_factory->secretCache()));
    setHwAccounts(accountActionWithout(hwAccounts(), id));
    if (selectedHWAccountID() == id) {
        setSelectedHWAccountID(hwAccounts().isEmpty() ? std::nullopt : std::optional(hwAccounts().constFirst().id));
        resetHWAppState();
        if (selectedHWAccountID())
            refreshStoreLater(&AppModel::refreshHuaweiAppGallery);
    }
    persistHWAccounts();
}

// The counterpart of addGPPackage for App IDs: trimmed, compared exactly, and ignored when blank,
// already tracked or without a selected account.
void AppModel::addHWAppID(const QString &text)
{
    const QString appID = text.trimmed();
    const std::optional<HuaweiAccount> account = selectedHWAccount();
    if (appID.isEmpty() || !account || account->appIDs.contains(appID))
        return;
    QList<HuaweiAccount> accounts = hwAccounts();
    accounts[accountActionIndex(accounts, account->id)].appIDs.append(appID);
    setHwAccounts(accounts);
    persistHWAccounts();
    refreshStoreLater(&AppModel::refreshHuaweiAppGallery);
}

// Matches the App ID as given, untrimmed, and resets the loaded app state only if it was that App
// ID's.
void AppModel::removeHWAppID(const QString &text)
{
    const std::optional<HuaweiAccount> account = selectedHWAccount();
    if (!account)
        return;
    QList<HuaweiAccount> accounts = hwAccounts();
    accounts[accountActionIndex(accounts, account->id)].appIDs.removeAll(text);
    setHwAccounts(accounts);
    if (selectedHWAppID() == text)
        resetHWAppState();
    persistHWAccounts();
}

// ---- Firebase ----------------------------------------------------------------------------

QCoro::Task<std::optional<QUuid>> AppModel::addFBAccount(QString name, QString projectID, QString serviceAccountJSON)
{
    const QString key = serviceAccountJSON.trimmed();
    const FirebaseAccount account =
        FirebaseAccount::make(accountActionName(name, u"Project ", fbAccounts().size()), projectID);
    // One account per project: a second key for a listed project has to go through
    // updateFBAccount.
    const auto sameProject = [&](const FirebaseAccount &listed) { return listed.projectID == account.projectID; };
    if (!account.isValid() || !accountActionReadsKey(key)
        || std::any_of(fbAccounts().cbegin(), fbAccounts().cend(), sameProject))
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    const bool stored = co_await FBKeychain::write(account.id, key, m_factory->secretBackend(), m_factory->secretCache());
    if (!alive || !stored)
        co_return std::nullopt;
    QList<FirebaseAccount> accounts = fbAccounts();
    accounts.append(account);
    setFbAccounts(accounts);
    // Unlike Google Play and AppGallery, a Firebase account has its project from the start, so the
    // first one selected can be refreshed right away.
    const bool selects = !selectedFBAccountID();
    if (selects)
        setSelectedFBAccountID(account.id);
    persistFBAccounts();
    if (selects)
        refreshStoreLater(&AppModel::refreshFirebaseDistribution);
    co_return account.id;
}

// The project ID is required; an empty name or a blank key keeps the present one. Every check on
// the typed values runs before the keyring write, so a refusal there changes nothing.
QCoro::Task<bool> AppModel::updateFBAccount(QUuid id, QString name, QString projectID, QString serviceAccountJSON)
{
    const QString project = projectID.trimmed();
    if (accountActionIndex(fbAccounts(), id) < 0 || project.isEmpty())
        co_return false;
    const QString key = serviceAccountJSON.trimmed();
    if (!key.isEmpty()) {
        if (!accountActionReadsKey(key))
            co_return false;
        const LivenessToken alive = m_liveness.token();
        const bool stored = co_await FBKeychain::write(id, key, m_factory->secretBackend(), m_factory->secretCache());
        if (!alive || !stored)
            co_return false;
    }
    const qsizetype current = accountActionIndex(fbAccounts(), id);
    if (current < 0)
        co_return false;
    QList<FirebaseAccount> accounts = fbAccounts();
    accounts[current].projectID = project;
    if (!name.isEmpty())
        accounts[current].name = name;
    setFbAccounts(accounts);
    persistFBAccounts();
    if (selectedFBAccountID() == id) {
        resetFBAppState();
        refreshStoreLater(&AppModel::refreshFirebaseDistribution);
    }
    co_return true;
}

// Same sequence as the other stores' removals, with persisting last so that it sees the final
// selection.
void AppModel::removeFBAccount(const QUuid &id)
{
    Async::detach(accountActionDelete(accountActionFB, id, m_factory->secretBackend(), m_factory->secretCache()));
    setFbAccounts(accountActionWithout(fbAccounts(), id));
    if (selectedFBAccountID() == id) {
        setSelectedFBAccountID(fbAccounts().isEmpty() ? std::nullopt : std::optional(fbAccounts().constFirst().id));
        resetFBAppState();
        if (selectedFBAccountID())
            refreshStoreLater(&AppModel::refreshFirebaseDistribution);
    }
    persistFBAccounts();
}

// ---- The account cards' calls ------------------------------------------------------------

namespace {

// Waits for an add or update and reports its outcome as the store's name plus a suffix, such as
// "gp:accepted". The store and the task are held by value in the coroutine; the model is a bare
// pointer, so it may be used after the wait only while the token is alive. A refused form keeps
// its key file, ready for another try.
QCoro::Task<void> accountActionSubmit(AppModel *model, LivenessToken alive, QString store, QCoro::Task<bool> work)
{
    const bool accepted = co_await std::move(work);
    if (!alive)
        co_return;
    // The key file served its account: it is not kept for the next form.
    if (accepted)
        model->forgetStoreKeyFile(store);
    model->setStoreAccountSubmission(store + (accepted ? u":accepted"_s : u":refused"_s));
}

// Brings both kinds of result to one bool: updates already give one, adds give an optional id that
// counts as accepted when present. The branch is chosen at compile time, since bool has no
// has_value.
template <typename T>
QCoro::Task<bool> accountActionAccepted(QCoro::Task<T> work)
{
    const T result = co_await std::move(work);
    if constexpr (std::is_same_v<T, bool>)
        co_return result;
    else
        co_return result.has_value();
}

} // namespace

// The one entry for all four account forms. The meaning of the two middle fields depends on the
// store: issuer ID and key ID for "asc", client ID in the first for "hw", project ID in the first
// for "fb", none for "gp". With a blank secret and no key file the secret stays blank, which an
// add refuses and an update takes as "keep the stored one".
void AppModel::submitStoreAccount(const QString &store, const QString &editingID, const QString &name,
                                  const QString &first, const QString &second, const QString &typedSecret)
{
    const std::optional<QUuid> editing = accountActionUuid(editingID);
    // An empty secret field takes the key file read for this form, if any.
    const QString secret = typedSecret.trimmed().isEmpty() ? m_storeKeyFiles.value(store, typedSecret) : typedSecret;
    // Stays empty for an unknown store, so that the test below can leave before any state is set.
    std::optional<QCoro::Task<bool>> work;
    if (store == u"asc"_s) {
        work = editing ? accountActionAccepted(updateASCAccount(*editing, name, first, second, secret))
                       : accountActionAccepted(addASCAccount(name, first, second, secret));
    } else if (store == u"gp"_s) {
        work = editing ? accountActionAccepted(updateGPAccount(*editing, name, secret))
                       : accountActionAccepted(addGPAccount(name, secret));
    } else if (store == u"hw"_s) {
        work = editing ? accountActionAccepted(updateHWAccount(*editing, name, first, secret))
                       : accountActionAccepted(addHWAccount(name, first, secret));
    } else if (store == u"fb"_s) {
        work = editing ? accountActionAccepted(updateFBAccount(*editing, name, first, secret))
                       : accountActionAccepted(addFBAccount(name, first, secret));
    }
    if (!work)
        return;
    // Must come before the detach: a QCoro task starts running when it is called, so a form
    // refused without a keyring write is already finished, and its ":refused" would then be
    // overwritten by ":pending".
    setStoreAccountSubmission(store + u":pending"_s);
    Async::detach(accountActionSubmit(this, m_liveness.token(), store, std::move(*work)));
}

// An id that can't be read or an unknown store is ignored without a message.
void AppModel::selectStoreAccount(const QString &store, const QString &id)
{
    const std::optional<QUuid> account = accountActionUuid(id);
    if (!account)
        return;
    if (store == u"asc"_s)
        selectASCAccount(*account);
    else if (store == u"gp"_s)
        selectGPAccount(*account);
    else if (store == u"hw"_s)
        selectHWAccount(*account);
    else if (store == u"fb"_s)
        selectFBAccount(*account);
}

void AppModel::removeStoreAccount(const QString &store, const QString &id)
{
    const std::optional<QUuid> account = accountActionUuid(id);
    if (!account)
        return;
    if (store == u"asc"_s)
        removeASCAccount(*account);
    else if (store == u"gp"_s)
        removeGPAccount(*account);
    else if (store == u"hw"_s)
        removeHWAccount(*account);
    else if (store == u"fb"_s)
        removeFBAccount(*account);
}

// Only Google Play and AppGallery have IDs to track by hand; the call does nothing for "asc" and
// "fb".
void AppModel::addStoreTrackedID(const QString &store, const QString &text)
{
    if (store == u"gp"_s)
        addGPPackage(text);
    else if (store == u"hw"_s)
        addHWAppID(text);
}

void AppModel::removeStoreTrackedID(const QString &store, const QString &text)
{
    if (store == u"gp"_s)
        removeGPPackage(text);
    else if (store == u"hw"_s)
        removeHWAppID(text);
}

// ---- Key files ---------------------------------------------------------------------------

namespace {

/// The largest key file read; the keys are a few kilobytes.
constexpr qint64 accountKeyFileLimit = 64 * 1024;

/// The open panel's file type for a store's key file; empty for a store that has none.
QString accountKeyFileType(const QString &store)
{
    if (store == u"asc"_s)
        return u"application/pkcs8"_s;
    if (store == u"gp"_s || store == u"fb"_s)
        return u"application/json"_s;
    // The empty type doubles as the answer "this store takes no key file", which both choosing and
    // reading test first.
    return {};
}

/// Why `text`, read from a file, is no key of `store`; empty when it is one.
QString accountKeyFileProblem(const QString &store, const QString &text)
{
    if (store == u"asc"_s) {
        // A look for the marker text only; the key itself isn't parsed here.
        if (!text.contains(u"PRIVATE KEY"_s))
            return u"That file isn't an App Store Connect private key (.p8)."_s;
        return {};
    }
    // Reached for "gp" and "fb": readStoreKeyFile has already turned away stores without a key
    // file type.
    if (!accountActionReadsKey(text))
        return u"That file isn't a Google service-account key (JSON with client_email and private_key)."_s;
    return {};
}

} // namespace

void AppModel::chooseStoreKeyFile(const QString &store)
{
    const QString type = accountKeyFileType(store);
    if (type.isEmpty())
        return;
    // The lambda captures nothing and takes its values as parameters. Parameters are copied into
    // the coroutine and last through its waits, whereas captures would be gone with the lambda
    // once this statement ends.
    Async::detach([](AppModel *model, QString store, QString type) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        // Made before the co_await: GCC 12 destroys a braced temporary inside one twice.
        const FilePanel panel{FilePanel::Kind::open, false, {type}, QString()};
        const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
        if (alive && chosen)
            co_await model->readStoreKeyFile(store, *chosen);
    }(this, store, type));
}

// Reads and checks a chosen file, then keeps its text for the store's next form. On any problem
// only the problem message is set. A file that isn't local, or is over 65,536 bytes, counts as
// unreadable.
QCoro::Task<void> AppModel::readStoreKeyFile(QString store, QUrl file)
{
    if (accountKeyFileType(store).isEmpty())
        co_return;
    const LivenessToken alive = m_liveness.token();
    // Read on a worker thread, once: a regular file of at most the limit, else nothing.
    const std::optional<QByteArray> bytes =
        file.isLocalFile() ? co_await ArtworkFile::read(file.toLocalFile(), accountKeyFileLimit) : std::nullopt;
    if (!alive)
        co_return;
    // An empty problem means the file was accepted; each check below either fills it or leaves it
    // so.
    QString problem;
    QString key;
    if (!bytes) {
        problem = u"That file couldn't be read. Choose the key file you downloaded."_s;
    } else {
        // Stateless makes a sequence cut off at the end of the file an error, instead of holding
        // it back for a next chunk that never comes.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // decode does its work only when converted to QString, so hasError below has an answer
        // only after this line.
        key = QString(utf8.decode(*bytes)).trimmed();
        problem = utf8.hasError() ? u"That file isn't a text key file."_s : accountKeyFileProblem(store, key);
    }
    if (!problem.isEmpty()) {
        // A key chosen before stays in use; only the new file is refused.
        setStoreKeyFileProblem(store + u':' + problem);
        co_return;
    }
    // One file at a time, as the cards name one: an earlier store's file is not kept unseen.
    m_storeKeyFiles.clear();
    // The text stays in memory until a form of this store is accepted or another file replaces it.
    m_storeKeyFiles.insert(store, key);
    // Shows the file's name without its folder, as in "gp:key.json"; the key text isn't part of
    // it.
    setStoreKeyFile(store + u':' + QFileInfo(file.toLocalFile()).fileName());
    setStoreKeyFileProblem(QString());
}

// Drops the store's key text along with the file name and problem shown for it. The colon in the
// comparison makes the whole store name match, and what is shown for another store stays.
void AppModel::forgetStoreKeyFile(const QString &store)
{
    m_storeKeyFiles.remove(store);
    if (storeKeyFile().startsWith(store + u':'))
        setStoreKeyFile(QString());
    if (storeKeyFileProblem().startsWith(store + u':'))
        setStoreKeyFileProblem(QString());
}
