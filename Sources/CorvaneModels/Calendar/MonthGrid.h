#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>

#include "CalendarContext.h"
#include "CalendarEvent.h"

/// The month calendar grid: 6 weeks of 7 days, the first column being the calendar's first
/// day of the week, and the events of one day in display order.
namespace MonthGrid {

inline constexpr qsizetype cellCount = 42;

/// The start of each of the 42 days shown for the month that contains `instant`, beginning
/// with the days of the previous month that fill the first week. A day whose start cannot be
/// computed is left out; empty when the month cannot be found.
[[nodiscard]] QList<QDateTime> days(const QDateTime &instant,
                                    const CalendarContext &calendar = CalendarContext::current());

/// The events that overlap the day containing `day` (starting before its end and ending after
/// its start), all-day events first, then by start; ties keep their order.
[[nodiscard]] QList<CalendarEvent> events(const QList<CalendarEvent> &candidates, const QDateTime &day,
                                          const CalendarContext &calendar = CalendarContext::current());

} // namespace MonthGrid
