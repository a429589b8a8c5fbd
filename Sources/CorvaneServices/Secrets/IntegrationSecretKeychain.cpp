#include "IntegrationSecretKeychain.h"

using namespace Qt::StringLiterals;

namespace {

QString identifierText(QUuid identifier)
{
    return identifier.toString(QUuid::WithoutBraces).toUpper();
}

// Free coroutines take everything by value, so a call outlives a temporary keychain value.
QCoro::Task<bool> writeSecret(SecretItem item, QString cacheKey, QString text, SecretBackend *backend,
                              SecretCache *cache)
{
    if (text.isEmpty()) {
        const SecretStatus status = co_await backend->remove(std::move(item));
        if (status != SecretStatus::success && status != SecretStatus::notFound)
            co_return false;
        cache->set(cacheKey, std::nullopt);
        co_return true;
    }
    const SecretStatus status = co_await backend->write(std::move(item), text.toUtf8());
    if (status != SecretStatus::success)
        co_return false;
    cache->set(cacheKey, std::move(text));
    co_return true;
}

} // namespace

IntegrationSecretKeychain::IntegrationSecretKeychain(QString service, SecretBackend &backend, SecretCache &cache)
    : m_service(std::move(service))
    , m_backend(&backend)
    , m_cache(&cache)
{
}

QString IntegrationSecretKeychain::service() const
{
    return m_service;
}

QCoro::Task<std::optional<QString>> IntegrationSecretKeychain::read(QUuid identifier) const
{
    return m_cache->read(cacheKey(identifier), item(identifier), *m_backend);
}

QCoro::Task<bool> IntegrationSecretKeychain::write(QUuid identifier, QString text) const
{
    return writeSecret(item(identifier), cacheKey(identifier), std::move(text), m_backend, m_cache);
}

QCoro::Task<bool> IntegrationSecretKeychain::remove(QUuid identifier) const
{
    return write(identifier, QString());
}

SecretItem IntegrationSecretKeychain::item(QUuid identifier) const
{
    return {m_service, u"secret-"_s + identifierText(identifier)};
}

QString IntegrationSecretKeychain::cacheKey(QUuid identifier) const
{
    return SecretCache::key(m_service, identifierText(identifier));
}

bool IntegrationSecretKeychain::isCached(QUuid identifier) const
{
    return m_cache->cached(cacheKey(identifier)).state == CachedSecret::State::value;
}
