#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QStringView>

#include <optional>

/// The timestamps of web replies: internet date-times such as "2024-06-01T12:00:00Z".
namespace InternetDateTime {

/// `text` read as a full date and time of day with seconds, an optional fraction (kept to the
/// millisecond) and a zone, "Z" or a numeric offset with or without a colon ("+02:00",
/// "-0530"); the instant in UTC. Anything else gives none: a bare date, a missing zone, a
/// lower-case "t" or "z", surrounding blanks, or a field out of range (month 13, 24:00, 23:59:60).
[[nodiscard]] std::optional<QDateTime> read(QStringView text);

} // namespace InternetDateTime
