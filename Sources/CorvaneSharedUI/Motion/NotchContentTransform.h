#pragma once

#include "CorvaneModels/Appearance/NotchAnimationStyle.h"

/// How the panel's content is bent at one point of its entrance or exit: the sample of the
/// user's animation style, with opacity applied only when the content fades. Scales and
/// rotations are about the content's top centre; offsets in points, y downwards.
struct NotchContentTransform {
    double scaleX = 1;
    double scaleY = 1;
    double x = 0;
    double y = 0;
    /// In-plane rotation, degrees.
    double rotation = 0;
    /// Rotation about the horizontal axis through the top edge, degrees; only `flip` tilts.
    double tilt = 0;
    /// Blur radius, points; only `blur` blurs.
    double blur = 0;
    double opacity = 1;

    /// `phase` 0 is at rest, 1 fully displaced; `amplitude` is the strength (1 for the
    /// expanded panel, 0.5 for the compact one). Without `fades` the content stays opaque.
    [[nodiscard]] static NotchContentTransform at(NotchAnimationStyle style, double phase, double amplitude = 1,
                                                  bool fades = true);

    friend bool operator==(const NotchContentTransform &, const NotchContentTransform &) = default;
};
