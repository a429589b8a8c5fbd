#include "TuyaNumbers.h"

#include <algorithm>
#include <cmath>

namespace {

qint64 held(double value)
{
    if (!std::isfinite(value))
        return 0;
    // 2^63 is the first double past the range; the largest double below it fits.
    constexpr double top = 9223372036854775808.0;
    if (value >= top)
        return std::numeric_limits<qint64>::max();
    if (value < -top)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

} // namespace

qint64 TuyaNumbers::truncated(const QJsonValue &number)
{
    // Integral values keep every digit; a fraction is cut toward zero.
    const qint64 integral = number.toInteger(std::numeric_limits<qint64>::min());
    if (integral != std::numeric_limits<qint64>::min() || number.toDouble() == double(integral))
        return integral;
    return held(std::trunc(number.toDouble()));
}

qint64 TuyaNumbers::rounded(double value)
{
    return held(std::round(value));
}

int TuyaNumbers::scale(qint64 scale)
{
    return int(std::clamp<qint64>(scale, 0, 9));
}
