/*
 * Answers secret reads from an in-memory map and asks the store only on a miss. read() looks
 * through cached() first, awaits the backend with the lock released, then records a decoded text
 * or a confirmed absence through set().
 */
#include "SecretCache.h"

#include "SecretText.h"

#include <QtCore/QMutexLocker>

SecretCache::SecretCache() = default;
SecretCache::~SecretCache() = default;

QString SecretCache::key(QStringView service, QStringView accountPart)
{
    QString key;
    // The 1 is the separator: a service of 3 characters and an account part of 5 reserve 9.
    key.reserve(service.size() + 1 + accountPart.size());
    return key.append(service).append(u'|').append(accountPart);
}

QCoro::Task<std::optional<QString>> SecretCache::read(QString cacheKey, SecretItem item, SecretBackend &backend)
{
    const CachedSecret known = cached(cacheKey);
    switch (known.state) {
    case CachedSecret::State::absent:
        co_return std::nullopt;
    case CachedSecret::State::value:
        co_return known.value;
    case CachedSecret::State::notCached:
        break;
    }

    // Taken before the await, while the cache surely exists; afterwards this local token must be
    // checked before any member is touched.
    const LivenessToken alive = m_liveness.token();
    const SecretLookup lookup = co_await backend.read(std::move(item));
    // The cache may have gone with its owner meanwhile: the answer is still given.
    if (lookup.status == SecretStatus::notFound) {
        if (alive)
            set(cacheKey, std::nullopt);
        co_return std::nullopt;
    }
    if (lookup.status != SecretStatus::success)
        co_return std::nullopt;
    std::optional<QString> text = SecretText::decode(lookup.data);
    if (text && alive)
        set(cacheKey, text);
    co_return text;
}

void SecretCache::set(const QString &cacheKey, std::optional<QString> value)
{
    const QMutexLocker locker(&m_lock);
    m_values.insert(cacheKey, std::move(value));
}

CachedSecret SecretCache::cached(const QString &cacheKey) const
{
    const QMutexLocker locker(&m_lock);
    const auto found = m_values.constFind(cacheKey);
    if (found == m_values.cend())
        return {};
    // An entry holding none is a confirmed absence, unlike no entry at all, which sends read() to
    // the store.
    if (!found->has_value())
        return {CachedSecret::State::absent, {}};
    return {CachedSecret::State::value, **found};
}
