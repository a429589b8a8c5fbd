#pragma once

#include <QtCore/QString>

namespace Json {

/// Why a stored value could not be read.
struct DecodeError {
    enum class Kind {
        typeMismatch, ///< a value of the wrong JSON type
        keyNotFound, ///< a required member is missing
        valueNotFound, ///< null where a value is required
        dataCorrupted, ///< the right type but an unusable value, or bytes that are not JSON
    };

    Kind kind = Kind::dataCorrupted;
    /// Where reading failed, from the top: "rows[2].kind.card"; empty for the top level.
    QString codingPath;
    QString description;

    friend bool operator==(const DecodeError &, const DecodeError &) = default;
};

} // namespace Json
