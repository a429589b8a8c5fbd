// The stores feature: its parts, the settings and secrets it reads at start, and the calls of
// the account cards and the store editor sections, each of which goes to its store's part.
#include "CorvaneFeatures/Stores/StoresFeature.h"

#include "CorvaneFeatures/Stores/StoreAccountFlows.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvaneServices/Media/ArtworkFile.h"
#include "CorvaneServices/Stores/GoogleServiceAccountAuth.h"
#include "CorvaneServices/Tools/FilePanel.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringDecoder>

using namespace Qt::StringLiterals;
namespace Flows = StoreAccountFlows;

namespace {

// Text that QUuid can't read becomes the null UUID, so none covers both. submitStoreAccount() then
// adds an account, while selecting and removing do nothing.
std::optional<QUuid> storesUuid(const QString &text)
{
    const QUuid id(text);
    if (id.isNull())
        return std::nullopt;
    return id;
}

/// The largest key file read; the keys are a few kilobytes.
constexpr qint64 storesKeyFileLimit = 64 * 1024;

/// The open panel's file type for a store's key file; empty for a store that has none.
QString storesKeyFileType(const QString &store)
{
    if (store == u"asc"_s)
        return u"application/pkcs8"_s;
    if (store == u"gp"_s || store == u"fb"_s)
        return u"application/json"_s;
    return {};
}

/// Why `text`, read from a file, is no key of `store`; empty when it is one.
QString storesKeyFileProblem(const QString &store, const QString &text)
{
    if (store == u"asc"_s) {
        if (!text.contains(u"PRIVATE KEY"_s))
            return u"That file isn't an App Store Connect private key (.p8)."_s;
        return {};
    }
    // Google Play and Firebase share this test, as both take a service-account key.
    if (!GoogleServiceAccountAuth::parse(text))
        return u"That file isn't a Google service-account key (JSON with client_email and private_key)."_s;
    return {};
}

// Awaits an add or update and reports its end as text in the state: for gp, the gp:pending set by
// submitStoreAccount() becomes gp:accepted or gp:refused. The arguments are taken by value because
// the coroutine can outlive the call that detached it, and the token is asked before feature is
// touched, as the feature may be gone by then.
QCoro::Task<void> storesSubmit(StoresFeature *feature, LivenessToken alive, QString store, QCoro::Task<bool> work)
{
    const bool accepted = co_await std::move(work);
    if (!alive)
        co_return;
    // The key file served its account: it is not kept for the next form.
    if (accepted)
        feature->forgetStoreKeyFile(store);
    feature->state()->setStoreAccountSubmission(store + (accepted ? u":accepted"_s : u":refused"_s));
}

// Brings the parts' different answers to one bool, so both arms of each choice in
// submitStoreAccount() have the same type: a bool passes through, and other results count as
// accepted when they hold a value. The task is moved in and so lives in this coroutine's frame
// while it is awaited.
template <typename T>
QCoro::Task<bool> storesAccepted(QCoro::Task<T> work)
{
    const T result = co_await std::move(work);
    if constexpr (std::is_same_v<T, bool>)
        co_return result;
    else
        co_return result.has_value();
}

} // namespace

// Members are initialised in the order the class declares them, so context, services and state
// have to be declared ahead of the four store parts, and those ahead of m_parts, which gathers
// them for m_operations and m_access. The parts all work on the one StoresState.
StoresFeature::StoresFeature(FeatureContext context, StoresServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new StoresState(this))
    , m_appStore({m_context, m_services, *m_state}, this)
    , m_googlePlay({m_context, m_services, *m_state}, this)
    , m_appGallery({m_context, m_services, *m_state}, this)
    , m_firebase({m_context, m_services, *m_state}, this)
    , m_parts{m_appStore, m_googlePlay, m_appGallery, m_firebase, *m_state}
    , m_operations({m_context, m_services, *m_state}, m_parts, this)
    , m_access({m_context, m_services, *m_state}, m_parts, this)
{
}

StoresFeature::~StoresFeature() = default;

