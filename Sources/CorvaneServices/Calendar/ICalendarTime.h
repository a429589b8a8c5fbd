#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QTime>

/// A date or date-time as an iCalendar file writes it: wall-clock fields and how to read them.
struct ICalendarTime {
    QDate date;
    QTime time;
    /// A whole day (all-day events).
    bool isDate = false;
    bool isUtc = false;
    /// The named time zone of the wall time; empty for floating (local) times.
    QString tzid;

    friend bool operator==(const ICalendarTime &, const ICalendarTime &) = default;
};
