#pragma once

#include "SecretBackend.h"
#include "SecretCache.h"

#include <QtCore/QString>

#include <optional>

/// The delivery and ClickUp credentials: one item per plain account name ("github",
/// "gitlab", "jiraEmail", "jiraToken", "clickup") under "com.corvane.native.delivery", read
/// through the cache under "com.corvane.native.delivery|" + the account name.
namespace DeliveryTokenStore {

inline constexpr QStringView service = u"com.corvane.native.delivery";

inline constexpr QStringView gitHub = u"github";
inline constexpr QStringView gitLab = u"gitlab";
inline constexpr QStringView jiraEmail = u"jiraEmail";
inline constexpr QStringView jiraToken = u"jiraToken";
inline constexpr QStringView clickUp = u"clickup";

/// The store item of `account`.
[[nodiscard]] SecretItem item(QStringView account);
/// The cache key of `account`.
[[nodiscard]] QString cacheKey(QStringView account);

/// The credential stored under `account`; none when there is none or the store cannot be
/// read. `backend` and `cache` must outlive the call.
[[nodiscard]] QCoro::Task<std::optional<QString>> read(QStringView account, SecretBackend &backend, SecretCache &cache);

/// Stores `value` exactly as given under `account` (an empty text is an empty item), replacing
/// the item in one step. True once the store accepted it, and the cache then holds `value`;
/// false otherwise, and the stored item and the cache keep what they had.
QCoro::Task<bool> write(QStringView account, QString value, SecretBackend &backend, SecretCache &cache);
/// Deletes the item of `account`; a missing item counts as deleted. True once it is gone, and
/// the cache then remembers it as absent; false otherwise, and nothing changes.
QCoro::Task<bool> remove(QStringView account, SecretBackend &backend, SecretCache &cache);

} // namespace DeliveryTokenStore
