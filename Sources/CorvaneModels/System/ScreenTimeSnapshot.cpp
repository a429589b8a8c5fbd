#include "ScreenTimeSnapshot.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QString ScreenTimeSnapshot::durationText(double seconds)
{
    // Converting a non-finite or huge double to an integer is undefined; no real duration
    // comes near this bound (about 31 million years).
    constexpr double largest = 1e15;
    const double bounded = std::isnan(seconds) ? 0 : std::clamp(std::trunc(seconds), -largest, largest);
    const qint64 wholeSeconds = qint64(bounded);
    const qint64 minutes = wholeSeconds < 0 ? 0 : wholeSeconds / 60;
    if (wholeSeconds >= 3600)
        return u"%1h %2m"_s.arg(minutes / 60).arg(minutes % 60);
    return u"%1m"_s.arg(minutes);
}

#include "moc_ScreenTimeSnapshot.cpp"
