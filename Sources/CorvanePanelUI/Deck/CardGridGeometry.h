#pragma once

#include "CorvaneModels/Layout/GridPlacement.h"

#include <QtCore/QRectF>
#include <QtCore/QSizeF>

#include <optional>

/// Where the cards of one grid page go: three equal columns and unit rows of fixed height,
/// with the layout's gap between them. Pure; the placements themselves come from the packer,
/// which guarantees they fit and do not overlap, so nothing here clamps or validates.
namespace CardGridGeometry {

/// The width a grid takes when its container leaves the width open, in points.
inline constexpr qreal openWidth = 360;

/// The height of a grid of `units` unit rows: 113 for one, 232 for two.
[[nodiscard]] qreal height(int units);
/// The grid's size for a proposed width, or openWidth when none is proposed.
[[nodiscard]] QSizeF sizeThatFits(std::optional<qreal> proposedWidth, int units);
/// The width of one column in a grid `width` points wide; narrow grids give narrow, even
/// negative, columns.
[[nodiscard]] qreal columnWidth(qreal width);
/// The frame of a placed card inside `bounds` (the bounds actually given, not a proposal).
[[nodiscard]] QRectF frame(const GridPlacement &placement, const QRectF &bounds);
/// The placement of a card that carries none: the clock, 1 by 1, at the top-leading corner.
[[nodiscard]] const GridPlacement &defaultPlacement();

} // namespace CardGridGeometry
