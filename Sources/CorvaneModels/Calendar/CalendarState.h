#pragma once

#include "CalendarEvent.h"

#include <optional>
#include <variant>

/// What the calendar module has to show: an event, or why there is none. Starts as
/// `NotDetermined`.
struct CalendarState {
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

    /// The event to show; none in every other case.
    [[nodiscard]] std::optional<CalendarEvent> event() const
    {
        if (const Event *shown = std::get_if<Event>(&value))
            return shown->event;
        return std::nullopt;
    }
};
