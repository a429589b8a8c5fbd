#pragma once

#include "CalendarCase.h"
#include "CalendarEvent.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <iterator>
#include <optional>
#include <variant>

/// What the calendar module has to show: an event, or why there is none. Starts as
/// `NotDetermined`.
struct CalendarState {
    Q_GADGET
    QML_VALUE_TYPE(calendarState)
    /// The case, a CalendarCase.Kind. Read as a number: Qt 6.4's compiled bindings fail on a
    /// value type's property of an enumeration type; views compare it with the enumeration's names.
    Q_PROPERTY(int kind READ kindValue CONSTANT FINAL)
    /// The event to show; an empty event in every other case, where hasEvent is false.
    Q_PROPERTY(CalendarEvent event READ eventOrNone CONSTANT FINAL)
    Q_PROPERTY(bool hasEvent READ hasEvent CONSTANT FINAL)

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

    [[nodiscard]] CalendarCase::Kind kind() const
    {
        // In the order of the variant's alternatives.
        static constexpr CalendarCase::Kind kinds[] = {CalendarCase::NotDetermined, CalendarCase::Event,
                                                       CalendarCase::Checking, CalendarCase::Denied, CalendarCase::Clear};
        static_assert(std::size(kinds) == std::variant_size_v<decltype(value)>);
        return kinds[value.index()];
    }
    [[nodiscard]] int kindValue() const { return kind(); }

    /// The event to show; none in every other case.
    [[nodiscard]] std::optional<CalendarEvent> event() const
    {
        if (const Event *shown = std::get_if<Event>(&value))
            return shown->event;
        return std::nullopt;
    }
    [[nodiscard]] CalendarEvent eventOrNone() const { return event().value_or(CalendarEvent()); }
    [[nodiscard]] bool hasEvent() const { return std::holds_alternative<Event>(value); }
};
