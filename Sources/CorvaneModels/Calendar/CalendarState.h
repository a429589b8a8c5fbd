#pragma once

#include "CalendarEvent.h"
#include "CorvaneModels/Qml/QmlValue.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <variant>

/// What the calendar module has to show: an event, or why there is none. Starts as
/// `NotDetermined`.
struct CalendarState {
    Q_GADGET
    QML_VALUE_TYPE(calendarState)
    /// The case: "notDetermined", "event", "checking", "denied" or "clear".
    Q_PROPERTY(QString kind READ kind CONSTANT FINAL)
    /// The event to show; undefined in every other case.
    Q_PROPERTY(QVariant event READ qmlEvent CONSTANT FINAL)

    [[nodiscard]] QVariant qmlEvent() const { return QmlValue::toQml(event()); }

public:
    /// Access is granted and this is the event to show.
    struct Event {
        CalendarEvent event;
        friend bool operator==(const Event &, const Event &) = default;
    };
    /// Calendar access has not been asked for yet.
    struct NotDetermined {
        friend bool operator==(const NotDetermined &, const NotDetermined &) = default;
    };
    /// Access is being requested or the calendars are being read.
    struct Checking {
        friend bool operator==(const Checking &, const Checking &) = default;
    };
    /// The user refused calendar access.
    struct Denied {
        friend bool operator==(const Denied &, const Denied &) = default;
    };
    /// Access is granted and there is no upcoming event.
    struct Clear {
        friend bool operator==(const Clear &, const Clear &) = default;
    };

    std::variant<NotDetermined, Event, Checking, Denied, Clear> value;

    friend bool operator==(const CalendarState &, const CalendarState &) = default;

    [[nodiscard]] QString kind() const
    {
        // In the order of the variant's alternatives.
        static constexpr const char *names[] = {"notDetermined", "event", "checking", "denied", "clear"};
        static_assert(std::size(names) == std::variant_size_v<decltype(value)>);
        return QString::fromLatin1(names[value.index()]);
    }

    /// The event to show; none in every other case.
    [[nodiscard]] std::optional<CalendarEvent> event() const
    {
        if (const Event *shown = std::get_if<Event>(&value))
            return shown->event;
        return std::nullopt;
    }
};
