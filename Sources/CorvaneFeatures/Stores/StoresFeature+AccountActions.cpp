// Adding, editing and removing the four stores' accounts, and the package names and App IDs
// tracked under the selected one. The secrets go to the keyring only; the lists and the
// selection are written by each store's persist.
#include "CorvaneFeatures/Stores/StoresFeature.h"


#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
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
    return prefix.toString() + QString::number(listed + 1);
}

bool accountActionReadsKey(const QString &trimmed)
{
    return GoogleServiceAccountAuth::parse(trimmed).has_value();
}

template <typename Account>
qsizetype accountActionIndex(const QList<Account> &accounts, const QUuid &id)
{
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        if (accounts.at(i).id == id)
            return i;
    }
    return -1;
}

template <typename Account>
QList<Account> accountActionWithout(QList<Account> accounts, const QUuid &id)
{
    accounts.removeIf([&](const Account &account) { return account.id == id; });
    return accounts;
}

std::optional<QUuid> accountActionUuid(const QString &text)
{
    const QUuid id(text);
    if (id.isNull())
        return std::nullopt;
    return id;
}

/// What the flows below need of one store: its list and selection in the model, how the
/// list is stored, what a change of the selected account clears and reloads, and its keyring.
struct ASCAccountActions {
    using Account = ASCAccount;
    static constexpr auto accounts = &StoresState::ascAccounts;
    static constexpr auto setAccounts = &StoresState::setAscAccounts;
    static constexpr auto selectedID = &StoresState::selectedASCAccountID;
    static constexpr auto setSelectedID = &StoresState::setSelectedASCAccountID;
    static constexpr auto persist = &StoresFeature::persistASCAccounts;
    static constexpr auto resetApps = &StoresFeature::resetASCAppState;
    static constexpr auto refresh = &StoresFeature::refreshAppStoreConnect;
    static constexpr const SecretSlot &keyring = SecretSlots::appStoreConnect;
    /// The store as the account cards name it.
    static constexpr QStringView code = u"asc";
    /// Whether a new account that becomes the selected one is loaded at once.
    static constexpr bool refreshesNewAccount = true;
};

struct GPAccountActions {
    using Account = GooglePlayAccount;
    static constexpr auto accounts = &StoresState::gpAccounts;
    static constexpr auto setAccounts = &StoresState::setGpAccounts;
    static constexpr auto selectedID = &StoresState::selectedGPAccountID;
    static constexpr auto setSelectedID = &StoresState::setSelectedGPAccountID;
    static constexpr auto persist = &StoresFeature::persistGPAccounts;
    static constexpr auto resetApps = &StoresFeature::resetGPAppState;
    static constexpr auto refresh = &StoresFeature::refreshGooglePlay;
    static constexpr const SecretSlot &keyring = SecretSlots::googlePlay;
    /// The store as the account cards name it.
    static constexpr QStringView code = u"gp";
    // A new account tracks no package yet: nothing to refresh.
    static constexpr bool refreshesNewAccount = false;
    /// The package names tracked under the selected account.
    static constexpr auto tracked = &GooglePlayAccount::packageNames;
    static constexpr auto selectedAccount = &StoresFeature::selectedGPAccount;
    static constexpr auto selectedAppID = &StoresState::selectedGPAppID;
};

struct HWAccountActions {
    using Account = HuaweiAccount;
    static constexpr auto accounts = &StoresState::hwAccounts;
    static constexpr auto setAccounts = &StoresState::setHwAccounts;
    static constexpr auto selectedID = &StoresState::selectedHWAccountID;
    static constexpr auto setSelectedID = &StoresState::setSelectedHWAccountID;
    static constexpr auto persist = &StoresFeature::persistHWAccounts;
    static constexpr auto resetApps = &StoresFeature::resetHWAppState;
    static constexpr auto refresh = &StoresFeature::refreshHuaweiAppGallery;
    static constexpr const SecretSlot &keyring = SecretSlots::appGallery;
    /// The store as the account cards name it.
    static constexpr QStringView code = u"hw";
    // A new account tracks no App ID yet: nothing to refresh.
    static constexpr bool refreshesNewAccount = false;
    /// The App IDs tracked under the selected account.
    static constexpr auto tracked = &HuaweiAccount::appIDs;
    static constexpr auto selectedAccount = &StoresFeature::selectedHWAccount;
    static constexpr auto selectedAppID = &StoresState::selectedHWAppID;
};

