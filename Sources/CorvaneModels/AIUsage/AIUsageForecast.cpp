#include "AIUsageForecast.h"

#include <algorithm>
#include <cmath>

namespace AIUsageForecast {

namespace {

/// A hundred years: a slope barely below zero gives no date further out than this.
constexpr double maximumForecastMilliseconds = 100.0 * 365.25 * 86400.0 * 1000.0;

double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

/// The samples of the current window: those from the last rise of more than one point on.
/// A rise means the window reset; smaller rises are noise in the readings.
QList<AIUsagePoint> sinceLastReset(QList<AIUsagePoint> samples)
{
    for (qsizetype i = samples.size() - 1; i > 0; --i) {
        if (samples[i - 1].remaining + 1 < samples[i].remaining) {
            samples.remove(0, i);
            break;
        }
    }
    return samples;
}

} // namespace

Outcome outcome(const QList<AIUsagePoint> &history, double remaining, const std::optional<QDateTime> &resetsAt,
                const QDateTime &now)
{
    QList<AIUsagePoint> recent;
    for (const AIUsagePoint &point : history) {
        if (secondsBetween(point.date, now) <= recentSeconds)
            recent.append(point);
    }
    std::stable_sort(recent.begin(), recent.end(),
                     [](const AIUsagePoint &a, const AIUsagePoint &b) { return a.date < b.date; });
    recent = sinceLastReset(std::move(recent));
    if (recent.size() < 3)
        return Unknown{};
    const QDateTime &oldest = recent.constFirst().date;
    if (secondsBetween(oldest, recent.constLast().date) < minimumSpanSeconds)
        return Unknown{};

    double meanX = 0;
    double meanY = 0;
    for (const AIUsagePoint &point : std::as_const(recent)) {
        meanX += secondsBetween(oldest, point.date);
        meanY += point.remaining;
    }
    meanX /= double(recent.size());
    meanY /= double(recent.size());
    double sxx = 0;
    double sxy = 0;
    for (const AIUsagePoint &point : std::as_const(recent)) {
        const double dx = secondsBetween(oldest, point.date) - meanX;
        sxx += dx * dx;
        sxy += dx * (point.remaining - meanY);
    }
    if (sxx <= 0)
        return Unknown{};
    const double slope = sxy / sxx;
    if (slope < 0) {
        // The current percent, not the last sample's, falls at the fitted rate from now on.
        double milliseconds = remaining / -slope * 1000.0;
        if (!(milliseconds <= maximumForecastMilliseconds)) // also not a number
            milliseconds = maximumForecastMilliseconds;
        const QDateTime runsOut = now.addMSecs(std::llround(milliseconds));
        if (resetsAt && runsOut >= *resetsAt)
            return LastsUntilReset{};
        return RunsOut{runsOut};
    }
    if (resetsAt)
        return LastsUntilReset{};
    return Unknown{};
}

} // namespace AIUsageForecast
#include "moc_AIUsagePoint.cpp"
