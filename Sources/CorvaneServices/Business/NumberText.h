#pragma once

#include <QtCore/QString>

#include <optional>

/// Numbers that web services send as text, read the C way whatever the user's locale is.
namespace NumberText {

/// The whole text as a base-10 integer with an optional sign, within the 64-bit range.
[[nodiscard]] std::optional<qint64> integer(const QString &text);

} // namespace NumberText
