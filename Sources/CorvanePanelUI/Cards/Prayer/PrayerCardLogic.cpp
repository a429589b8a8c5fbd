#include "PrayerCardLogic.h"

#include "PrayerDay.h"

#include <algorithm>

QList<PrayerRow> PrayerCardLogic::rows(const QVariant &schedule, const QStringList &adhanNames, bool use24Hour,
                                       const QDateTime &now)
{
    const std::optional<PrayerSchedule> loaded = scheduleOf(schedule);
    if (!loaded)
        return {};
    return rows(*loaded, adhanNames, use24Hour, now, CalendarContext::current());
}

QList<PrayerRow> PrayerCardLogic::rows(const PrayerSchedule &schedule, const QStringList &adhanNames, bool use24Hour,
                                       const QDateTime &now, const CalendarContext &calendar)
{
    // The model's next-prayer rule: the schedule's own.
    const std::optional<UpcomingPrayer> next = schedule.nextPrayer(now, calendar);
    QList<PrayerRow> rows;
    for (const PrayerTime &prayer : schedule.times.first(std::min(schedule.times.size(), maximumRows))) {
        PrayerRow row{.name = prayer.name,
                      .symbol = prayer.symbol(),
                      .time = prayer.displayValue(use24Hour),
                      .adhan = adhanNames.contains(prayer.name)};
        row.isNext = next && next->prayer.id() == prayer.id();
        if (row.isNext)
            row.countdown = PrayerDay::countdown(next->date, now);
        else
            row.passed = PrayerDay::hasPassed(prayer, now, calendar);
        rows.append(row);
    }
    return rows;
}

int PrayerCardLogic::nextIndex(const QVariant &list)
{
    const auto rows = list.value<QList<PrayerRow>>();
    const auto next = std::find_if(rows.cbegin(), rows.cend(), [](const PrayerRow &row) { return row.isNext; });
    return next == rows.cend() ? -1 : int(next - rows.cbegin());
}

QString PrayerCardLogic::headerDate(const QVariant &schedule)
{
    const std::optional<PrayerSchedule> loaded = scheduleOf(schedule);
    return loaded ? loaded->date : QString();
}

QString PrayerCardLogic::emptyText(const QString &city, bool useCurrentLocation)
{
    return !city.isEmpty() || useCurrentLocation ? tr("Prayer times unavailable") : tr("Set a prayer location");
}

std::optional<PrayerSchedule> PrayerCardLogic::scheduleOf(const QVariant &schedule)
{
    if (!schedule.isValid() || !schedule.canConvert<PrayerSchedule>())
        return std::nullopt;
    return schedule.value<PrayerSchedule>();
}
