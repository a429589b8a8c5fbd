#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

/// The clock's two lines, in English whatever the user's language: the time ("21:05",
/// "9:05:09 PM") and the date ("Mon, Mar 11"), in UTC or in the system's time zone.
namespace ClockFace {

[[nodiscard]] QString timeText(const QDateTime &date, bool usesUTC, bool uses24Hour, bool showsSeconds);
[[nodiscard]] QString dateText(const QDateTime &date, bool usesUTC);

} // namespace ClockFace
