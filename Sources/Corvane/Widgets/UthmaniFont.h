#pragma once

#include <QtCore/QString>

/// The Quran font of the Arabic lines, "KFGQPC HAFS Uthmanic Script", registered for this
/// process from the program's resources when it ships there; without it the system font
/// draws the Arabic.
namespace UthmaniFont {

inline constexpr QLatin1StringView familyName("KFGQPC HAFS Uthmanic Script");
/// Where the program's resources hold the font file.
inline constexpr QLatin1StringView resource(":/corvane-widgets/fonts/UthmanicHafs_V18.ttf");

/// Registers the font file at `path` and tells whether the font can be had by its family
/// name afterwards (a font already registered counts).
[[nodiscard]] bool registerFrom(const QString &path);
/// registerFrom(resource), worked out once per process.
[[nodiscard]] bool isAvailable();

} // namespace UthmaniFont
