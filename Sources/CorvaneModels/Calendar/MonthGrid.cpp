#include "MonthGrid.h"

#include <algorithm>

namespace MonthGrid {

QList<QDateTime> days(const QDateTime &instant, const CalendarContext &calendar)
{
    const QDate day = calendar.day(instant);
    if (!day.isValid())
        return {};
    const QDate first(day.year(), day.month(), 1);
    if (!calendar.startOfDay(first))
        return {};

    const int lead = (first.dayOfWeek() - int(calendar.firstDayOfWeek) + 7) % 7;
    QDate gridStart = first.addDays(-lead);
    if (!gridStart.isValid())
        gridStart = first;

    // Each cell is its own day's start, so a daylight-saving change inside the grid (or one
    // that swallows a midnight) never shifts the cells after it.
    QList<QDateTime> cells;
    cells.reserve(cellCount);
    for (qsizetype i = 0; i < cellCount; ++i) {
        if (const std::optional<QDateTime> start = calendar.startOfDay(gridStart.addDays(i)))
            cells.append(*start);
    }
    return cells;
}

QList<CalendarEvent> events(const QList<CalendarEvent> &candidates, const QDateTime &day,
                            const CalendarContext &calendar)
{
    const QDate date = calendar.day(day);
    if (!date.isValid())
        return {};
    const std::optional<QDateTime> start = calendar.startOfDay(date);
    const std::optional<QDateTime> end = calendar.startOfDay(date.addDays(1));
    if (!start || !end)
        return {};

    QList<CalendarEvent> result;
    for (const CalendarEvent &event : candidates) {
        // An event whose times cannot be read belongs to no day.
        if (!event.startDate.isValid() || !event.endDate.isValid())
            continue;
        if (event.startDate < *end && event.endDate > *start)
            result.append(event);
    }
    std::stable_sort(result.begin(), result.end(), [](const CalendarEvent &a, const CalendarEvent &b) {
        if (a.isAllDay != b.isAllDay)
            return a.isAllDay;
        return a.startDate < b.startDate;
    });
    return result;
}

} // namespace MonthGrid
