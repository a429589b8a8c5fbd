#pragma once

#include "CorvaneModels/Geometry/NotchMotionSample.h"

/// How the panel's content is bent at one point of its entrance or exit: the sample of the
/// user's animation style, with only that style's own effect and opacity applied only when
/// the content fades.
namespace NotchContentTransform {

/// `phase` 0 is at rest, 1 fully displaced; `amplitude` is the strength (1 for the expanded
/// panel, 0.5 for the compact one). Without `fades` the content stays opaque; only `flip`
/// tilts and only `blur` blurs.
[[nodiscard]] NotchMotionSample at(NotchAnimationStyle style, double phase, double amplitude = 1, bool fades = true);

} // namespace NotchContentTransform