struct FBAccountActions {
    using Account = FirebaseAccount;
    static constexpr auto accounts = &StoresState::fbAccounts;
    static constexpr auto setAccounts = &StoresState::setFbAccounts;
    static constexpr auto selectedID = &StoresState::selectedFBAccountID;
    static constexpr auto setSelectedID = &StoresState::setSelectedFBAccountID;
    static constexpr auto persist = &StoresFeature::persistFBAccounts;
    static constexpr auto resetApps = &StoresFeature::resetFBAppState;
    static constexpr auto refresh = &StoresFeature::refreshFirebaseDistribution;
    static constexpr const SecretSlot &keyring = SecretSlots::firebase;
    /// The store as the account cards name it.
    static constexpr QStringView code = u"fb";
    static constexpr bool refreshesNewAccount = true;
};

/// The model an action changes, its keyring, and a token that ends with the model.
struct AccountActionContext {
    StoresFeature &model;
    SecretBackend &backend;
    SecretCache &cache;
    LivenessToken alive;
};

/// Lists `account`, checked already, once the keyring took its secret; it becomes the
/// selected one when none was.
template <typename Store>
QCoro::Task<std::optional<QUuid>> accountActionAdd(AccountActionContext context, typename Store::Account account,
                                                   QString secret)
{
    StoresFeature &model = context.model;
    const bool stored = co_await Store::keyring.write(account.id, secret, context.backend, context.cache);
    // An account whose secret the keyring refused could never sign in: nothing is listed.
    if (!context.alive || !stored)
        co_return std::nullopt;
    QList<typename Store::Account> accounts = (model.state()->*Store::accounts)();
    accounts.append(account);
    (model.state()->*Store::setAccounts)(accounts);
    const bool selects = !(model.state()->*Store::selectedID)();
    if (selects)
        (model.state()->*Store::setSelectedID)(account.id);
    (model.*Store::persist)();
    if (selects && Store::refreshesNewAccount)
        model.refreshStoreLater(Store::refresh);
    co_return account.id;
}

/// Applies `edit`, checked already, to account `id` once the keyring took the new secret (an
/// empty one keeps the stored secret); the selected account's apps are then loaded again.
template <typename Store, typename Edit>
QCoro::Task<bool> accountActionUpdate(AccountActionContext context, QUuid id, QString secret, Edit edit)
{
    StoresFeature &model = context.model;
    if (!secret.isEmpty()) {
        const bool stored = co_await Store::keyring.write(id, secret, context.backend, context.cache);
        if (!context.alive || !stored)
            co_return false;
    }
    // The account may have gone while the keyring answered.
    QList<typename Store::Account> accounts = (model.state()->*Store::accounts)();
    const qsizetype current = accountActionIndex(accounts, id);
    if (current < 0)
        co_return false;
    edit(accounts[current]);
    (model.state()->*Store::setAccounts)(accounts);
    (model.*Store::persist)();
    if ((model.state()->*Store::selectedID)() == id) {
        (model.*Store::resetApps)();
        model.refreshStoreLater(Store::refresh);
    }
    co_return true;
}

/// Deletes account `id`'s secret and only then unlists the account; when it was the selected
/// one, the first account left is selected and loaded. A key the keyring keeps leaves the
/// account listed, so it can still be removed once the keyring lets it, and the card says so.
template <typename Store>
QCoro::Task<void> accountActionRemove(StoresFeature *model, LivenessToken alive, SecretBackend &backend, SecretCache &cache,
                                      QUuid id)
{
    const bool deleted = co_await Store::keyring.remove(id, backend, cache);
    if (!alive)
        co_return;
    const QString store = Store::code.toString();
    if (!deleted) {
        model->state()->setStoreAccountRemovalProblem(
            store + u":The key couldn\u2019t be removed from your keyring, so the account stays listed. "
                    "Unlock the keyring (or start it) and remove the account again."_s);
        co_return;
    }
    if (model->state()->storeAccountRemovalProblem().startsWith(store + u':'))
        model->state()->setStoreAccountRemovalProblem(QString());
    (model->state()->*Store::setAccounts)(accountActionWithout((model->state()->*Store::accounts)(), id));
    if ((model->state()->*Store::selectedID)() == id) {
        const QList<typename Store::Account> &accounts = (model->state()->*Store::accounts)();
        (model->state()->*Store::setSelectedID)(accounts.isEmpty() ? std::nullopt : std::optional(accounts.constFirst().id));
        (model->*Store::resetApps)();
        if ((model->state()->*Store::selectedID)())
            model->refreshStoreLater(Store::refresh);
    }
    (model->*Store::persist)();
}

