#include "LockScreenPrayerCard.h"

#include <cmath>

namespace LockScreenPrayerCard {

namespace {

/// How far `now` is from `from` to `to`, held within 0 and 1: 1 for an empty or reversed
/// span, 0 when an instant cannot be read.
double fraction(const QDateTime &now, const QDateTime &from, const QDateTime &to)
{
    if (!now.isValid() || !from.isValid() || !to.isValid())
        return 0;
    const double span = double(from.msecsTo(to));
    if (span <= 0)
        return 1;
    const double value = double(from.msecsTo(now)) / span;
    if (std::isnan(value))
        return 0;
    return qBound(0.0, value, 1.0);
}

} // namespace

QList<Row> rows(const QList<PrayerTime> &prayers, const QDateTime &now)
{
    qsizetype next = -1;
    for (qsizetype i = 0; i < prayers.size(); ++i) {
        const std::optional<QDateTime> &at = prayers[i].scheduledAt;
        if (at && at->isValid() && *at > now) {
            next = i;
            break;
        }
    }
    QList<Row> result;
    result.reserve(prayers.size());
    for (qsizetype i = 0; i < prayers.size(); ++i) {
        const Status status = next < 0 || i < next ? Status::passed
                              : i == next          ? Status::next
                                                   : Status::upcoming;
        result.append({prayers[i], status});
    }
    return result;
}

double railPosition(const QList<PrayerTime> &prayers, const QDateTime &now, const QDateTime &dayStart,
                    const QDateTime &dayEnd)
{
    QList<QDateTime> dates;
    for (const PrayerTime &prayer : prayers) {
        if (prayer.scheduledAt && prayer.scheduledAt->isValid())
            dates.append(*prayer.scheduledAt);
    }
    const qsizetype count = dates.size();
    if (count == 0 || !now.isValid())
        return 0;
    const auto mark = [count](qsizetype i) { return (double(i) + 0.5) / double(count); };

    if (now < dates.first())
        return mark(0) * fraction(now, dayStart, dates.first());
    if (now >= dates.last()) {
        const double last = mark(count - 1);
        return last + (1 - last) * fraction(now, dates.last(), dayEnd);
    }
    // Here now is before the last date and not before the first, so k ends between them.
    qsizetype k = count - 1;
    while (k > 0 && dates[k] > now)
        --k;
    return mark(k) + (mark(k + 1) - mark(k)) * fraction(now, dates[k], dates[k + 1]);
}

} // namespace LockScreenPrayerCard
