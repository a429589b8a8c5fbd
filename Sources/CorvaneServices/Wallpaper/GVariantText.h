#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

/// Strings in GVariant's text form, as the gsettings tool reads and prints them.
namespace GVariantText {

/// `text` as a quoted string literal that reads back as exactly `text`.
[[nodiscard]] QString quoted(const QString &text);

/// The string a printed literal stands for ('…' or "…" with backslash escapes, surrounding
/// white space allowed); none for anything else.
[[nodiscard]] std::optional<QString> parseString(const QByteArray &printed);

} // namespace GVariantText