// Fills the state from the settings: accounts, selected account and selected app per store, then
// the store-operation choices and the summaries. It has to run before readStoredSecrets(), which
// takes the account ids from this state.
void StoresFeature::load(const SettingsReader &read)
{
    auto [asc, ascSelected] = Flows::load(read, SettingKeys::ascAccounts, SettingKeys::ascSelectedAccount);
    m_state->setAscAccounts(asc);
    m_state->setSelectedASCAccountID(ascSelected);
    m_state->setSelectedASCAppID(read.optionalText(SettingKeys::ascSelectedApp));
    auto [gp, gpSelected] = Flows::load(read, SettingKeys::gpAccounts, SettingKeys::gpSelectedAccount);
    m_state->setGpAccounts(gp);
    m_state->setSelectedGPAccountID(gpSelected);
    m_state->setSelectedGPAppID(read.optionalText(SettingKeys::gpSelectedApp));
    auto [hw, hwSelected] = Flows::load(read, SettingKeys::hwAccounts, SettingKeys::hwSelectedAccount);
    m_state->setHwAccounts(hw);
    m_state->setSelectedHWAccountID(hwSelected);
    m_state->setSelectedHWAppID(read.optionalText(SettingKeys::hwSelectedApp));
    auto [fb, fbSelected] = Flows::load(read, SettingKeys::fbAccounts, SettingKeys::fbSelectedAccount);
    m_state->setFbAccounts(fb);
    m_state->setSelectedFBAccountID(fbSelected);
    m_state->setSelectedFBAppID(read.optionalText(SettingKeys::fbSelectedApp));

    // Edited as a copy and set back whole, so the other fields keep their values.
    StoreOpsState operations = m_state->storeOps();
    operations.accessASCAccountID = read.identifier(SettingKeys::accessASCAccount);
    operations.accessGPAccountID = read.identifier(SettingKeys::accessGPAccount);
    operations.playDeveloperID = read.value(SettingKeys::playDeveloperID);
    m_state->setStoreOps(operations);

    // Read from the settings the refreshes write to, so each account's last summary is there
    // before a refresh has run.
    m_state->setAscAccountSummaries(Flows::loadSummaries(m_context.settings, SettingKeys::ascAccountSummaries));
    m_state->setGpAccountSummaries(Flows::loadSummaries(m_context.settings, SettingKeys::gpAccountSummaries));
    m_state->setHwAccountSummaries(Flows::loadSummaries(m_context.settings, SettingKeys::hwAccountSummaries));
    m_state->setFbAccountSummaries(Flows::loadSummaries(m_context.settings, SettingKeys::fbAccountSummaries));
}

// Reads the secrets one store after another. After the first wait it uses only its locals and no
// member of the feature, so backend and cache have to stay valid until the last read ends.
QCoro::Task<void> StoresFeature::readStoredSecrets()
{
    SecretBackend *backend = &m_context.secrets;
    SecretCache *cache = &m_context.secretCache;
    // The lists as they stand at the call, taken before the first read waits.
    const QList<QUuid> asc = Flows::identifiers(m_state->ascAccounts());
    const QList<QUuid> gp = Flows::identifiers(m_state->gpAccounts());
    const QList<QUuid> hw = Flows::identifiers(m_state->hwAccounts());
    const QList<QUuid> fb = Flows::identifiers(m_state->fbAccounts());
    co_await Flows::readSecrets(SecretSlots::appStoreConnect, asc, backend, cache);
    co_await Flows::readSecrets(SecretSlots::googlePlay, gp, backend, cache);
    co_await Flows::readSecrets(SecretSlots::appGallery, hw, backend, cache);
    co_await Flows::readSecrets(SecretSlots::firebase, fb, backend, cache);
}

bool StoresFeature::hasAnyStoreTeam() const
{
    return m_parts.hasAnyTeam();
}