/// Tracks `text`, trimmed, under the selected account and loads it; empty or tracked
/// already: nothing.
template <typename Store>
void accountActionTrack(StoresFeature &model, const QString &text)
{
    const QString tracked = text.trimmed();
    const std::optional<typename Store::Account> account = (model.*Store::selectedAccount)();
    if (tracked.isEmpty() || !account || ((*account).*Store::tracked).contains(tracked))
        return;
    QList<typename Store::Account> accounts = (model.state()->*Store::accounts)();
    (accounts[accountActionIndex(accounts, account->id)].*Store::tracked).append(tracked);
    (model.state()->*Store::setAccounts)(accounts);
    (model.*Store::persist)();
    model.refreshStoreLater(Store::refresh);
}

/// Stops tracking `text` under the selected account; the app shown goes with it.
template <typename Store>
void accountActionUntrack(StoresFeature &model, const QString &text)
{
    const std::optional<typename Store::Account> account = (model.*Store::selectedAccount)();
    if (!account)
        return;
    QList<typename Store::Account> accounts = (model.state()->*Store::accounts)();
    (accounts[accountActionIndex(accounts, account->id)].*Store::tracked).removeAll(text);
    (model.state()->*Store::setAccounts)(accounts);
    if ((model.state()->*Store::selectedAppID)() == text)
        (model.*Store::resetApps)();
    (model.*Store::persist)();
}

} // namespace

// ---- App Store Connect -------------------------------------------------------------------

QCoro::Task<std::optional<QUuid>> StoresFeature::addASCAccount(QString name, QString issuerID, QString keyID,
                                                          QString privateKeyPEM)
{
    const ASCAccount account =
        ASCAccount::make(accountActionName(name, u"Team ", m_state->ascAccounts().size()), issuerID, keyID);
    const QString key = privateKeyPEM.trimmed();
    const auto sameKey = [&](const ASCAccount &listed) {
        return listed.issuerID == account.issuerID && listed.keyID == account.keyID;
    };
    if (!account.isValid() || key.isEmpty() || std::any_of(m_state->ascAccounts().cbegin(), m_state->ascAccounts().cend(), sameKey))
        co_return std::nullopt;
    const AccountActionContext context{*this, m_context.secrets, m_context.secretCache, m_liveness.token()};
    co_return co_await accountActionAdd<ASCAccountActions>(context, account, key);
}

QCoro::Task<bool> StoresFeature::updateASCAccount(QUuid id, QString name, QString issuerID, QString keyID, QString privateKeyPEM)
{
    const qsizetype index = accountActionIndex(m_state->ascAccounts(), id);
    if (index < 0)
        co_return false;
    const QString keptName = name.isEmpty() ? m_state->ascAccounts().at(index).name : name;
    const ASCAccount edited = ASCAccount::make(keptName, issuerID, keyID, id);
    if (!edited.isValid())
        co_return false;
    const AccountActionContext context{*this, m_context.secrets, m_context.secretCache, m_liveness.token()};
    const auto edit = [edited](ASCAccount &account) { account = edited; };
    co_return co_await accountActionUpdate<ASCAccountActions>(context, id, privateKeyPEM.trimmed(), edit);
}

void StoresFeature::removeASCAccount(const QUuid &id)
{
    Async::detach(accountActionRemove<ASCAccountActions>(this, m_liveness.token(), m_context.secrets,
                                                          m_context.secretCache, id));
}

// ---- Google Play -------------------------------------------------------------------------

QCoro::Task<std::optional<QUuid>> StoresFeature::addGPAccount(QString name, QString serviceAccountJSON)
{
    const QString key = serviceAccountJSON.trimmed();
    if (!accountActionReadsKey(key))
        co_return std::nullopt;
    const GooglePlayAccount account = GooglePlayAccount::make(accountActionName(name, u"Team ", m_state->gpAccounts().size()));
    const AccountActionContext context{*this, m_context.secrets, m_context.secretCache, m_liveness.token()};
    co_return co_await accountActionAdd<GPAccountActions>(context, account, key);
}

QCoro::Task<bool> StoresFeature::updateGPAccount(QUuid id, QString name, QString serviceAccountJSON)
{
    if (accountActionIndex(m_state->gpAccounts(), id) < 0)
        co_return false;
    const QString key = serviceAccountJSON.trimmed();
    if (!key.isEmpty() && !accountActionReadsKey(key))
        co_return false;
    const AccountActionContext context{*this, m_context.secrets, m_context.secretCache, m_liveness.token()};
    const auto edit = [name](GooglePlayAccount &account) {
        if (!name.isEmpty())
            account.name = name;
    };
    co_return co_await accountActionUpdate<GPAccountActions>(context, id, key, edit);
}

