#pragma once

#include "IntegrationSecretKeychain.h"

/// The Meta access token: one for the whole application, kept under "com.corvane.native.meta-ads"
/// for a fixed account identifier.
namespace MetaAdsKeychain {

inline constexpr QStringView service = u"com.corvane.native.meta-ads";
/// The fixed account identifier of the one item.
inline const QUuid identifier{QStringView(u"9B0C1D2E-3F4A-4B5C-8D6E-7F8A9B0C1D2E")};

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

} // namespace MetaAdsKeychain
