#pragma once

#include "ICalendarEntry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <optional>

/// One parsed iCalendar source.
struct ICalendarData {
    /// X-WR-CALNAME or NAME of the file; empty when it has none.
    QString title;
    /// COLOR or X-APPLE-CALENDAR-COLOR of the file.
    std::optional<QColor> color;
    QList<ICalendarEntry> entries;

    friend bool operator==(const ICalendarData &, const ICalendarData &) = default;
};
