#include "LockScreenMediaTime.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace LockScreenMediaTime {

namespace {

constexpr double firstUncountable = 9223372036854775808.0; // 2^63

QString twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

QString label(double seconds)
{
    if (std::isnan(seconds) || seconds < 0)
        seconds = 0;
    if (seconds >= firstUncountable)
        return u"--:--"_s;
    const qint64 whole = qint64(std::floor(seconds));
    if (whole < 3600)
        return QString::number(whole / 60) + u':' + twoDigits(whole % 60);
    return QString::number(whole / 3600) + u':' + twoDigits(whole % 3600 / 60) + u':' + twoDigits(whole % 60);
}

QString remainingLabel(double position, double duration)
{
    return u'-' + label(duration - position);
}

} // namespace LockScreenMediaTime
