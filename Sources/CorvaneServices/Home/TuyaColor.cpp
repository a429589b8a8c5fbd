/*
 * Scales a colour to the device's whole numbers: with maxSV 1000, saturation 0.5 becomes 500, and
 * hue 360 wraps to 0.
 */
#include "TuyaColor.h"

#include "CorvaneModels/Home/TuyaNumbers.h"

#include <algorithm>

TuyaValue TuyaColor::value(double hue, double saturation, double brightness) const
{
    const qint64 h = TuyaNumbers::rounded(hue) % 360;
    const qint64 s = TuyaNumbers::rounded(saturation * double(maxSV));
    const qint64 v = TuyaNumbers::rounded(std::max(brightness, 0.01) * double(maxSV));
    return TuyaValue::fromColor(h, s, v);
}
