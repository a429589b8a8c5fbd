#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>

#include <optional>

/// The text form of a colour the user picks for lyrics (and a table row's colour): "#" and six
/// hexadecimal digits, red, green, blue.
namespace LyricColorHex {

/// Lenient: white space around the text and any "#" anywhere are ignored; nothing when what is
/// left is not six hexadecimal digits. Opaque sRGB.
[[nodiscard]] std::optional<QColor> parse(QStringView text);
/// "#RRGGBB" in upper case; alpha is dropped and components outside 0…1 are clamped, so the
/// text is always one parse() reads back. Nothing for an invalid colour.
[[nodiscard]] std::optional<QString> format(const QColor &color);

} // namespace LyricColorHex
