#pragma once

#include "SecretBackend.h"
#include "SecretCache.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

/// The smart-home cloud's client identifier and secret: two items under
/// "com.corvane.native.tuya", each for a fixed account identifier.
namespace TuyaKeychain {

inline constexpr QStringView service = u"com.corvane.native.tuya";
/// Holds the client identifier (the project's access ID).
inline const QUuid clientKey{QStringView(u"5A1C7E20-3B4D-4F6A-8C9E-0D1F2A3B4C5D")};
/// Holds the client secret.
inline const QUuid secretKey{QStringView(u"5A1C7E21-3B4D-4F6A-8C9E-0D1F2A3B4C5D")};

struct Credentials {
    QString clientID;
    QString secret;

    friend bool operator==(const Credentials &, const Credentials &) = default;
};

/// Both credentials; none unless both are stored and readable. `backend` and `cache` must
/// outlive the call.
[[nodiscard]] QCoro::Task<std::optional<Credentials>> read(SecretBackend &backend, SecretCache &cache);
/// Stores the client identifier, then the secret (an empty text removes its item). False when
/// the store refused either, so the caller does not count on credentials that are not kept.
[[nodiscard]] QCoro::Task<bool> write(Credentials credentials, SecretBackend &backend, SecretCache &cache);
/// Removes both items; false when the store refused either.
QCoro::Task<bool> remove(SecretBackend &backend, SecretCache &cache);

} // namespace TuyaKeychain
