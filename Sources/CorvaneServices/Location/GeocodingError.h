#pragma once

#include <QtCore/QString>

struct NetError;

/// Why the web service gave no name for a position.
enum class GeocodingError {
    unreachable, ///< no answer in time, or none at all
    refused,     ///< the service answered with an error status
    unreadable,  ///< an answer that names nothing this application can read
};

namespace GeocodingErrors {

[[nodiscard]] GeocodingError from(const NetError &error);
/// The sentence a user reads for `error`.
[[nodiscard]] QString sentence(GeocodingError error);

} // namespace GeocodingErrors
