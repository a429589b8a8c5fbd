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

} // namespace MetaAdsKeychain
