#pragma once

#include "IntegrationSecretKeychain.h"

/// The Cloudflare API token: one for the whole application, kept under
/// "com.corvane.native.cloudflare" for a fixed account identifier.
namespace CloudflareKeychain {

inline constexpr QStringView service = u"com.corvane.native.cloudflare";
/// The fixed account identifier of the one item.
inline const QUuid identifier{QStringView(u"0C5D3C3E-0A2F-5A7A-3B7F-3F1E5B2A0E7E")};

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

} // namespace CloudflareKeychain
