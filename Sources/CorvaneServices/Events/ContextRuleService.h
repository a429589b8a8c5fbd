#pragma once

#include "CorvaneModels/Calendar/CalendarEvent.h"
#include "CorvaneModels/System/BatterySnapshot.h"
#include "CorvaneModels/System/SystemEvent.h"

#include <QtCore/QDateTime>

#include <optional>

/// The context banners: a battery that has just gone low, and a meeting about to start.
namespace ContextRuleService {

/// The low-battery banner when the battery has just dropped below 20% while not charging.
[[nodiscard]] std::optional<SystemEvent> lowBatteryEvent(const std::optional<BatterySnapshot> &previous,
                                                         const std::optional<BatterySnapshot> &current);

/// The meeting banner when `event` starts within five minutes of `now`, with a join action.
[[nodiscard]] std::optional<SystemEvent> meetingEvent(const CalendarEvent &event,
                                                      const QDateTime &now = QDateTime::currentDateTimeUtc());

} // namespace ContextRuleService
