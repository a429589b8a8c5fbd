#pragma once

#include "CalendarStoreEvent.h"
#include "ICalendarData.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimeZone>

#include <optional>

/// Reading iCalendar (RFC 5545) text. Safe to call from any thread.
namespace ICalendar {

/// Cap on the occurrences one source gives for one window, so a calendar from anywhere
/// cannot flood the views.
inline constexpr int maxEventsPerWindow = 2000;
/// Cap on the steps through repeat rules in one expansion of one source, so no rule can
/// stall a refresh.
inline constexpr int maxRuleSteps = 20000;
/// Longer events are read as lasting this long.
inline constexpr qint64 maxEventSeconds = 366 * 86400;

/// The calendar in `text`, or none with a user-facing reason in `error` when it is not a
/// readable iCalendar file. Events that cannot be read are left out and counted.
[[nodiscard]] std::optional<ICalendarData> parse(const QByteArray &text, QString *error = nullptr);

/// The system's zone for a TZID as calendar programs write it: an Olson name, one behind a
/// folder ("posix/…", "right/…") or a program's own path ("/mozilla.org/…/Europe/Berlin"),
/// or a Windows zone name. None when the system knows no such zone.
[[nodiscard]] std::optional<QTimeZone> systemZone(const QString &tzid);

/// Every occurrence of `data`'s events that overlaps [start, end), repeating events expanded
/// (RRULE, RDATE, EXDATE, edited occurrences) and cancelled ones left out, in file order.
/// Times with a TZID are read in the system's zone of that name, else in the file's own
/// definition of it, else as UTC; floating times and whole days are read in `local`. Occurrences are
/// titled with `calendarTitle` and coloured with `data.color`. `cut` tells whether the caps
/// above left occurrences out.
[[nodiscard]] QList<CalendarStoreEvent> expand(const ICalendarData &data, const QString &calendarTitle,
                                               const QDateTime &start, const QDateTime &end,
                                               const QTimeZone &local = QTimeZone::systemTimeZone(),
                                               bool *cut = nullptr);

/// User-facing sentences about what could not be read in `data`, naming the source `name`.
[[nodiscard]] QStringList problems(const ICalendarData &data, const QString &name);
/// The sentence for a source whose events in a window were more than the cap.
[[nodiscard]] QString cutProblem(const QString &name);

} // namespace ICalendar
