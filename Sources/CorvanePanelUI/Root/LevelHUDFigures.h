#pragma once

#include "CorvaneModels/System/SystemLevelKind.h"

#include <QtCore/QString>

#include <optional>

/// The level HUD's figures for one level event.
namespace LevelHUDFigures {

/// The event's progress clamped to 0…1; absent or not a number counts as 0.
[[nodiscard]] double level(std::optional<double> progress);

/// A volume event marked muted where it was made; never told by its title, which is translated.
[[nodiscard]] bool muted(std::optional<SystemLevelKind> kind, bool markedMuted);

/// The fill's width on a bar `barWidth` wide: any positive level shows at least a 6-point pill.
[[nodiscard]] double fillWidth(std::optional<double> progress, double barWidth);

/// The whole percent, halves rounded away from zero.
[[nodiscard]] qint64 percent(std::optional<double> progress);

/// "Muted" when muted, else the percent followed by "%".
[[nodiscard]] QString valueText(std::optional<double> progress, bool muted);

} // namespace LevelHUDFigures
