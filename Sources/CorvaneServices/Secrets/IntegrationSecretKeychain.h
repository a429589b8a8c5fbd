#pragma once

#include "SecretBackend.h"
#include "SecretCache.h"
#include "SecretItem.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

/// The secrets of one integration: one item per account identifier in the integration's
/// service ("com.corvane.native.asc", …), under the account "secret-" + the identifier's
/// upper-case text. Reads go through the cache; writes update it once the store accepted them.
/// A plain value: copies share the backend and cache, which must outlive every call.
/// Texts are stored exactly as given; trimming is the caller's business.
class IntegrationSecretKeychain
{
public:
    IntegrationSecretKeychain(QString service, SecretBackend &backend, SecretCache &cache);

    [[nodiscard]] QString service() const;

    /// The secret of `identifier`, or none when there is none or the store cannot be read.
    QCoro::Task<std::optional<QString>> read(QUuid identifier) const;
    /// Stores `text` for `identifier`; an empty text deletes the item (a missing item counts as
    /// deleted). False when the store refused; the cache then keeps what it had.
    QCoro::Task<bool> write(QUuid identifier, QString text) const;
    /// Deletes the secret of `identifier`: write() with an empty text.
    QCoro::Task<bool> remove(QUuid identifier) const;

    /// The store item of `identifier`: account "secret-" + the upper-case identifier.
    [[nodiscard]] SecretItem item(QUuid identifier) const;
    /// service + "|" + the upper-case identifier, without the "secret-" of the account.
    [[nodiscard]] QString cacheKey(QUuid identifier) const;
    /// Whether the cache holds a text for `identifier`; one never read or unreadable is absent.
    [[nodiscard]] bool isCached(QUuid identifier) const;

private:
    QString m_service;
    SecretBackend *m_backend;
    SecretCache *m_cache;
};
