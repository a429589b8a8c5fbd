#pragma once

#include "IntegrationSecretKeychain.h"

/// The revenue-metrics access token: one for the whole application, kept under
/// "com.corvane.native.polar" for a fixed account identifier.
namespace PolarKeychain {

inline constexpr QStringView service = u"com.corvane.native.polar";
/// The fixed account identifier of the one item.
inline const QUuid identifier{QStringView(u"3C5D7E9F-1A2B-4C3D-8E9F-0A1B2C3D4E5F")};

/// The stored credential; none when there is none or the store cannot be read. `backend` and
/// `cache` must outlive the call.
[[nodiscard]] inline QCoro::Task<std::optional<QString>> read(SecretBackend &backend, SecretCache &cache)
{
    return IntegrationSecretKeychain(service.toString(), backend, cache).read(identifier);
}

/// Stores `text` as the credential; false when the store refused it.
[[nodiscard]] inline QCoro::Task<bool> write(QString text, SecretBackend &backend, SecretCache &cache)
{
    return IntegrationSecretKeychain(service.toString(), backend, cache).write(identifier, std::move(text));
}

/// Deletes the credential (a missing one counts as deleted); false when the store refused.
[[nodiscard]] inline QCoro::Task<bool> remove(SecretBackend &backend, SecretCache &cache)
{
    return IntegrationSecretKeychain(service.toString(), backend, cache).remove(identifier);
}

} // namespace PolarKeychain
