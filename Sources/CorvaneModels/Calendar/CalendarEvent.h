#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// One event read from the user's calendars.
struct CalendarEvent {
    Q_GADGET
    QML_VALUE_TYPE(calendarEvent)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QDateTime startDate MEMBER startDate CONSTANT FINAL)
    Q_PROPERTY(QDateTime endDate MEMBER endDate CONSTANT FINAL)
    Q_PROPERTY(QString calendar MEMBER calendar CONSTANT FINAL)
    /// The event's link; empty when hasUrl is false.
    Q_PROPERTY(QUrl url READ urlOrEmpty CONSTANT FINAL)
    Q_PROPERTY(bool hasUrl READ hasUrl CONSTANT FINAL)
    Q_PROPERTY(bool isAllDay MEMBER isAllDay CONSTANT FINAL)
    /// The calendar's colour; empty when hasColorHex is false.
    Q_PROPERTY(QString colorHex READ colorHexOrEmpty CONSTANT FINAL)
    Q_PROPERTY(bool hasColorHex READ hasColorHex CONSTANT FINAL)

public:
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

    [[nodiscard]] QUrl urlOrEmpty() const { return url.value_or(QUrl()); }
    [[nodiscard]] bool hasUrl() const { return url.has_value(); }
    [[nodiscard]] QString colorHexOrEmpty() const { return colorHex.value_or(QString()); }
    [[nodiscard]] bool hasColorHex() const { return colorHex.has_value(); }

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
