#pragma once

/// The figures of the pulsing border at one moment: the angles its two rings of coloured spots
/// stand at, and the width and opacity of its three strokes. Pure, so every pulsing border on
/// screen moves in step with the clock.
struct PulsingBorderFrame {
    /// Seconds of one breath and of one turn of the main spots, when the caller gives none or
    /// a value that is not a positive number.
    static constexpr double defaultPeriod = 1.8;
    static constexpr double defaultSpin = 5.0;
    /// Blur of the wide and the counter glow, points.
    static constexpr double wideGlowBlur = 12;
    static constexpr double counterGlowBlur = 7;

    /// Start angle of the main spots, degrees clockwise from the right-hand side.
    double angleA = 0;
    /// Start angle of the counter-rotating spots.
    double angleB = 90;
    /// The breath, 0...1.
    double pulse = 0.5;
    double wideGlowWidth = 17;
    double wideGlowOpacity = 0.525;
    double counterGlowWidth = 8;
    double counterGlowOpacity = 0.45;
    double lineOpacity = 0.875;

    /// The frame at `seconds` on the reference clock; under reduced motion the still frame.
    [[nodiscard]] static PulsingBorderFrame at(double seconds, double period, double spin, bool reduceMotion);

    friend bool operator==(const PulsingBorderFrame &, const PulsingBorderFrame &) = default;
};
