#include "PulsingBorderFrame.h"

#include <cmath>
#include <numbers>

PulsingBorderFrame PulsingBorderFrame::at(double seconds, double period, double spin, bool reduceMotion)
{
    // A period or spin of zero would divide by zero and leave every figure not a number.
    if (!(std::isfinite(period) && period > 0))
        period = defaultPeriod;
    if (!(std::isfinite(spin) && spin > 0))
        spin = defaultSpin;
    // Taken within the hour: the defaults fit whole breaths and turns into it, so it wraps
    // without a jump, and the angles keep their precision.
    double t = reduceMotion || !std::isfinite(seconds) ? 0.0 : std::fmod(seconds, 3600.0);
    if (t < 0)
        t += 3600;

    PulsingBorderFrame frame;
    frame.pulse = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * t / period);
    frame.angleA = t / spin * 360;
    frame.angleB = 90 + t / (-1.6 * spin) * 360;
    frame.wideGlowWidth = 12 + 10 * frame.pulse;
    frame.wideGlowOpacity = 0.35 + 0.35 * frame.pulse;
    frame.counterGlowWidth = 8;
    frame.counterGlowOpacity = 0.45;
    frame.lineOpacity = 0.75 + 0.25 * frame.pulse;
    return frame;
}
