#pragma once

#include "CorvaneModels/Appearance/GlowPalette.h"
#include "CorvaneModels/Geometry/PathElement.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtGui/QColor>

#include <array>

/// The figures of the ambient glow: palette colours, the three softly pulsing shadows of the
/// panel outline and the hover shadow. Offsets are in a space whose y grows upwards; the
/// drawing flips them. Lengths are points, times seconds.
namespace NotchGlowAppearance {

/// One ambient shadow and its pulse.
struct AmbientLayer {
    QColor color;
    double opacity = 0;
    double radius = 0;
    QPointF offset;
    /// One way of the pulse, which runs there and back for ever; infinite with no speed.
    double pulseDuration = 0;
    /// Before the first pulse.
    double pulseDelay = 0;
    double pulseOpacityFrom = 0;
    double pulseOpacityTo = 0;
    /// The radius swings only on the primary layer; the others keep `radius` at both ends.
    double pulseRadiusFrom = 0;
    double pulseRadiusTo = 0;
    /// The pulse moves the offset from `offset` to here.
    QPointF pulseOffsetTo;

    friend bool operator==(const AmbientLayer &, const AmbientLayer &) = default;
};

/// The shadow that rises while the pointer hovers over the panel.
struct HoverLayer {
    QColor color;
    double opacity = 0;
    double radius = 0;
    QPointF offset;

    friend bool operator==(const HoverLayer &, const HoverLayer &) = default;
};

/// The palette's colours: primary, secondary, lower.
[[nodiscard]] std::array<QColor, 3> paletteColors(GlowPalette palette);

/// Ambient layer `index` (0 primary, 1 secondary, 2 lower) for the glow's spread, brightness
/// and pulse speed.
[[nodiscard]] AmbientLayer ambientLayer(GlowPalette palette, int index, double spread, double brightness,
                                        double pulseSpeed);

/// The hover shadow, raised or lowered.
[[nodiscard]] HoverLayer hoverLayer(GlowPalette palette, double spread, bool boost);

/// Seconds the hover shadow takes to rise or fall: 0.18, or 0 (a jump) while motion is
/// reduced or energy is saved.
[[nodiscard]] double hoverTransitionDuration(bool reduceMotion, bool conservesEnergy);

/// The ambient pulse runs: allowed, motion not reduced, energy not saved, and the glow shown.
[[nodiscard]] bool pulseRuns(bool isAnimating, bool reduceMotion, bool conservesEnergy, bool shown);

/// Where a pulse of `duration` seconds each way stands `seconds` after it began: there and back
/// for ever, 0 at the near end and 1 at the far end, eased as the animated pulse is; 0 before
/// it begins or without a positive, finite duration.
[[nodiscard]] double pulseAt(double seconds, double duration);

/// The reach in pixels of the blur that stands in for a shadow of `radius` points at `scale`
/// pixels per point: twice the radius (a shadow's radius is about its blur's deviation), at
/// most 64, the most the blur takes.
[[nodiscard]] int blurRadius(double radius, double scale);

/// The scale, about the panel's centre, that moves each edge of a glow blurred at `radius` as
/// far out as a glow blurred at `wanted` would reach: stands in for animating the blur itself.
[[nodiscard]] QSizeF radiusScale(const QSizeF &panel, double radius, double wanted);

/// The panel outline in the glow view's own coordinates (y growing downwards from the top),
/// with the panel's visual top corners rounded by the two top radii.
[[nodiscard]] QList<PathElement> outline(const QRectF &panelRect, double topRadius, double bottomRadius,
                                         double rightTopRadius, double rightBottomRadius);

/// The path `progress` of the way from `from` to `to`, point by point; `to` when the two
/// differ in their elements.
[[nodiscard]] QList<PathElement> interpolated(const QList<PathElement> &from, const QList<PathElement> &to,
                                              double progress);

} // namespace NotchGlowAppearance
