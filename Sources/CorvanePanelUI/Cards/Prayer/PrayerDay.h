#pragma once

#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Prayer/PrayerTime.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

/// The two rules of the prayer card's rows. Pure.
namespace PrayerDay {

/// Whether the prayer's time is at or before `now`: its exact moment when it has one, else its
/// "HH:mm" text on the day of `now` in `calendar`. A text that is not two whole numbers (or no
/// valid clock time) never counts as passed.
[[nodiscard]] bool hasPassed(const PrayerTime &prayer, const QDateTime &now, const CalendarContext &calendar);

/// "now", "in 45m" or "in 1h 5m": the minutes from `now` to `target`, rounded up.
[[nodiscard]] QString countdown(const QDateTime &target, const QDateTime &now);

} // namespace PrayerDay
