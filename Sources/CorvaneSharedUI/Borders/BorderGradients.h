#pragma once

#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtGui/QConicalGradient>

/// The angular gradients of the animated borders. Angles are degrees clockwise on screen from
/// the right-hand side, and stops run clockwise from the start angle once around the centre.
namespace BorderGradients {

/// `colors` spread evenly clockwise around `centre`, the first at `startAngle`.
[[nodiscard]] QConicalGradient angular(const QList<QColor> &colors, QPointF centre, double startAngle);
/// The stops of the perimeter trail, fixed to the outline: the first straight above the centre.
[[nodiscard]] QConicalGradient outline(const QList<QColor> &colors, QPointF centre);
/// The trail's bright head: white, cyan, white from the right-hand side.
[[nodiscard]] QConicalGradient head(QPointF centre);
/// Spots of light: each colour followed by clear, spread evenly from `startAngle`; no stops
/// for no colours.
[[nodiscard]] QConicalGradient spots(const QList<QColor> &colors, QPointF centre, double startAngle);
/// As `spots`, with the first colour again at the end of the turn, so an area filled with it
/// has no edge where the turn closes.
[[nodiscard]] QConicalGradient closedSpots(const QList<QColor> &colors, QPointF centre, double startAngle);

} // namespace BorderGradients
