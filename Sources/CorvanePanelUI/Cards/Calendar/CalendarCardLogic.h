#pragma once

#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneModels/Calendar/CalendarEvent.h"
#include "CorvaneModels/Calendar/CalendarState.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the calendar card shows, as the singleton `CalendarCardLogic`: which of its content
/// states applies, and the texts and tint of one event's page at a moment.
class CalendarCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// How many ended and coming events the carousel keeps.
    static constexpr int pastCount = 2;
    static constexpr int nextCount = 5;

    using QObject::QObject;

    /// The carousel: the last two of `timeline` that have ended at `now`, then the first five
    /// that have not, each in timeline order.
    Q_INVOKABLE [[nodiscard]] static QList<CalendarEvent> carousel(const QList<CalendarEvent> &timeline,
                                                                   const QDateTime &now);
    /// The first coming event of the carousel, else its last ended one; none when it is empty.
    [[nodiscard]] static std::optional<CalendarEvent> defaultSelection(const QList<CalendarEvent> &timeline,
                                                                       const QDateTime &now);

    /// The content: "paged" (two events or more), "single" (one), else by the calendar's state:
    /// "event" (its next event), "notDetermined", "checking", "denied" or "clear".
    [[nodiscard]] static QString variant(const QList<CalendarEvent> &timeline, const CalendarState &state,
                                         const QDateTime &now);
    /// variant() of the calendar feature's timeline and state; "notDetermined" without one.
    Q_INVOKABLE [[nodiscard]] static QString variant(CalendarFeatureState *calendar, const QDateTime &now);
    /// The event a single page shows: the carousel's one event, else the state's event.
    [[nodiscard]] static QVariant singleEvent(const QList<CalendarEvent> &timeline, const CalendarState &state,
                                              const QDateTime &now);
    /// singleEvent() of the calendar feature's timeline and state; none without one.
    Q_INVOKABLE [[nodiscard]] static QVariant singleEvent(CalendarFeatureState *calendar, const QDateTime &now);

    /// A page's colour: "secondary" once the event has ended, "imminent" (orange) from 300
    /// seconds before its start, else "accent".
    Q_INVOKABLE [[nodiscard]] static QString tintKind(const CalendarEvent &event, const QDateTime &now);
    Q_INVOKABLE [[nodiscard]] static bool isPast(const CalendarEvent &event, const QDateTime &now);
    /// "EARLIER" or "UP NEXT".
    Q_INVOKABLE [[nodiscard]] static QString headerTitle(const CalendarEvent &event, const QDateTime &now);
    /// The end time of an ended event, else the start, as the locale's hour and minute.
    Q_INVOKABLE [[nodiscard]] static QString headerTime(const CalendarEvent &event, const QDateTime &now);
    [[nodiscard]] static QString headerTime(const CalendarEvent &event, const QDateTime &now, const QLocale &locale);
    /// "Ended", or the countdown to the start ("In 5 min", "Live now").
    Q_INVOKABLE [[nodiscard]] static QString statusText(const CalendarEvent &event, const QDateTime &now);
    Q_INVOKABLE [[nodiscard]] static bool hasLink(const CalendarEvent &event) { return event.url.has_value(); }

    /// The empty states' message, chip title and chip symbol; empty where a state has none.
    Q_INVOKABLE [[nodiscard]] static QString emptyMessage(const QString &variant);
    Q_INVOKABLE [[nodiscard]] static QString chipTitle(const QString &variant);
    Q_INVOKABLE [[nodiscard]] static QString chipSymbol(const QString &variant);
};
