#pragma once

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>
#include <QtCore/QTimeZone>

#include <optional>

/// The calendar that time rules read clock times and days in: a Gregorian calendar in one
/// time zone, with the week starting on `firstDayOfWeek`. Rules take it as an argument, so
/// tests pin both; the application passes current().
///
/// Wall-clock times are resolved by one explicit rule rather than by how QDateTime treats
/// daylight-saving changes: a time that does not exist on a day (it falls in a gap) becomes
/// the next existing time, which is the moment the gap ends; a time that occurs twice becomes
/// the first of the two.
struct CalendarContext {
    /// An invalid zone is read as UTC.
    QTimeZone timeZone = QTimeZone::utc();
    Qt::DayOfWeek firstDayOfWeek = Qt::Monday;

    friend bool operator==(const CalendarContext &, const CalendarContext &) = default;

    /// The system time zone and the default locale's first day of the week.
    [[nodiscard]] static CalendarContext current();

    /// The calendar day that contains `instant`; invalid for an invalid instant.
    [[nodiscard]] QDate day(const QDateTime &instant) const;
    /// The wall-clock time of `instant` on its day.
    [[nodiscard]] QTime timeOfDay(const QDateTime &instant) const;

    /// The instant (in UTC) when the clock shows `time` on `day`, by the rule above; none for
    /// an invalid day or time.
    [[nodiscard]] std::optional<QDateTime> instant(QDate day, QTime time) const;
    /// The first instant of `day`: its midnight, or the end of a gap that swallows midnight.
    [[nodiscard]] std::optional<QDateTime> startOfDay(QDate day) const;
    /// `instant` moved by whole calendar days, keeping its wall-clock time where that exists
    /// on the new day (resolved by the rule above otherwise).
    [[nodiscard]] std::optional<QDateTime> addingDays(const QDateTime &instant, qint64 days) const;

    /// The zone actually used: `timeZone`, or UTC when that is invalid.
    [[nodiscard]] QTimeZone effectiveTimeZone() const;
};
