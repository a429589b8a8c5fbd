#include "PrayerSchedule.h"

#include "PrayerClock.h"

#include <algorithm>

namespace {

/// Today's entries, then the following day's.
QList<PrayerTime> candidates(const PrayerSchedule &schedule)
{
    QList<PrayerTime> all = schedule.times;
    if (schedule.followingDayTimes)
        all.append(*schedule.followingDayTimes);
    return all;
}

std::optional<UpcomingPrayer> nextByExactMoment(const PrayerSchedule &schedule, const QDateTime &now)
{
    std::optional<UpcomingPrayer> earliest;
    for (const PrayerTime &candidate : candidates(schedule)) {
        if (!candidate.scheduledAt || *candidate.scheduledAt <= now)
            continue;
        // Strictly earlier only, so the first of equal moments stays.
        if (!earliest || *candidate.scheduledAt < earliest->date)
            earliest = UpcomingPrayer{candidate, candidate.scheduledAt->toUTC()};
    }
    return earliest;
}

std::optional<UpcomingPrayer> nextByClock(const PrayerSchedule &schedule, const QDateTime &now,
                                          const CalendarContext &calendar)
{
    for (const PrayerTime &entry : schedule.times) {
        const std::optional<QDateTime> moment = PrayerClock::moment(entry.value, now, calendar);
        if (moment && *moment > now)
            return UpcomingPrayer{entry, *moment};
    }
    // Every entry has passed today: the first one, tomorrow.
    const PrayerTime &first = schedule.times.constFirst();
    const std::optional<PrayerClock::Reading> reading = PrayerClock::reading(first.value);
    if (!reading)
        return std::nullopt;
    const std::optional<QDateTime> nextDay = calendar.addingDays(now, 1);
    if (!nextDay)
        return std::nullopt;
    if (const std::optional<QDateTime> moment = PrayerClock::moment(*reading, *nextDay, calendar))
        return UpcomingPrayer{first, *moment};
    return std::nullopt;
}

} // namespace

std::optional<UpcomingPrayer> PrayerSchedule::nextPrayer(const QDateTime &now, const CalendarContext &calendar) const
{
    if (times.isEmpty() || !now.isValid())
        return std::nullopt;
    const bool exact = std::any_of(times.cbegin(), times.cend(),
                                   [](const PrayerTime &time) { return time.scheduledAt.has_value(); });
    return exact ? nextByExactMoment(*this, now) : nextByClock(*this, now, calendar);
}

std::optional<PrayerTime> PrayerSchedule::duePrayer(const QDateTime &now, const QSet<QString> &enabledNames,
                                                    double grace, const CalendarContext &calendar) const
{
    if (enabledNames.isEmpty() || !now.isValid())
        return std::nullopt;
    for (const PrayerTime &candidate : candidates(*this)) {
        if (!enabledNames.contains(candidate.name))
            continue;
        const std::optional<QDateTime> moment
            = candidate.scheduledAt ? candidate.scheduledAt : PrayerClock::moment(candidate.value, now, calendar);
        if (!moment || !moment->isValid())
            continue;
        const double sinceMoment = double(moment->msecsTo(now)) / 1000.0;
        if (sinceMoment >= 0 && sinceMoment <= grace)
            return candidate;
    }
    return std::nullopt;
}

std::optional<PrayerTime> PrayerSchedule::duePrayer(const QSet<QString> &enabledNames) const
{
    return duePrayer(QDateTime::currentDateTimeUtc(), enabledNames);
}

#include "moc_PrayerSchedule.cpp"
