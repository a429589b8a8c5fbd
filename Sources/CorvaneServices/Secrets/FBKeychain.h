#pragma once

#include "IntegrationSecretKeychain.h"

/// The Firebase service-account key, one per account, kept under "com.corvane.native.firebase".
namespace FBKeychain {

inline constexpr QStringView service = u"com.corvane.native.firebase";

/// The credential of the account `identifier`; none when there is none or the store cannot
/// be read. `backend` and `cache` must outlive the call.
[[nodiscard]] inline QCoro::Task<std::optional<QString>> read(QUuid identifier, SecretBackend &backend, SecretCache &cache)
{
    return IntegrationSecretKeychain(service.toString(), backend, cache).read(identifier);
}

/// Stores the key file text of the project `identifier`; an empty text deletes its item. False
/// when the store refused. `backend` and `cache` must outlive the call.
[[nodiscard]] inline QCoro::Task<bool> write(QUuid identifier, QString text, SecretBackend &backend, SecretCache &cache)
{
    return IntegrationSecretKeychain(service.toString(), backend, cache).write(identifier, std::move(text));
}

/// Deletes the item of the project `identifier`; a missing item counts as deleted.
[[nodiscard]] inline QCoro::Task<bool> remove(QUuid identifier, SecretBackend &backend, SecretCache &cache)
{
    return IntegrationSecretKeychain(service.toString(), backend, cache).remove(identifier);
}

} // namespace FBKeychain
