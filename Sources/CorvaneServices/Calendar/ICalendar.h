#pragma once

#include "CalendarStoreEvent.h"
#include "ICalendarData.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTimeZone>

#include <optional>

/// Reading iCalendar (RFC 5545) text. Safe to call from any thread.
namespace ICalendar {

/// Cap on the occurrences one repeating event may produce per expansion.
inline constexpr int maxOccurrences = 100000;

/// The calendar in `text`, or none with a user-facing reason in `error` when it is not a
/// readable iCalendar file. Events without a start are skipped.
[[nodiscard]] std::optional<ICalendarData> parse(const QByteArray &text, QString *error = nullptr);

/// `time` as a moment: UTC as is, a known TZID in that zone, floating times and whole days in
/// `local`. An unknown TZID is read in `local`.
[[nodiscard]] QDateTime toDateTime(const ICalendarTime &time, const QTimeZone &local = QTimeZone::systemTimeZone());
/// The zone `time` is read in, as toDateTime() reads it.
[[nodiscard]] QTimeZone zoneOf(const ICalendarTime &time, const QTimeZone &local = QTimeZone::systemTimeZone());

/// Every occurrence of `data`'s events that overlaps [start, end), repeating events expanded
/// (RRULE, RDATE, EXDATE, edited occurrences) and cancelled ones left out, in file order.
/// Occurrences are titled with `calendarTitle` and coloured with `data.color`.
[[nodiscard]] QList<CalendarStoreEvent> expand(const ICalendarData &data, const QString &calendarTitle,
                                               const QDateTime &start, const QDateTime &end,
                                               const QTimeZone &local = QTimeZone::systemTimeZone());

} // namespace ICalendar
