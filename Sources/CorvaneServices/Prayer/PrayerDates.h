#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QTimeZone>

#include <optional>

/// Dates exchanged with the prayer-time sources: fixed patterns in an explicitly given zone,
/// English month abbreviations whatever the user's locale, and no lenient reading.
namespace PrayerDates {

/// `instant` written with `pattern` (Qt's date-format letters) in `zone`.
[[nodiscard]] QString format(const QDateTime &instant, const QTimeZone &zone, QStringView pattern);

/// `text` read strictly against `pattern` as a wall-clock time in `zone`. The pattern knows
/// "dd", "MM", "MMM" (English abbreviation), "yyyy", "HH", "mm", "ss" and literal characters;
/// numbers take one or two digits (exactly four for the year) and must be in range, and
/// nothing may be left over. None when the text does not fit or names no real day.
[[nodiscard]] std::optional<QDateTime> parse(QStringView text, QStringView pattern, const QTimeZone &zone);

/// The first instant of the day containing `instant`, in `zone`.
[[nodiscard]] std::optional<QDateTime> startOfDay(const QDateTime &instant, const QTimeZone &zone);
/// The first instant of the day after the one containing `instant`, in `zone`: when a
/// schedule for that day stops holding.
[[nodiscard]] std::optional<QDateTime> endOfDay(const QDateTime &instant, const QTimeZone &zone);
/// `instant` moved by whole calendar days in `zone`, keeping its clock time.
[[nodiscard]] std::optional<QDateTime> addingDays(const QDateTime &instant, int days, const QTimeZone &zone);

/// An internet date-time with seconds and a zone and no fraction:
/// "2025-03-01T05:58:00+08:00" or "…Z". None for anything else.
[[nodiscard]] std::optional<QDateTime> internetDateTime(QStringView text);

} // namespace PrayerDates
