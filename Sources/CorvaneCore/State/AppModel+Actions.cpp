// A banner's button.
#include "AppModel.h"
#include "CorvaneFeatures/Calendar/CalendarFeature.h"

using namespace Qt::StringLiterals;

void AppModel::performSystemEventAction(SystemEventAction action)
{
    trace("performSystemEventAction"_L1);
    switch (action) {
    case SystemEventAction::joinMeeting:
        // The event is chosen when the button is pressed, by the model's clock; with none to join,
        // nothing is opened.
        if (const std::optional<CalendarEvent> event = calendar()->joinableEvent(now()))
            calendar()->openEvent(*event);
        return;
    }
}
