#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// One event read from the user's calendars.
struct CalendarEvent {
    QString title;
    QDateTime startDate;
    QDateTime endDate;
    /// Name of the calendar that holds the event.
    QString calendar;
    /// A link of the event, for example a meeting link.
    std::optional<QUrl> url;
    bool isAllDay = false;
    /// The calendar's colour as hexadecimal text, when known.
    std::optional<QString> colorHex;

    friend bool operator==(const CalendarEvent &, const CalendarEvent &) = default;

    /// True once `endDate` is at or before `now` (an event ending exactly now has ended).
    [[nodiscard]] bool hasEnded(const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    /// True when the event starts within 300 seconds of `now`, or has already started.
    [[nodiscard]] bool isImminent(const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    /// "Live now", "Starting", "In 5 min", "In 1h 30m", "In 2h": the time to `startDate`
    /// counted in whole minutes, rounded up.
    [[nodiscard]] QString countdown(const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
};

[[nodiscard]] size_t qHash(const CalendarEvent &event, size_t seed = 0) noexcept;
