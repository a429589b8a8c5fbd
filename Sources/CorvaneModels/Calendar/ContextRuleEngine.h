#pragma once

#include "CalendarEvent.h"
#include "CorvaneModels/System/BatterySnapshot.h"

#include <QtCore/QDateTime>

#include <optional>

/// The rules behind the context banners for a meeting that starts soon and a battery that has
/// just gone low.
namespace ContextRuleEngine {

/// True when `event` starts after `now` but no more than `lead` seconds after it, and has not
/// ended.
[[nodiscard]] bool meetingStartsSoon(const CalendarEvent &event,
                                     const QDateTime &now = QDateTime::currentDateTimeUtc(),
                                     double lead = 300);

/// True on the step to a level below `threshold` percent while not charging: the previous
/// reading was absent, at or above the threshold, or charging. Later low readings stay false.
[[nodiscard]] bool crossedLowBattery(const std::optional<BatterySnapshot> &previous,
                                     const std::optional<BatterySnapshot> &current,
                                     qint64 threshold = 20);

} // namespace ContextRuleEngine
