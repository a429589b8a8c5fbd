#pragma once

#include "ICalendarEntry.h"
#include "ICalendarZone.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>

#include <optional>

/// One parsed iCalendar source.
struct ICalendarData {
    /// X-WR-CALNAME or NAME of the file; empty when it has none.
    QString title;
    /// COLOR or X-APPLE-CALENDAR-COLOR of the file.
    std::optional<QColor> color;
    QList<ICalendarEntry> entries;
    /// The file's own zone definitions (VTIMEZONE) by their TZID, for names the system lacks.
    QHash<QString, ICalendarZone> zones;
    /// Events left out because they could not be read (no usable start).
    int unreadableEvents = 0;
    /// Lines skipped: not a property at all, or a value that could not be read.
    int unreadableLines = 0;
    /// Properties allowed once that an event gives more than once (the first one counts).
    QStringList repeatedProperties;
    /// Zone names known neither to the file nor to the system; their times are read as UTC.
    QStringList unknownZones;

    friend bool operator==(const ICalendarData &, const ICalendarData &) = default;
};
