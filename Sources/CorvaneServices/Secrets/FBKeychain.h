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

} // namespace FBKeychain
