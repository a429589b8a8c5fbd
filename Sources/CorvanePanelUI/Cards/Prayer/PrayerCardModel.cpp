#include "PrayerCardModel.h"

#include "PrayerDay.h"

#include <algorithm>

void PrayerCardModel::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    refresh();
}

void PrayerCardModel::recompute()
{
    const PrayerState *state = m_state.get();
    const std::optional<PrayerSchedule> schedule = state ? state->prayer() : std::nullopt;
    const bool hadSchedule = m_hasSchedule;
    m_hasSchedule = schedule.has_value();
    m_headerDate = schedule ? schedule->date : QString();
    m_rows = schedule ? rows(*schedule, state->adhanPrayerNames(), state->prayerUses24Hour(), m_now,
                             CalendarContext::current())
                      : QList<PrayerRow>();
    // Last: a listener may move the clock, which works the outputs out again.
    if (m_hasSchedule != hadSchedule)
        emit hasScheduleChanged();
}

QString PrayerCardModel::emptyText() const
{
    const LocationState *location = m_location.get();
    return location ? emptyText(location->city(), location->useCurrentLocation()) : emptyText(QString(), false);
}

QList<PrayerRow> PrayerCardModel::rows(const PrayerSchedule &schedule, const QSet<QString> &adhanNames,
                                       bool use24Hour, const QDateTime &now, const CalendarContext &calendar)
{
    // The feature's next-prayer rule: the schedule's own.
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

int PrayerCardModel::nextIndex(const QList<PrayerRow> &rows)
{
    const auto next = std::find_if(rows.cbegin(), rows.cend(), [](const PrayerRow &row) { return row.isNext; });
    return next == rows.cend() ? -1 : int(next - rows.cbegin());
}

QString PrayerCardModel::emptyText(const QString &city, bool useCurrentLocation)
{
    return !city.isEmpty() || useCurrentLocation ? tr("Prayer times unavailable") : tr("Set a prayer location");
}

#include "moc_PrayerCardModel.cpp"
#include "moc_PrayerRow.cpp"