// Adds or updates depending on whether editingID is a UUID, and picks the part by store. App Store
// Connect takes both first and second, AppGallery and Firebase only first, Google Play neither. A
// secret of spaces alone counts as empty, and without a chosen file it is passed on as typed.
void StoresFeature::submitStoreAccount(const QString &store, const QString &editingID, const QString &name,
                                       const QString &first, const QString &second, const QString &typedSecret)
{
    const std::optional<QUuid> editing = storesUuid(editingID);
    // An empty secret field takes the key file read for this form, if any.
    const QString secret = typedSecret.trimmed().isEmpty() ? m_storeKeyFiles.value(store, typedSecret) : typedSecret;
    // Stays empty for an unknown store, which then leaves the submission state untouched.
    std::optional<QCoro::Task<bool>> work;
    if (store == u"asc"_s) {
        work = editing ? storesAccepted(m_appStore.updateAccount(*editing, name, first, second, secret))
                       : storesAccepted(m_appStore.addAccount(name, first, second, secret));
    } else if (store == u"gp"_s) {
        work = editing ? storesAccepted(m_googlePlay.updateAccount(*editing, name, secret))
                       : storesAccepted(m_googlePlay.addAccount(name, secret));
    } else if (store == u"hw"_s) {
        work = editing ? storesAccepted(m_appGallery.updateAccount(*editing, name, first, secret))
                       : storesAccepted(m_appGallery.addAccount(name, first, secret));
    } else if (store == u"fb"_s) {
        work = editing ? storesAccepted(m_firebase.updateAccount(*editing, name, first, secret))
                       : storesAccepted(m_firebase.addAccount(name, first, secret));
    }
    if (!work)
        return;
    // The work is already under way, as QCoro tasks start when called, but its outcome is reported
    // only by the coroutine detached below. Setting pending first keeps it from overwriting that
    // outcome.
    m_state->setStoreAccountSubmission(store + u":pending"_s);
    Async::detach(storesSubmit(this, m_liveness.token(), store, std::move(*work)));
}

void StoresFeature::selectStoreAccount(const QString &store, const QString &id)
{
    const std::optional<QUuid> account = storesUuid(id);
    if (!account)
        return;
    if (store == u"asc"_s)
        m_appStore.selectAccount(*account);
    else if (store == u"gp"_s)
        m_googlePlay.selectAccount(*account);
    else if (store == u"hw"_s)
        m_appGallery.selectAccount(*account);
    else if (store == u"fb"_s)
        m_firebase.selectAccount(*account);
}

void StoresFeature::removeStoreAccount(const QString &store, const QString &id)
{
    const std::optional<QUuid> account = storesUuid(id);
    if (!account)
        return;
    if (store == u"asc"_s)
        m_appStore.removeAccount(*account);
    else if (store == u"gp"_s)
        m_googlePlay.removeAccount(*account);
    else if (store == u"hw"_s)
        m_appGallery.removeAccount(*account);
    else if (store == u"fb"_s)
        m_firebase.removeAccount(*account);
}

// Only Google Play and AppGallery take typed ids; the refreshes of the other two fetch their app
// lists from the store, so asc and fb are ignored here.
void StoresFeature::addStoreTrackedID(const QString &store, const QString &text)
{
    if (store == u"gp"_s)
        m_googlePlay.addPackage(text);
    else if (store == u"hw"_s)
        m_appGallery.addAppID(text);
}

void StoresFeature::removeStoreTrackedID(const QString &store, const QString &text)
{
    if (store == u"gp"_s)
        m_googlePlay.removePackage(text);
    else if (store == u"hw"_s)
        m_appGallery.removeAppID(text);
}

// Shows the open panel and passes the chosen file to readStoreKeyFile(). AppGallery has no key
// file type, so hw returns without a panel.
void StoresFeature::chooseStoreKeyFile(const QString &store)
{
    const QString type = storesKeyFileType(store);
    if (type.isEmpty())
        return;
    // The lambda captures nothing and takes all it needs as parameters: these are kept in the
    // coroutine's frame, whereas captures would go with the lambda at the end of this statement,
    // while the panel is still open.
    Async::detach([](StoresFeature *feature, LivenessToken alive, QString store, QString type) -> QCoro::Task<void> {
        // Made before the co_await: GCC 12 destroys a braced temporary inside one twice.
        const FilePanel panel{FilePanel::Kind::open, false, {type}, QString()};
        const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
        if (alive && chosen)
            co_await feature->readStoreKeyFile(store, *chosen);
    }(this, m_liveness.token(), store, type));
}

