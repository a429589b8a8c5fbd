#pragma once

#include "CachedSecret.h"
#include "SecretBackend.h"
#include "SecretItem.h"

#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QString>

#include <optional>

/// The cache in front of every secret-store read, so a secret costs one store access per
/// process while it exists and one while it is missing. A key is not cached, cached as absent
/// or cached with its text; entries are never removed. Every writer of a cached item updates
/// its entry after the store accepted the change. All members are thread-safe; the lock is
/// never held while the store is asked.
class SecretCache
{
public:
    SecretCache();
    ~SecretCache();
    SecretCache(const SecretCache &) = delete;
    SecretCache &operator=(const SecretCache &) = delete;

    /// "service|accountPart": the account part is the bare identifier of an item whose store
    /// account carries a prefix ("secret-…"), else the plain account name.
    [[nodiscard]] static QString key(QStringView service, QStringView accountPart);

    /// The secret under `cacheKey`. Only when it is not cached is `item` read from `backend`:
    /// a missing item is then cached as absent, a text cached and given; any other answer (a
    /// locked keyring, no secret service, bytes that are not UTF-8) gives nothing and caches
    /// nothing, so the next read asks again. `backend` must outlive the call; the cache may go
    /// while it waits (the answer then caches nothing).
    QCoro::Task<std::optional<QString>> read(QString cacheKey, SecretItem item, SecretBackend &backend);

    /// Stores `value` under `cacheKey`; none means the item is known to be missing.
    void set(const QString &cacheKey, std::optional<QString> value);
    [[nodiscard]] CachedSecret cached(const QString &cacheKey) const;

private:
    mutable QMutex m_lock;
    QHash<QString, std::optional<QString>> m_values;
    LivenessGuard m_liveness; ///< last: the first member gone
};
