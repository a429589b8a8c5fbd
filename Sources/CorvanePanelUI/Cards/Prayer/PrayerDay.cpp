#include "PrayerDay.h"

#include "CorvaneModels/Prayer/PrayerClock.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace PrayerDay {

bool hasPassed(const PrayerTime &prayer, const QDateTime &now, const CalendarContext &calendar)
{
    if (prayer.scheduledAt)
        return *prayer.scheduledAt <= now;
    const std::optional<QDateTime> moment = PrayerClock::moment(prayer.value, now, calendar);
    return moment && *moment <= now;
}

QString countdown(const QDateTime &target, const QDateTime &now)
{
    const double seconds = double(now.msecsTo(target)) / 1000.0;
    const auto minutes = qint64(std::ceil(seconds / 60.0));
    if (minutes < 1)
        return u"now"_s;
    if (minutes < 60)
        return u"in %1m"_s.arg(minutes);
    return u"in %1h %2m"_s.arg(minutes / 60).arg(minutes % 60);
}

} // namespace PrayerDay
