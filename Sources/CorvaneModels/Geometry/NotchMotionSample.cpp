#include "NotchMotionSample.h"

#include <algorithm>
#include <cmath>
#include <numbers>

NotchMotionSample::NotchMotionSample(NotchAnimationStyle style, double phase, double amplitude)
{
    // Every non-finite phase (infinity included) and every phase not above 0 rests.
    const double p = std::isfinite(phase) && phase > 0 ? std::min(phase, 1.0) : 0.0;
    // An amplitude that is not a finite number would turn every offset into NaN or infinity.
    const double strength = std::isfinite(amplitude) ? amplitude : 0.0;
    const double e = std::clamp(strength, 0.0, 1.0) * p;

    opacity = 1 - p;
    switch (style) {
    case NotchAnimationStyle::smooth:
        scaleX = scaleY = 1 - 0.02 * e;
        y = -4 * e;
        break;
    case NotchAnimationStyle::spring:
        scaleX = scaleY = 1 - 0.07 * e;
        y = -14 * e;
        break;
    case NotchAnimationStyle::wobble:
        // The only style that takes the amplitude as given, negative and above 1 included.
        x = strength * 3 * std::sin(std::numbers::pi * p);
        rotation = strength * 2 * std::sin(2 * std::numbers::pi * p);
        break;
    case NotchAnimationStyle::blur:
        scaleX = scaleY = 1 - 0.015 * e;
        blur = 6 * e;
        break;
    case NotchAnimationStyle::elastic:
        scaleX = 1 + 0.08 * e;
        scaleY = 1 - 0.14 * e;
        break;
    case NotchAnimationStyle::cascade:
        scaleY = 1 - 0.025 * e;
        y = -18 * e * p;
        break;
    case NotchAnimationStyle::sink:
        scaleY = 1 - 0.04 * e;
        y = 6 * e;
        break;
    case NotchAnimationStyle::morph:
        scaleX = 1 - 0.12 * e;
        scaleY = 1 + 0.025 * e;
        break;
    case NotchAnimationStyle::slide:
        y = -28 * e;
        break;
    case NotchAnimationStyle::zoom:
        scaleX = scaleY = 1 - 0.14 * e;
        break;
    case NotchAnimationStyle::flip:
        tilt = -48 * e;
        break;
    }
}

size_t qHash(const NotchMotionSample &sample, size_t seed) noexcept
{
    return qHashMulti(seed, sample.scaleX, sample.scaleY, sample.x, sample.y, sample.rotation,
                      sample.tilt, sample.blur, sample.opacity);
}

#include "moc_NotchMotionSample.cpp"
