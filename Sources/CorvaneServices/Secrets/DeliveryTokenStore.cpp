#include "DeliveryTokenStore.h"

SecretItem DeliveryTokenStore::item(QStringView account)
{
    return {service.toString(), account.toString()};
}

QString DeliveryTokenStore::cacheKey(QStringView account)
{
    return SecretCache::key(service, account);
}

QCoro::Task<std::optional<QString>> DeliveryTokenStore::read(QStringView account, SecretBackend &backend, SecretCache &cache)
{
    // Not a coroutine: the account text is copied into the cache's call before this returns.
    return cache.read(cacheKey(account), item(account), backend);
}

namespace {

// Free coroutines take everything by value, so a call outlives the caller's account text.
QCoro::Task<bool> storeSecret(SecretItem item, QString cacheKey, QString value, SecretBackend *backend,
                              SecretCache *cache)
{
    const SecretStatus status = co_await backend->write(std::move(item), value.toUtf8());
    if (status != SecretStatus::success)
        co_return false;
    cache->set(cacheKey, std::move(value));
    co_return true;
}

QCoro::Task<bool> removeSecret(SecretItem item, QString cacheKey, SecretBackend *backend, SecretCache *cache)
{
    const SecretStatus status = co_await backend->remove(std::move(item));
    if (status != SecretStatus::success && status != SecretStatus::notFound)
        co_return false;
    cache->set(cacheKey, std::nullopt);
    co_return true;
}

} // namespace

QCoro::Task<bool> DeliveryTokenStore::write(QStringView account, QString value, SecretBackend &backend,
                                            SecretCache &cache)
{
    return storeSecret(item(account), cacheKey(account), std::move(value), &backend, &cache);
}

QCoro::Task<bool> DeliveryTokenStore::remove(QStringView account, SecretBackend &backend, SecretCache &cache)
{
    return removeSecret(item(account), cacheKey(account), &backend, &cache);
}
