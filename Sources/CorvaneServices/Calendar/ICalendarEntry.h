#pragma once

#include "ICalendarTime.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// One VEVENT of an iCalendar file, with its recurrence rule not yet expanded.
struct ICalendarEntry {
    QString uid;
    QString title;
    std::optional<QString> location;
    std::optional<QString> notes;
    std::optional<QUrl> url;
    ICalendarTime start;
    std::optional<ICalendarTime> end;
    /// From DURATION, when there is no end.
    std::optional<qint64> durationSeconds;
    /// RRULE text, empty when the event does not repeat by rule.
    QString rrule;
    QList<ICalendarTime> rdates;
    QList<ICalendarTime> exdates;
    /// Set on an edited occurrence of a repeating event: the occurrence it replaces.
    std::optional<ICalendarTime> recurrenceId;
    bool cancelled = false;

    friend bool operator==(const ICalendarEntry &, const ICalendarEntry &) = default;
};