void StoresFeature::removeGPAccount(const QUuid &id)
{
    Async::detach(accountActionRemove<GPAccountActions>(this, m_liveness.token(), m_context.secrets,
                                                          m_context.secretCache, id));
}

void StoresFeature::addGPPackage(const QString &text)
{
    accountActionTrack<GPAccountActions>(*this, text);
}

void StoresFeature::removeGPPackage(const QString &text)
{
    accountActionUntrack<GPAccountActions>(*this, text);
}

// ---- AppGallery --------------------------------------------------------------------------

QCoro::Task<std::optional<QUuid>> StoresFeature::addHWAccount(QString name, QString clientID, QString clientSecret)
{
    const HuaweiAccount account =
        HuaweiAccount::make(accountActionName(name, u"Team ", m_state->hwAccounts().size()), clientID);
    const QString secret = clientSecret.trimmed();
    const auto sameClient = [&](const HuaweiAccount &listed) { return listed.clientID == account.clientID; };
    if (!account.isValid() || secret.isEmpty() || std::any_of(m_state->hwAccounts().cbegin(), m_state->hwAccounts().cend(), sameClient))
        co_return std::nullopt;
    const AccountActionContext context{*this, m_context.secrets, m_context.secretCache, m_liveness.token()};
    co_return co_await accountActionAdd<HWAccountActions>(context, account, secret);
}

QCoro::Task<bool> StoresFeature::updateHWAccount(QUuid id, QString name, QString clientID, QString clientSecret)
{
    const QString client = clientID.trimmed();
    if (accountActionIndex(m_state->hwAccounts(), id) < 0 || client.isEmpty())
        co_return false;
    const AccountActionContext context{*this, m_context.secrets, m_context.secretCache, m_liveness.token()};
    const auto edit = [name, client](HuaweiAccount &account) {
        account.clientID = client;
        if (!name.isEmpty())
            account.name = name;
    };
    co_return co_await accountActionUpdate<HWAccountActions>(context, id, clientSecret.trimmed(), edit);
}

void StoresFeature::removeHWAccount(const QUuid &id)
{
    Async::detach(accountActionRemove<HWAccountActions>(this, m_liveness.token(), m_context.secrets,
                                                          m_context.secretCache, id));
}

void StoresFeature::addHWAppID(const QString &text)
{
    accountActionTrack<HWAccountActions>(*this, text);
}

void StoresFeature::removeHWAppID(const QString &text)
{
    accountActionUntrack<HWAccountActions>(*this, text);
}

// ---- Firebase ----------------------------------------------------------------------------

QCoro::Task<std::optional<QUuid>> StoresFeature::addFBAccount(QString name, QString projectID, QString serviceAccountJSON)
{
    const QString key = serviceAccountJSON.trimmed();
    const FirebaseAccount account =
        FirebaseAccount::make(accountActionName(name, u"Project ", m_state->fbAccounts().size()), projectID);
    const auto sameProject = [&](const FirebaseAccount &listed) { return listed.projectID == account.projectID; };
    if (!account.isValid() || !accountActionReadsKey(key)
        || std::any_of(m_state->fbAccounts().cbegin(), m_state->fbAccounts().cend(), sameProject))
        co_return std::nullopt;
    const AccountActionContext context{*this, m_context.secrets, m_context.secretCache, m_liveness.token()};
    co_return co_await accountActionAdd<FBAccountActions>(context, account, key);
}

QCoro::Task<bool> StoresFeature::updateFBAccount(QUuid id, QString name, QString projectID, QString serviceAccountJSON)
{
    const QString project = projectID.trimmed();
    if (accountActionIndex(m_state->fbAccounts(), id) < 0 || project.isEmpty())
        co_return false;
    const QString key = serviceAccountJSON.trimmed();
    if (!key.isEmpty() && !accountActionReadsKey(key))
        co_return false;
    const AccountActionContext context{*this, m_context.secrets, m_context.secretCache, m_liveness.token()};
    const auto edit = [name, project](FirebaseAccount &account) {
        account.projectID = project;
        if (!name.isEmpty())
            account.name = name;
    };
    co_return co_await accountActionUpdate<FBAccountActions>(context, id, key, edit);
}

