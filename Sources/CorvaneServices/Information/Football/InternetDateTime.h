#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QStringView>

#include <optional>

/// Strict internet date-time text (RFC 3339 without fraction): "2024-08-17T14:00:00Z",
/// "…T14:00:00+01:00" or "…T14:00:00+0100". Nothing before or after, upper-case "T" and "Z",
/// ASCII digits, every field in range.
namespace InternetDateTime {

/// The moment `text` names, in UTC; nothing when it is not exactly such a text.
[[nodiscard]] std::optional<QDateTime> read(QStringView text);

} // namespace InternetDateTime
