#pragma once

#include "IntegrationSecretKeychain.h"

/// The Google Analytics service-account key: one for the whole application, kept under
/// "com.corvane.native.google-analytics" for a fixed account identifier.
namespace GAKeychain {

inline constexpr QStringView service = u"com.corvane.native.google-analytics";
/// The fixed account identifier of the one item.
inline const QUuid identifier{QStringView(u"6A1B8C2E-4F3D-4E5A-9B7C-1D2E3F4A5B6C")};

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

} // namespace GAKeychain
