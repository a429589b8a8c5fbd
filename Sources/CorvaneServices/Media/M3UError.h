#pragma once

#include <QtCore/QString>

/// Why a playlist did not load.
enum class M3UError {
    invalidSource,  ///< not an address or file path, or a scheme other than https, http and file
    insecureSource, ///< a plain http address
    unreadable,     ///< the request, the answer or the file failed
    tooLarge,       ///< over 20,971,520 bytes
    empty,          ///< no channel in the text
};

namespace M3UErrors {

/// The sentence a user reads for `error`.
[[nodiscard]] QString message(M3UError error);

} // namespace M3UErrors
