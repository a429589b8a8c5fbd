#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QStringView>

#include <optional>

struct CalendarContext;

/// Reading the "HH:mm" clock texts that prayer providers write.
namespace PrayerClock {

/// An hour and a minute as read, not yet checked against a day (either may be out of range).
struct Reading {
    qint64 hour = 0;
    qint64 minute = 0;

    friend bool operator==(const Reading &, const Reading &) = default;
};

/// A whole number: ASCII decimal digits with an optional leading sign and nothing else (no
/// spaces); none when the text is anything else or does not fit 64 bits.
[[nodiscard]] std::optional<qint64> wholeNumber(QStringView text);

/// The text split at every ":" with empty pieces left out; pieces that are not whole numbers
/// are dropped, and the text is usable only when exactly two numbers remain.
[[nodiscard]] std::optional<Reading> reading(QStringView text);

/// The moment the clock shows `reading` (second 0) on the calendar day that contains
/// `instant`; a time in a daylight-saving gap is the gap's end, a repeated time the first of
/// the two. None when the hour or minute is out of range.
[[nodiscard]] std::optional<QDateTime> moment(Reading reading, const QDateTime &instant,
                                              const CalendarContext &calendar);

/// moment() of a text that reading() accepts; none otherwise.
[[nodiscard]] std::optional<QDateTime> moment(QStringView text, const QDateTime &instant,
                                              const CalendarContext &calendar);

} // namespace PrayerClock
