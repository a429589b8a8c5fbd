#include "ShakeEffect.h"

#include <cmath>
#include <numbers>

double ShakeEffect::offset(double trigger)
{
    // The view passes its place at every quarter step; sin(nπ) in floating point is not
    // exactly 0, and a view at rest must sit exactly where it was laid out.
    const double quarters = trigger * 4;
    if (quarters == std::round(quarters))
        return 0;
    return std::sin(quarters * std::numbers::pi) * amplitude;
}

#include "moc_ShakeEffect.cpp"
