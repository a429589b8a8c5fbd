#pragma once

#include "CorvaneModels/Calendar/CalendarEvent.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The calendar card's carousel and the texts and tint of one event's page at a moment, as the
/// singleton `CalendarCardLogic`; which content the card shows comes from CalendarCardModel.
class CalendarCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// A page's colour.
    enum Tint {
        /// The event has ended.
        Secondary,
        /// From 300 seconds before its start: orange.
        Imminent,
        /// Later: the card's accent.
        Accent,
    };
    Q_ENUM(Tint)

    /// How many ended and coming events the carousel keeps.
    static constexpr int pastCount = 2;
    static constexpr int nextCount = 5;

    using QObject::QObject;

    /// The carousel: the last two of `timeline` that have ended at `now`, then the first five
    /// that have not, each in timeline order.
    [[nodiscard]] static QList<CalendarEvent> carousel(const QList<CalendarEvent> &timeline, const QDateTime &now);
    /// The first coming event of the carousel, else its last ended one; none when it is empty.
    [[nodiscard]] static std::optional<CalendarEvent> defaultSelection(const QList<CalendarEvent> &timeline,
                                                                       const QDateTime &now);

    // The enumeration named with its class, as QML's compiler finds it only so.
    Q_INVOKABLE [[nodiscard]] static CalendarCardLogic::Tint tintKind(const CalendarEvent &event, const QDateTime &now);
    Q_INVOKABLE [[nodiscard]] static bool isPast(const CalendarEvent &event, const QDateTime &now);
    /// "EARLIER" or "UP NEXT".
    Q_INVOKABLE [[nodiscard]] static QString headerTitle(const CalendarEvent &event, const QDateTime &now);
    /// The end time of an ended event, else the start, as the locale's hour and minute.
    Q_INVOKABLE [[nodiscard]] static QString headerTime(const CalendarEvent &event, const QDateTime &now);
    [[nodiscard]] static QString headerTime(const CalendarEvent &event, const QDateTime &now, const QLocale &locale);
    /// "Ended", or the countdown to the start ("In 5 min", "Live now").
    Q_INVOKABLE [[nodiscard]] static QString statusText(const CalendarEvent &event, const QDateTime &now);
    Q_INVOKABLE [[nodiscard]] static bool hasLink(const CalendarEvent &event) { return event.url.has_value(); }
};
