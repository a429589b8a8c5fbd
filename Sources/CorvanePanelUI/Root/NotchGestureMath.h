#pragma once

#include <QtCore/QPointF>

/// The damping shared by the panel's drags. Lengths are points.

/// A drag of `x` stretched like rubber: 0 at x ≤ 0, rising with slope `coefficient` and
/// approaching `dimension` without reaching it.
[[nodiscard]] double rubberBand(double x, double dimension = 160, double coefficient = 0.8);

/// The vertical travel at which a pull commits: downwards it expands the compact panel,
/// upwards it collapses the expanded one.
inline constexpr double notchPullCommitDistance = 56;

/// How far the content follows a horizontal drag of `x`: 0.45 of it, at most 46 either way.
[[nodiscard]] double dampedHorizontalSwipe(double x);

/// Where a released drag would come to rest: Qt reports no predicted end, so the release
/// velocity (points per second) carries the translation on for half a second.
[[nodiscard]] QPointF predictedEndTranslation(QPointF translation, QPointF velocity);
