#pragma once

#include <QtCore/QList>

/// A spring animation given as (response, damping fraction), as the deck's motion is described,
/// turned into what a QML animation takes: an easing curve and a duration.
///
/// The curve is the step response of the damped oscillator with natural frequency
/// ω0 = 2π / response, sampled and joined by cubic Bézier pieces with the exact slopes, and the
/// duration is the settle time, after which the response stays within `settleTolerance` of 1.
/// The curve ends at exactly 1 at that time.
struct DeckSpring {
    double response = 0.5;        ///< seconds, the period of the undamped spring
    double dampingFraction = 1.0; ///< ζ: below 1 overshoots, 1 is critically damped

    /// How close to rest the spring counts as settled.
    static constexpr double settleTolerance = 0.001;
    /// The number of Bézier pieces in the curve.
    static constexpr int segments = 24;

    /// Natural angular frequency ω0, radians per second.
    [[nodiscard]] double angularFrequency() const;
    /// Position at `seconds` after a unit step, starting at rest at 0.
    [[nodiscard]] double value(double seconds) const;
    /// Velocity at `seconds`, in units per second.
    [[nodiscard]] double velocity(double seconds) const;
    /// Seconds after which the response stays within settleTolerance of 1.
    [[nodiscard]] double settleTime() const;
    /// The settle time in whole milliseconds, as an animation's duration (at least 1).
    [[nodiscard]] int durationMs() const;
    /// Control and end points for Easing.BezierSpline: c1x, c1y, c2x, c2y, x, y per piece,
    /// time as the fraction of settleTime(); the last point is (1, 1).
    [[nodiscard]] QList<qreal> bezierCurve() const;

    friend bool operator==(const DeckSpring &, const DeckSpring &) = default;
};
