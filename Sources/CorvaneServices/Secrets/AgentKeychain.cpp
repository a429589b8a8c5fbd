#include "AgentKeychain.h"

using namespace Qt::StringLiterals;

namespace AgentKeychain {

namespace {

QCoro::Task<std::optional<QString>> store(QString value, SecretItem item, QString key, QString label,
                                          SecretBackend *backend, SecretCache *cache)
{
    const SecretStatus status = value.isEmpty() ? co_await backend->remove(item)
                                                : co_await backend->write(item, value.toUtf8());
    const bool stored = status == SecretStatus::success || (value.isEmpty() && status == SecretStatus::notFound);
    if (!stored)
        co_return u"Could not update the %1 in system keyring (%2)."_s.arg(label).arg(int(status));
    cache->set(key, value.isEmpty() ? std::nullopt : std::optional<QString>(value));
    co_return std::nullopt;
}

} // namespace

SecretItem item(Account account)
{
    return {service.toString(), account.name.toString()};
}

QString cacheKey(Account account)
{
    return SecretCache::key(service, account.name);
}

QCoro::Task<std::optional<QString>> read(Account account, SecretBackend &backend, SecretCache &cache)
{
    return cache.read(cacheKey(account), item(account), backend);
}

QCoro::Task<std::optional<QString>> write(QString value, Account account, SecretBackend &backend, SecretCache &cache)
{
    return store(value.trimmed(), item(account), cacheKey(account), account.label.toString(), &backend, &cache);
}

} // namespace AgentKeychain
