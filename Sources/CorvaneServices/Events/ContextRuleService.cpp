#include "ContextRuleService.h"

#include "CorvaneModels/Calendar/ContextRuleEngine.h"
#include "CorvanePlatform/Localization/Localization.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace ContextRuleService {

std::optional<SystemEvent> lowBatteryEvent(const std::optional<BatterySnapshot> &previous,
                                           const std::optional<BatterySnapshot> &current)
{
    if (!current || !ContextRuleEngine::crossedLowBattery(previous, current, 20))
        return std::nullopt;
    SystemEvent event;
    event.eyebrow = localized(CORVANE_TR_NOOP("BATTERY ALERT"));
    event.title = localized(CORVANE_TR_NOOP("Low battery"));
    event.detail = QString::number(current->level) + localized(CORVANE_TR_NOOP("% remaining"));
    event.symbol = u"battery.25percent"_s;
    return event;
}

std::optional<SystemEvent> meetingEvent(const CalendarEvent &event, const QDateTime &now)
{
    if (!ContextRuleEngine::meetingStartsSoon(event, now, 300))
        return std::nullopt;
    const double seconds = static_cast<double>(now.msecsTo(event.startDate)) / 1000.0;
    const auto minutes = static_cast<qint64>(std::ceil(seconds / 60.0));
    const qint64 shown = minutes < 2 ? 1 : minutes;

    SystemEvent banner;
    banner.eyebrow = localized(CORVANE_TR_NOOP("MEETING SOON"));
    banner.title = event.title;
    banner.detail = localized(CORVANE_TR_NOOP("Starts in ")) + QString::number(shown) + localized(CORVANE_TR_NOOP(" min"));
    banner.symbol = u"video.fill"_s;
    banner.action = SystemEventAction::joinMeeting;
    return banner;
}

} // namespace ContextRuleService
