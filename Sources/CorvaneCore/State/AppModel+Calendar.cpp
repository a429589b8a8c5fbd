// Calendar: the next event, the timeline and the calendar application.
#include "AppModel.h"

using namespace Qt::StringLiterals;

QCoro::Task<void> AppModel::refreshCalendar(bool)
{
    trace("refreshCalendar"_L1);
    co_return;
}

void AppModel::openCalendarApp()
{
    trace("openCalendarApp"_L1);
}