void StoresFeature::removeFBAccount(const QUuid &id)
{
    Async::detach(accountActionRemove<FBAccountActions>(this, m_liveness.token(), m_context.secrets,
                                                          m_context.secretCache, id));
}

// ---- The account cards' calls ------------------------------------------------------------

namespace {

QCoro::Task<void> accountActionSubmit(StoresFeature *model, LivenessToken alive, QString store, QCoro::Task<bool> work)
{
    const bool accepted = co_await std::move(work);
    if (!alive)
        co_return;
    // The key file served its account: it is not kept for the next form.
    if (accepted)
        model->forgetStoreKeyFile(store);
    model->state()->setStoreAccountSubmission(store + (accepted ? u":accepted"_s : u":refused"_s));
}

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

void StoresFeature::submitStoreAccount(const QString &store, const QString &editingID, const QString &name,
                                  const QString &first, const QString &second, const QString &typedSecret)
{
    const std::optional<QUuid> editing = accountActionUuid(editingID);
    // An empty secret field takes the key file read for this form, if any.
    const QString secret = typedSecret.trimmed().isEmpty() ? m_storeKeyFiles.value(store, typedSecret) : typedSecret;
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
    m_state->setStoreAccountSubmission(store + u":pending"_s);
    Async::detach(accountActionSubmit(this, m_liveness.token(), store, std::move(*work)));
}

void StoresFeature::selectStoreAccount(const QString &store, const QString &id)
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

void StoresFeature::removeStoreAccount(const QString &store, const QString &id)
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

void StoresFeature::addStoreTrackedID(const QString &store, const QString &text)
{
    if (store == u"gp"_s)
        addGPPackage(text);
    else if (store == u"hw"_s)
        addHWAppID(text);
}

void StoresFeature::removeStoreTrackedID(const QString &store, const QString &text)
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
    return {};
}

/// Why `text`, read from a file, is no key of `store`; empty when it is one.
QString accountKeyFileProblem(const QString &store, const QString &text)
{
    if (store == u"asc"_s) {
        if (!text.contains(u"PRIVATE KEY"_s))
            return u"That file isn't an App Store Connect private key (.p8)."_s;
        return {};
    }
    if (!accountActionReadsKey(text))
        return u"That file isn't a Google service-account key (JSON with client_email and private_key)."_s;
    return {};
}

} // namespace

void StoresFeature::chooseStoreKeyFile(const QString &store)
{
    const QString type = accountKeyFileType(store);
    if (type.isEmpty())
        return;
    Async::detach([](StoresFeature *model, QString store, QString type) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        // Made before the co_await: GCC 12 destroys a braced temporary inside one twice.
        const FilePanel panel{FilePanel::Kind::open, false, {type}, QString()};
        const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
        if (alive && chosen)
            co_await model->readStoreKeyFile(store, *chosen);
    }(this, store, type));
}

QCoro::Task<void> StoresFeature::readStoreKeyFile(QString store, QUrl file)
{
    if (accountKeyFileType(store).isEmpty())
        co_return;
    const LivenessToken alive = m_liveness.token();
    // Read on a worker thread, once: a regular file of at most the limit, else nothing.
    const std::optional<QByteArray> bytes =
        file.isLocalFile() ? co_await ArtworkFile::read(file.toLocalFile(), accountKeyFileLimit) : std::nullopt;
    if (!alive)
        co_return;
    QString problem;
    QString key;
    if (!bytes) {
        problem = u"That file couldn't be read. Choose the key file you downloaded."_s;
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        key = QString(utf8.decode(*bytes)).trimmed();
        problem = utf8.hasError() ? u"That file isn't a text key file."_s : accountKeyFileProblem(store, key);
    }
    if (!problem.isEmpty()) {
        // A key chosen before stays in use; only the new file is refused.
        m_state->setStoreKeyFileProblem(store + u':' + problem);
        co_return;
    }
    // One file at a time, as the cards name one: an earlier store's file is not kept unseen.
    m_storeKeyFiles.clear();
    m_storeKeyFiles.insert(store, key);
    m_state->setStoreKeyFile(store + u':' + QFileInfo(file.toLocalFile()).fileName());
    m_state->setStoreKeyFileProblem(QString());
}

void StoresFeature::forgetStoreKeyFile(const QString &store)
{
    m_storeKeyFiles.remove(store);
    if (m_state->storeKeyFile().startsWith(store + u':'))
        m_state->setStoreKeyFile(QString());
    if (m_state->storeKeyFileProblem().startsWith(store + u':'))
        m_state->setStoreKeyFileProblem(QString());
}
