#include "CountdownText.h"

#include <QtCore/QCoreApplication>

namespace CountdownText {

namespace {

constexpr qint64 second = 1000;
constexpr qint64 minute = 60 * second;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;

/// The smallest unit the text shows for a distance of `ms`.
qint64 granularity(qint64 ms)
{
    if (ms < minute)
        return second;
    if (ms < day)
        return minute;
    return hour;
}

QString tr(const char *text, int n = -1)
{
    return QCoreApplication::translate("CountdownText", text, nullptr, n);
}

/// "2 hr, 5 min", "3 days, 4 hr", "42 sec" for a distance of `ms`, rounded down.
QString distance(qint64 ms)
{
    if (ms < minute)
        return tr("%n sec", int(ms / second));
    if (ms < hour)
        return tr("%n min", int(ms / minute));
    if (ms < day) {
        const QString hours = tr("%n hr", int(ms / hour));
        const qint64 minutes = (ms % hour) / minute;
        return minutes == 0 ? hours : tr("%1, %2").arg(hours, tr("%n min", int(minutes)));
    }
    const qint64 dayCount = ms / day;
    const QString days = dayCount == 1 ? tr("1 day") : tr("%1 days").arg(dayCount);
    const qint64 hours = (ms % day) / hour;
    return hours == 0 ? days : tr("%1, %2").arg(days, tr("%n hr", int(hours)));
}

} // namespace

QString text(const QDateTime &now, const QDateTime &target)
{
    const qint64 ms = now.msecsTo(target);
    if (ms > -second && ms < second)
        return tr("now");
    if (ms > 0)
        return tr("in %1").arg(distance(ms));
    return tr("%1 ago").arg(distance(-ms));
}

QDateTime nextChange(const QDateTime &now, const QDateTime &target)
{
    const qint64 ms = now.msecsTo(target);
    if (ms > 0) {
        // Counting down: the shown number drops once the distance goes below its multiple.
        const qint64 unit = granularity(ms);
        const qint64 shown = ms / unit;
        return target.addMSecs(-shown * unit + 1);
    }
    const qint64 unit = granularity(-ms);
    const qint64 shown = -ms / unit;
    return target.addMSecs((shown + 1) * unit);
}

} // namespace CountdownText
