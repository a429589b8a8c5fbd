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
