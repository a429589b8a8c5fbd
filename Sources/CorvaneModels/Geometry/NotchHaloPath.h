#pragma once

#include "PathElement.h"

#include <QtCore/QList>
#include <QtCore/QRectF>

/// The outline the ambient glow is drawn along.
namespace NotchHaloPath {

/// A closed path around `rect` with four independent corner radii, in a space whose y grows
/// upwards (the top corners lie at the rectangle's maximum y). Each radius is limited to half
/// the rectangle's shorter side; a negative or non-finite radius gives a sharp corner. Starts
/// at the bottom edge and runs anticlockwise: one move, four line-and-curve pairs, one close.
[[nodiscard]] QList<PathElement> make(const QRectF &rect, qreal topLeft, qreal topRight,
                                      qreal bottomLeft, qreal bottomRight);

} // namespace NotchHaloPath
