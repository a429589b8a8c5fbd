#pragma once

#include "SecretBackend.h"
#include "SecretCache.h"

#include <QCoro/QCoroTask>
#include <QtCore/QString>

#include <optional>

/// The smart-home cloud's client identifier and secret, kept in their two rows of the secrets
/// table. `backend` and `cache` must outlive every call.
struct TuyaCredentials {
    QString clientID;
    QString secret;

    friend bool operator==(const TuyaCredentials &, const TuyaCredentials &) = default;

    /// Both; none unless both are stored and readable.
    [[nodiscard]] static QCoro::Task<std::optional<TuyaCredentials>> read(SecretBackend &backend, SecretCache &cache);
    /// Stores the client identifier, then the secret (an empty text removes its item). False
    /// when the store refused either, so the caller does not count on credentials that are not kept.
    [[nodiscard]] static QCoro::Task<bool> write(TuyaCredentials credentials, SecretBackend &backend, SecretCache &cache);
    /// Removes both items; false when the store refused either.
    static QCoro::Task<bool> remove(SecretBackend &backend, SecretCache &cache);
};
