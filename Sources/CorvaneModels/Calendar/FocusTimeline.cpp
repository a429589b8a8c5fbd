#include "FocusTimeline.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace FocusTimeline {

namespace {

constexpr double shortestSeconds = 60;
constexpr double longestMinutes = 90;
/// Far beyond any focus period; keeps the minute count of an absurd value in range.
constexpr double largestShownMinutes = 1e15;

} // namespace

double clampedDuration(double minutes)
{
    if (std::isnan(minutes) || minutes <= 1)
        return shortestSeconds;
    return std::min(minutes, longestMinutes) * 60;
}

double remaining(const std::optional<QDateTime> &until, double duration, const QDateTime &now)
{
    if (!until)
        return duration;
    const double left = double(now.msecsTo(*until)) / 1000.0;
    return std::min(std::max(left, 0.0), duration);
}

double progress(const std::optional<QDateTime> &until, double duration, const QDateTime &now)
{
    if (!(duration > 0))
        return 0;
    const double done = 1 - remaining(until, duration, now) / duration;
    if (std::isnan(done))
        return 0;
    return std::clamp(done, 0.0, 1.0);
}

QString compactFocusText(double remaining)
{
    if (std::isnan(remaining))
        remaining = 0;
    if (remaining < 60) {
        const double seconds = std::clamp(std::ceil(remaining), 0.0, 59.0);
        return u"0:%1"_s.arg(qint64(seconds), 2, 10, QLatin1Char('0'));
    }
    const double minutes = std::clamp(std::ceil(remaining / 60), 1.0, largestShownMinutes);
    return QString::number(qint64(minutes));
}

} // namespace FocusTimeline
