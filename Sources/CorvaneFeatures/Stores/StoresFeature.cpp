// The stores feature: its making, the settings and secrets it reads at start, and the calls of
// the store modules' editor sections, each of which starts its work and returns at once.
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

using namespace Qt::StringLiterals;

namespace {

/// A store family's account list and its selection: a stored UUID wins, whether or not an
/// account has it; otherwise the first account, or none.
template <typename Account>
std::pair<QList<Account>, std::optional<QUuid>> accountsAndSelection(const SettingsReader &read,
                                                                    const DataSetting<QList<Account>> &list,
                                                                    const TextSetting &selection)
{
    QList<Account> accounts = read.value(list).value_or(QList<Account>());
    std::optional<QUuid> selected = read.identifier(selection);
    if (!selected && !accounts.isEmpty())
        selected = accounts.constFirst().id;
    return {std::move(accounts), selected};
}

template <typename Account>
QList<QUuid> identifiers(const QList<Account> &accounts)
{
    QList<QUuid> ids;
    ids.reserve(accounts.size());
    for (const Account &account : accounts)
        ids.append(account.id);
    return ids;
}

/// The secrets of the listed accounts read into the cache, one store after another. Arguments
/// by value, as the call outlives the caller's frame.
QCoro::Task<void> readSecrets(QList<QUuid> ids, SecretSlot slot, SecretBackend *backend, SecretCache *cache)
{
    for (const QUuid &id : std::as_const(ids))
        co_await slot.read(id, *backend, *cache);
}

} // namespace

StoresFeature::StoresFeature(FeatureContext context, StoresServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new StoresState(this))
{
}

StoresFeature::~StoresFeature() = default;

void StoresFeature::load(const SettingsReader &read)
{
    auto [asc, ascSelected] = accountsAndSelection(read, SettingKeys::ascAccounts, SettingKeys::ascSelectedAccount);
    m_state->setAscAccounts(asc);
    m_state->setSelectedASCAccountID(ascSelected);
    m_state->setSelectedASCAppID(read.optionalText(SettingKeys::ascSelectedApp));
    auto [gp, gpSelected] = accountsAndSelection(read, SettingKeys::gpAccounts, SettingKeys::gpSelectedAccount);
    m_state->setGpAccounts(gp);
    m_state->setSelectedGPAccountID(gpSelected);
    m_state->setSelectedGPAppID(read.optionalText(SettingKeys::gpSelectedApp));
    auto [hw, hwSelected] = accountsAndSelection(read, SettingKeys::hwAccounts, SettingKeys::hwSelectedAccount);
    m_state->setHwAccounts(hw);
    m_state->setSelectedHWAccountID(hwSelected);
    m_state->setSelectedHWAppID(read.optionalText(SettingKeys::hwSelectedApp));
    auto [fb, fbSelected] = accountsAndSelection(read, SettingKeys::fbAccounts, SettingKeys::fbSelectedAccount);
    m_state->setFbAccounts(fb);
    m_state->setSelectedFBAccountID(fbSelected);
    m_state->setSelectedFBAppID(read.optionalText(SettingKeys::fbSelectedApp));

    StoreOpsState operations = m_state->storeOps();
    operations.accessASCAccountID = read.identifier(SettingKeys::accessASCAccount);
    operations.accessGPAccountID = read.identifier(SettingKeys::accessGPAccount);
    operations.playDeveloperID = read.value(SettingKeys::playDeveloperID);
    m_state->setStoreOps(operations);

    m_state->setAscAccountSummaries(loadSummaries(m_context.settings, SettingKeys::ascAccountSummaries));
    m_state->setGpAccountSummaries(loadSummaries(m_context.settings, SettingKeys::gpAccountSummaries));
    m_state->setHwAccountSummaries(loadSummaries(m_context.settings, SettingKeys::hwAccountSummaries));
    m_state->setFbAccountSummaries(loadSummaries(m_context.settings, SettingKeys::fbAccountSummaries));
}

QCoro::Task<void> StoresFeature::readStoredSecrets()
{
    SecretBackend *backend = &m_context.secrets;
    SecretCache *cache = &m_context.secretCache;
    // The lists as they stand at the call, taken before the first read waits.
    const QList<QUuid> gp = identifiers(m_state->gpAccounts());
    const QList<QUuid> hw = identifiers(m_state->hwAccounts());
    const QList<QUuid> fb = identifiers(m_state->fbAccounts());
    co_await readSecrets(identifiers(m_state->ascAccounts()), SecretSlots::appStoreConnect, backend, cache);
    co_await readSecrets(gp, SecretSlots::googlePlay, backend, cache);
    co_await readSecrets(hw, SecretSlots::appGallery, backend, cache);
    co_await readSecrets(fb, SecretSlots::firebase, backend, cache);
}

void StoresFeature::refreshReleaseControlNow()
{
    Async::detach(refreshReleaseControl());
}

void StoresFeature::refreshStoreVitalsNow()
{
    Async::detach(refreshStoreVitals());
}

void StoresFeature::changeShownRelease(const QString &shown, const QString &change, double fraction)
{
    Async::detach(applyShownReleaseChange(shown, change, fraction));
}

void StoresFeature::selectStoreApp(const QString &store, const QString &id)
{
    if (store == u"asc"_s)
        selectASCApp(id);
    else if (store == u"gp"_s)
        selectGPApp(id);
    else if (store == u"hw"_s)
        selectHWApp(id);
    else if (store == u"fb"_s)
        selectFBApp(id);
}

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
    if (const auto refresh = refreshes.value(module))
        refreshStoreLater(refresh);
}

void StoresFeature::chooseAccessAccount(const QString &store, const QString &id)
{
    const QUuid account(id);
    const std::optional<QUuid> chosen = account.isNull() ? std::nullopt : std::optional(account);
    if (store == u"asc"_s)
        setAccessASCAccount(chosen);
    else if (store == u"gp"_s)
        setAccessGPAccount(chosen);
}
