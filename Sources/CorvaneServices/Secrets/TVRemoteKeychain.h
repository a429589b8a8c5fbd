#pragma once

#include "IntegrationSecretKeychain.h"

/// The television's pre-shared key: one item under "com.corvane.native.tv-remote" for a fixed
/// account identifier. It lives only here, never in a setting or a log.
namespace TVRemoteKeychain {

inline constexpr QStringView service = u"com.corvane.native.tv-remote";
/// The fixed account identifier of the one item.
inline const QUuid identifier{QStringView(u"7A3E54C1-2B9D-4F0E-9C61-5D8B2E6F1A04")};

/// The stored key; the empty text when none is stored or the store cannot be read. `backend`
/// and `cache` must outlive the call.
[[nodiscard]] inline QCoro::Task<QString> savedKey(SecretBackend &backend, SecretCache &cache)
{
    return [](IntegrationSecretKeychain keychain) -> QCoro::Task<QString> {
        const std::optional<QString> key = co_await keychain.read(identifier);
        co_return key.value_or(QString());
    }(IntegrationSecretKeychain(service.toString(), backend, cache));
}

/// Stores `key`; an empty key removes the item. False when the store refused it.
[[nodiscard]] inline QCoro::Task<bool> saveKey(QString key, SecretBackend &backend, SecretCache &cache)
{
    return IntegrationSecretKeychain(service.toString(), backend, cache).write(identifier, std::move(key));
}

} // namespace TVRemoteKeychain
