#pragma once

#include "CorvaneModels/Appearance/HoverBeamAnimation.h"
#include "CorvaneModels/Geometry/PathElement.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

#include <optional>

/// The figures of one shoulder: its flare, its outline, the beam's path and the beam's dash
/// timing. Paths are in a space whose y grows upwards, measured in the view's bounds; the
/// drawing flips them once. Lengths are points.
namespace NotchShoulderGeometry {

/// The two sides of one dash pattern, points.
struct Dash {
    double dash = 0;
    double gap = 0;

    [[nodiscard]] double total() const { return dash + gap; }
    friend bool operator==(const Dash &, const Dash &) = default;
};

/// The shoulder's own rectangle: the bounds inset by the beam's padding on every side.
[[nodiscard]] QRectF shoulderRect(const QSizeF &bounds, double padding);

/// How far the flare's control points reach: 0.35 for no radius, up to 0.75 at 12 and more.
[[nodiscard]] double flareTension(double radius);

/// The black shape: top edge, the inner wall (its top corner rounded by `topRadius`, at most
/// 0.6 of the rectangle's smaller side), the bottom up to the flare, and the flare back to the
/// outer top corner. Closed.
[[nodiscard]] QList<PathElement> outline(const QRectF &rect, bool isLeft, double radius, double topRadius,
                                         double wallInset);

/// The flare alone, from the outer top corner down to its lower end; the beam runs along it.
[[nodiscard]] QList<PathElement> beamPath(const QRectF &rect, bool isLeft, double radius, double wallInset);

/// The length the dash pattern is sized against: a fixed three-segment curve measured with ten
/// chords per segment. Both sides give the same length.
[[nodiscard]] double referenceLength(const QSizeF &size, bool isLeft, double radius);

/// The beam's dash at `scale` (1 for the coloured dash, 0.38 for the white head): its total is
/// the reference length plus the animation's cap at every scale, so both travel together.
[[nodiscard]] Dash dashPattern(HoverBeamAnimation animation, double scale, double referenceLength);

/// Seconds the dash takes to travel its pattern once: 3 / max(speed, 0.4).
[[nodiscard]] double beamPeriod(double speed);

/// Where in its period a beam started at `now` stands, in seconds: the wall-clock time since
/// 2001-01-01 (UTC) modulo the period, so every beam of the same period runs in step.
[[nodiscard]] double beamPhase(const QDateTime &now, double period);

/// The factor layers are rendered at: the window's device pixel ratio, else the primary
/// screen's, else 2.
[[nodiscard]] double scaleFactor(std::optional<double> window, std::optional<double> screen);

} // namespace NotchShoulderGeometry
