#pragma once

/// How one call to the secret store ended.
enum class SecretStatus {
    success,
    notFound,    ///< no item for that service and account
    locked,      ///< the keyring is locked, or the user refused access
    unavailable, ///< no secret service is running or installed
    failed,      ///< anything else, including a value the store cannot keep unchanged
};
