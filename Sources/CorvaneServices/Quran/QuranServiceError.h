#pragma once

// A Qt header first: moc reads standard headers badly when they open a file it parses.
#include <QtCore/QString>

#include "CorvanePlatform/Core/Expected.h"

struct NetError;

/// Why the Quran text service gave no value.
enum class QuranServiceError {
    badAddress,   ///< the configured address or the edition cannot form a request
    noConnection, ///< no answer at all
    timedOut,     ///< no complete answer in time
    unreadable,   ///< an answer that is not the expected reply (an error object, a page, too large)
};

template <typename T>
using QuranResult = Expected<T, QuranServiceError>;

namespace QuranServiceErrors {

[[nodiscard]] QuranServiceError from(const NetError &error);
/// The sentence a user reads for `error`.
[[nodiscard]] QString sentence(QuranServiceError error);

} // namespace QuranServiceErrors
