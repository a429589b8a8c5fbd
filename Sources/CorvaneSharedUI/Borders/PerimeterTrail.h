#pragma once

#include "CorvaneSharedUI/Colors/HoverBeamStyle.h"

#include <QtCore/QList>

/// The figures of the animated perimeter border: where its comet of light stands on the
/// outline at a moment, and how wide and bright each of its three strokes is. Positions and
/// lengths are fractions of the outline's length from where its path begins; widths are
/// points. Pure functions, so the view only strokes what they say.
namespace PerimeterTrail {

/// The cap on the trail's length, so the comet never swallows its own tail.
inline constexpr double maxTrailLength = 0.62;
/// Length of the bright head.
inline constexpr double headLength = 0.055;
/// The lap used for a duration that is not a positive number.
inline constexpr double defaultDuration = 3;

/// What the caller chose; the defaults are the border's.
struct Settings {
    AnimatedBorderMode mode = AnimatedBorderMode::focused;
    double lineWidth = 2;
    double glowRadius = 6;
    double brightness = 1;
    bool pulses = false;
    double trailScale = 1;

    friend bool operator==(const Settings &, const Settings &) = default;
};

/// One stroke of the trail: it ends at `end` and reaches back `length`.
struct Stroke {
    double end = 0;
    double length = 0;
    double width = 0;
    double opacity = 0;

    friend bool operator==(const Stroke &, const Stroke &) = default;
};

/// The three strokes, drawn back to front.
struct Trail {
    Stroke glow;
    Stroke core;
    Stroke head;

    friend bool operator==(const Trail &, const Trail &) = default;
};

/// A stretch of the outline, `from` ≤ `to`, both within 0...1.
struct Span {
    double from = 0;
    double to = 0;

    friend bool operator==(const Span &, const Span &) = default;
};

/// Seconds of one lap: `duration`, or 3 when it is zero, negative or not a number.
[[nodiscard]] double lapSeconds(double duration);
/// Where the trail's end stands, 0 up to 1, at `seconds` on the reference clock.
[[nodiscard]] double progress(double seconds, double duration);
/// The mode's trail length times the scale, at most 0.62.
[[nodiscard]] double trailLength(AnimatedBorderMode mode, double trailScale);
/// One breath per lap, between 0.64 and 1; 1 without pulsing.
[[nodiscard]] double pulseFactor(bool pulses, double progress);
/// The brightness within 0.1...1.5.
[[nodiscard]] double clampedBrightness(double brightness);
/// How much wider the glow is than the core: 0.32 × the glow radius within 2...8.
[[nodiscard]] double glowWidening(double glowRadius);
/// The trail at `progress`.
[[nodiscard]] Trail trail(const Settings &settings, double progress);
/// Opacity of the still ring drawn in place of the trail under reduced motion.
[[nodiscard]] double stillOpacity(AnimatedBorderMode mode);
/// The stretches a stroke covers: one, or two when it crosses the path's start.
[[nodiscard]] QList<Span> spans(double end, double length);
/// The stretches of the outline where a frame of `after` may differ from one of `before`: for a
/// stroke that only moved, where its two ends swept (the shorter way round); for one whose
/// width, opacity or length changed, all it covered and covers. They may overlap.
[[nodiscard]] QList<Span> changedSpans(const Trail &before, const Trail &after);

} // namespace PerimeterTrail
