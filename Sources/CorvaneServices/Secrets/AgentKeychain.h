#pragma once

#include "SecretBackend.h"
#include "SecretCache.h"
#include "SecretItem.h"

#include <QCoro/QCoroTask>
#include <QtCore/QString>

#include <optional>

/// The computer-use agent's two secrets, the model's API key and the risk classifier's token:
/// one item each under the service "com.corvane.native.agent". Reads go through the cache;
/// writes store the value trimmed and update the cache once the store accepted them. Never
/// kept anywhere but the Secret Service. `backend` and `cache` must outlive every call.
namespace AgentKeychain {

inline constexpr QStringView service = u"com.corvane.native.agent";

struct Account {
    QStringView name;  ///< the item's account
    QStringView label; ///< how failures name the secret
};
inline constexpr Account gemini{u"gemini", u"API key"};
inline constexpr Account jev{u"jev", u"Jev token"};

[[nodiscard]] SecretItem item(Account account);
[[nodiscard]] QString cacheKey(Account account);

/// The stored secret; none when there is none or the store cannot be read.
[[nodiscard]] QCoro::Task<std::optional<QString>> read(Account account, SecretBackend &backend, SecretCache &cache);

/// Stores `value` trimmed; an empty (or blank) value deletes the item, a missing item counting
/// as deleted. None on success, else the sentence the settings show; the cache then keeps
/// what it had.
[[nodiscard]] QCoro::Task<std::optional<QString>> write(QString value, Account account, SecretBackend &backend,
                                                        SecretCache &cache);

} // namespace AgentKeychain
