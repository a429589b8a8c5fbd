#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QColor>

#include <optional>

/// One event occurrence as a calendar store lists it, before it becomes a CalendarEvent.
struct CalendarStoreEvent {
    QString title;
    QDateTime startDate;
    QDateTime endDate;
    /// Title of the calendar that holds the event.
    QString calendarTitle;
    /// The event's own link field.
    std::optional<QUrl> url;
    std::optional<QString> location;
    std::optional<QString> notes;
    bool isAllDay = false;
    std::optional<QColor> calendarColor;

    friend bool operator==(const CalendarStoreEvent &, const CalendarStoreEvent &) = default;
};
