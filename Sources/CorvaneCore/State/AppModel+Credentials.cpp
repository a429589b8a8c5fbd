// The background load of every stored credential, so start-up never waits for the keyring,
// and the hand-over of what it found.
#include "AppModel.h"

#include "AppModelFactory.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"

#include "CorvaneServices/Secrets/CloudflareKeychain.h"
#include "CorvaneServices/Secrets/DeliveryTokenStore.h"
#include "CorvaneServices/Secrets/GAKeychain.h"
#include "CorvaneServices/Secrets/IntegrationSecretKeychain.h"
#include "CorvaneServices/Secrets/MetaAdsKeychain.h"
#include "CorvaneServices/Secrets/PolarKeychain.h"
#include "CorvaneServices/Secrets/TuyaKeychain.h"


#include <memory>

using namespace Qt::StringLiterals;

namespace {

/// Reads every credential once, in a fixed order, only to fill the cache: what is found stays
/// there and nowhere else. Arguments by value, as the call outlives the caller's frame.
QCoro::Task<void> readAllCredentials(StoresFeature *stores, SecretBackend *backend, SecretCache *cache)
{
    for (const QStringView account : {DeliveryTokenStore::gitHub, DeliveryTokenStore::gitLab,
                                      DeliveryTokenStore::jiraEmail, DeliveryTokenStore::jiraToken,
                                      DeliveryTokenStore::clickUp})
        co_await DeliveryTokenStore::read(account, *backend, *cache);
    co_await stores->readStoredSecrets();
    co_await GAKeychain::read(*backend, *cache);
    co_await PolarKeychain::read(*backend, *cache);
    co_await CloudflareKeychain::read(*backend, *cache);
    co_await TuyaKeychain::read(*backend, *cache);
    co_await MetaAdsKeychain::read(*backend, *cache);
}

/// What the cache holds under `key`: the text, or none when it is absent or was never read
/// (an unreadable credential counts as absent).
std::optional<QString> cachedSecret(const SecretCache &cache, const QString &key)
{
    const CachedSecret known = cache.cached(key);
    if (known.state != CachedSecret::State::value)
        return std::nullopt;
    return known.value;
}

/// Whether the cache holds the credential of `identifier` in `service`.
bool isCached(AppModelFactory &factory, QStringView service, QUuid identifier)
{
    const IntegrationSecretKeychain keychain(service.toString(), factory.secretBackend(), factory.secretCache());
    return cachedSecret(factory.secretCache(), keychain.cacheKey(identifier)).has_value();
}

} // namespace

void AppModel::loadSecretsInBackground()
{
    trace("loadSecretsInBackground"_L1);
    const bool loadClips = m_moduleCatalogue->isModuleVisible(ModuleID::clipboardHistory);
    m_secretsLoad = TaskHandle::start([this, loadClips](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        // Creation finishes before the first read.
        co_await NextTurn();
        if (!alive || token.isCancelled())
            co_return;
        co_await readAllCredentials(m_stores, &m_factory->secretBackend(), &m_factory->secretCache());
        if (!alive || token.isCancelled())
            co_return;
        std::optional<QList<ClipboardClip>> clips;
        if (loadClips) {
            QList<ClipboardClip> loaded = co_await m_clipboard->readStoredHistory();
            if (!alive || token.isCancelled())
                co_return;
            clips = std::move(loaded);
        }
        applyLoadedSecrets(clips);
        m_secretsReady.set();
    });
}

void AppModel::applyLoadedSecrets(const std::optional<QList<ClipboardClip>> &clips)
{
    trace("applyLoadedSecrets"_L1);
    m_secretsLoaded = true;
    AppModelFactory &factory = *m_factory;
    const SecretCache &cache = factory.secretCache();

    // Served from the cache the load has just filled.
    m_delivery->applyStoredCredentials();
    m_clickUp->applyStoredToken(
        cachedSecret(cache, DeliveryTokenStore::cacheKey(DeliveryTokenStore::clickUp)).value_or(QString()));

    m_cloudflare->applyStoredToken(isCached(factory, CloudflareKeychain::service, CloudflareKeychain::identifier));
    const bool tuyaStored = isCached(factory, TuyaKeychain::service, TuyaKeychain::clientKey)
        && isCached(factory, TuyaKeychain::service, TuyaKeychain::secretKey);
    m_smartHome->applyStoredCredentials(tuyaStored);
    m_revenue->applyStoredTokens(isCached(factory, PolarKeychain::service, PolarKeychain::identifier),
                                 isCached(factory, MetaAdsKeychain::service, MetaAdsKeychain::identifier));

    if (clips)
        m_clipboard->applyStoredHistory(*clips);

    refreshAll();
    m_delivery->refreshDelivery();
}

void AppModel::forgetCredentialChecks()
{
    trace("forgetCredentialChecks"_L1);
    m_delivery->forgetDeliveryChecks();
    m_clickUp->forgetClickUpCheck();
}

QCoro::Task<void> AppModel::awaitSecrets()
{
    co_await m_secretsReady.wait();
}
