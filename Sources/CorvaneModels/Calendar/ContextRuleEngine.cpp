#include "ContextRuleEngine.h"

namespace ContextRuleEngine {

bool meetingStartsSoon(const CalendarEvent &event, const QDateTime &now, double lead)
{
    if (!now.isValid() || !event.startDate.isValid() || !event.endDate.isValid())
        return false;
    const double untilStart = double(now.msecsTo(event.startDate)) / 1000.0;
    return untilStart > 0 && untilStart <= lead && event.endDate > now;
}

bool crossedLowBattery(const std::optional<BatterySnapshot> &previous,
                       const std::optional<BatterySnapshot> &current, qint64 threshold)
{
    if (!current || current->isCharging || current->level >= threshold)
        return false;
    return !previous || previous->level >= threshold || previous->isCharging;
}

} // namespace ContextRuleEngine
