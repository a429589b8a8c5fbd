#pragma once

#include <QtCore/QString>

#include <optional>

/// Numbers that web services send as text, read the C way whatever the user's locale is.
namespace NumberText {

/// The whole text as a finite floating-point number ("12.5", "1e3", "+2"); none for an empty
/// text, one with leading blanks, trailing characters or no finite value.
[[nodiscard]] std::optional<double> decimal(const QString &text);
/// The whole text as a base-10 integer with an optional sign, within the 64-bit range.
[[nodiscard]] std::optional<qint64> integer(const QString &text);

} // namespace NumberText