// Checks a key file and keeps its text in m_storeKeyFiles for submitStoreAccount(). The arguments
// are copies, as the caller's own may be gone when the read returns. A refused file changes only
// the problem text; an accepted one replaces the key, names the file and clears the problem.
QCoro::Task<void> StoresFeature::readStoreKeyFile(QString store, QUrl file)
{
    if (storesKeyFileType(store).isEmpty())
        co_return;
    const LivenessToken alive = m_liveness.token();
    // Read on a worker thread, once: a regular file of at most the limit, else nothing.
    const std::optional<QByteArray> bytes =
        file.isLocalFile() ? co_await ArtworkFile::read(file.toLocalFile(), storesKeyFileLimit) : std::nullopt;
    if (!alive)
        co_return;
    QString problem;
    QString key;
    if (!bytes) {
        problem = u"That file couldn't be read. Choose the key file you downloaded."_s;
    } else {
        // Stateless makes a character cut off at the end of the file an error instead of holding
        // it back for a further call. The decoding happens when the result is turned into a
        // QString, so hasError() is asked after that.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        key = QString(utf8.decode(*bytes)).trimmed();
        problem = utf8.hasError() ? u"That file isn't a text key file."_s : storesKeyFileProblem(store, key);
    }
    if (!problem.isEmpty()) {
        // A key chosen before stays in use; only the new file is refused.
        m_state->setStoreKeyFileProblem(store + u':' + problem);
        co_return;
    }
    // One file at a time, as the cards name one: an earlier store's file is not kept unseen.
    m_storeKeyFiles.clear();
    m_storeKeyFiles.insert(store, key);
    // Store and file name share one text, such as gp:key.json, and forgetStoreKeyFile() relies on
    // the prefix.
    m_state->setStoreKeyFile(store + u':' + QFileInfo(file.toLocalFile()).fileName());
    m_state->setStoreKeyFileProblem(QString());
}

// Keys are held by store, but the state has one file name and one problem text for all stores, so
// each is cleared only when its prefix matches: forgetting gp leaves asc:key.p8 in place.
void StoresFeature::forgetStoreKeyFile(const QString &store)
{
    m_storeKeyFiles.remove(store);
    if (m_state->storeKeyFile().startsWith(store + u':'))
        m_state->setStoreKeyFile(QString());
    if (m_state->storeKeyFileProblem().startsWith(store + u':'))
        m_state->setStoreKeyFileProblem(QString());
}

void StoresFeature::selectStoreApp(const QString &store, const QString &id)
{
    if (store == u"asc"_s)
        m_appStore.selectApp(id);
    else if (store == u"gp"_s)
        m_googlePlay.selectApp(id);
    else if (store == u"hw"_s)
        m_appGallery.selectApp(id);
    else if (store == u"fb"_s)
        m_firebase.selectApp(id);
}

// Starts one card's refresh by module name, detached from the caller. The names match the modules
// in refreshes(), so a new card needs an entry in both.
void StoresFeature::refreshStoreModule(const QString &module)
{
    static const QHash<QString, QCoro::Task<void> (StoresFeature::*)()> refreshes{
        {u"appstore"_s, &StoresFeature::refreshAppStoreConnect},
        {u"googlePlay"_s, &StoresFeature::refreshGooglePlay},
        {u"huaweiAppGallery"_s, &StoresFeature::refreshHuaweiAppGallery},
        {u"firebaseDistribution"_s, &StoresFeature::refreshFirebaseDistribution},
        {u"storeReviews"_s, &StoresFeature::refreshStoreReviews},
        {u"releaseControl"_s, &StoresFeature::refreshReleaseControl},
        {u"storeVitals"_s, &StoresFeature::refreshStoreVitals},
        {u"storeAccess"_s, &StoresFeature::refreshStoreAccess},
    };
    // A name not in the table gives a null member pointer, so nothing is started.
    if (const auto refresh = refreshes.value(module))
        Async::detach(Flows::later(this, m_liveness.token(), refresh));
}

#include "moc_StoresFeature.cpp"
