#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QStringView>

#include <optional>

/// Timestamps of the stores' APIs, read strictly as RFC 3339 date-times.
namespace RFC3339 {

/// `text` as "YYYY-MM-DDThh:mm:ss", an optional fraction (kept to the millisecond) and a zone,
/// "Z" or "+hh:mm"/"-hh:mm"; the instant in UTC. Anything else gives none: a bare date, a time
/// without seconds, a missing zone or one without its colon ("+0200"), surrounding blanks, a
/// field out of range.
[[nodiscard]] std::optional<QDateTime> read(QStringView text);

} // namespace RFC3339
