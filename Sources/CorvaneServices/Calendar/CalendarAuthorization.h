#pragma once

/// What the calendar store allows this application, as the store reports it.
enum class CalendarAuthorization {
    notDetermined, ///< nothing decided yet (no calendar added)
    restricted,
    denied,        ///< the calendars cannot be read
    fullAccess,
    writeOnly,     ///< not enough to read events
};
