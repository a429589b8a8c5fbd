/*
 * Turns a slot and an optional identifier into a store item and a cache key, then runs reads,
 * writes and removals against both. Reads go to SecretCache::read(); writes and removals meet in
 * storeSecret(), which asks the store first and touches the cache only after it agreed. The bool
 * forms reduce its status through succeeded().
 */
#include "SecretSlot.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView itemPrefix = u"secret-";

// Free coroutines take everything by value: a call outlives the caller's slot and texts.
QCoro::Task<SecretStatus> storeSecret(SecretItem item, QString cacheKey, QString text, bool removes,
                                      SecretBackend *backend, SecretCache *cache)
{
    if (removes) {
        const SecretStatus status = co_await backend->remove(std::move(item));
        // A missing item is what a removal wants, so notFound goes on to mark the entry absent and
        // is reported as success.
        if (status != SecretStatus::success && status != SecretStatus::notFound)
            co_return status;
        cache->set(cacheKey, std::nullopt);
        co_return SecretStatus::success;
    }
    const SecretStatus status = co_await backend->write(std::move(item), text.toUtf8());
    if (status == SecretStatus::success)
        cache->set(cacheKey, std::move(text));
    co_return status;
}

QCoro::Task<bool> succeeded(QCoro::Task<SecretStatus> status)
{
    co_return co_await std::move(status) == SecretStatus::success;
}

} // namespace

SecretItem SecretSlot::item(QUuid identifier) const
{
    if (!account.isEmpty())
        return {service.toString(), account.toString()};
    // A slot without an account needs a real identifier: with the null one, its callers would
    // share the item of the all-zero identifier.
    Q_ASSERT(!identifier.isNull());
    // QUuid writes lower-case digits, so an identifier starting 3c5d7e9f becomes
    // "secret-3C5D7E9F…", the form the fixed accounts use too.
    return {service.toString(), itemPrefix.toString() + identifier.toString(QUuid::WithoutBraces).toUpper()};
}

QString SecretSlot::cacheKey(QUuid identifier) const
{
    const QString itemAccount = item(identifier).account;
    // "secret-AB12" skips 7 characters and is cached under "service|AB12"; "gemini" skips none and
    // keeps its whole name.
    const qsizetype prefix = itemAccount.startsWith(itemPrefix) ? itemPrefix.size() : 0;
    return SecretCache::key(service, QStringView(itemAccount).sliced(prefix));
}

CachedSecret SecretSlot::cached(const SecretCache &cache, QUuid identifier) const
{
    return cache.cached(cacheKey(identifier));
}

bool SecretSlot::isCached(const SecretCache &cache, QUuid identifier) const
{
    return cached(cache, identifier).state == CachedSecret::State::value;
}

QCoro::Task<std::optional<QString>> SecretSlot::read(SecretBackend &backend, SecretCache &cache) const
{
    return read(QUuid(), backend, cache);
}

QCoro::Task<std::optional<QString>> SecretSlot::read(QUuid identifier, SecretBackend &backend, SecretCache &cache) const
{
    return cache.read(cacheKey(identifier), item(identifier), backend);
}

QCoro::Task<bool> SecretSlot::write(QString text, SecretBackend &backend, SecretCache &cache) const
{
    return write(QUuid(), std::move(text), backend, cache);
}

QCoro::Task<bool> SecretSlot::write(QUuid identifier, QString text, SecretBackend &backend, SecretCache &cache) const
{
    return succeeded(store(identifier, std::move(text), backend, cache));
}

QCoro::Task<SecretStatus> SecretSlot::store(QUuid identifier, QString text, SecretBackend &backend,
                                            SecretCache &cache) const
{
    // Decided before the text is moved away below. An empty text in a slot that stores empties
    // goes on as an ordinary write.
    const bool removes = text.isEmpty() && emptyText == EmptyText::deletes;
    return storeSecret(item(identifier), cacheKey(identifier), std::move(text), removes, &backend, &cache);
}

QCoro::Task<bool> SecretSlot::remove(SecretBackend &backend, SecretCache &cache) const
{
    return remove(QUuid(), backend, cache);
}

QCoro::Task<bool> SecretSlot::remove(QUuid identifier, SecretBackend &backend, SecretCache &cache) const
{
    // Passes the removal flag directly, so `emptyText` has no say and a slot that stores empties
    // loses its item as well.
    return succeeded(storeSecret(item(identifier), cacheKey(identifier), QString(), true, &backend, &cache));
}
