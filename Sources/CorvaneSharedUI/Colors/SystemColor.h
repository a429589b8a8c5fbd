#pragma once

#include <QtGui/QColor>

#include <optional>

/// Whether a view is drawn light or dark. The panel is always dark; the Dashboard follows the
/// desktop's palette.
enum class ColorScheme { light, dark };

/// The named colours the views use, each with a fixed light and dark value so they look the
/// same on every desktop.
enum class SystemColor { clear, black, white, gray, red, orange, yellow, green, mint, teal, cyan, blue, indigo, purple, pink, brown };

namespace SystemColors {

[[nodiscard]] QColor color(SystemColor name, ColorScheme scheme);
/// The colour of `name` ("blue", "mint", ...); nothing for a name not in the table.
[[nodiscard]] std::optional<SystemColor> fromName(QStringView name);

} // namespace SystemColors
