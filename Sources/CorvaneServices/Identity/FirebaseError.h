#pragma once

#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QString>

struct NetError;

/// The log of the installation and remote-configuration clients.
CORVANE_DECLARE_LOGGING_CATEGORY(lcIdentity)

/// Why a call to the installation or remote-configuration service gave nothing.
enum class FirebaseError {
    unreachable, ///< no answer: offline, a refused connection or redirect, a time-out
    refused,     ///< the service answered with an error status
    badReply,    ///< an answer this application cannot read, or one too large
};

namespace FirebaseErrors {

[[nodiscard]] FirebaseError from(const NetError &error);
/// The sentence a user reads for `error`.
[[nodiscard]] QString sentence(FirebaseError error);

} // namespace FirebaseErrors
