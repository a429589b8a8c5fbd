#pragma once

#include "IntegrationSecretKeychain.h"

/// The App Store Connect private signing key, one per account, kept under "com.corvane.native.asc".
namespace ASCKeychain {

inline constexpr QStringView service = u"com.corvane.native.asc";

/// The credential of the account `identifier`; none when there is none or the store cannot
/// be read. `backend` and `cache` must outlive the call.
[[nodiscard]] inline QCoro::Task<std::optional<QString>> read(QUuid identifier, SecretBackend &backend, SecretCache &cache)
{
    return IntegrationSecretKeychain(service.toString(), backend, cache).read(identifier);
}

/// Stores the account's private key (PEM text, unchanged); an empty text deletes it. False
/// when the store refused, so the caller can say the key was not saved.
[[nodiscard]] inline QCoro::Task<bool> write(QUuid identifier, QString pem, SecretBackend &backend, SecretCache &cache)
{
    return IntegrationSecretKeychain(service.toString(), backend, cache).write(identifier, std::move(pem));
}

/// Deletes the account's private key; a key already gone counts as deleted.
[[nodiscard]] inline QCoro::Task<bool> remove(QUuid identifier, SecretBackend &backend, SecretCache &cache)
{
    return IntegrationSecretKeychain(service.toString(), backend, cache).remove(identifier);
}

} // namespace ASCKeychain
