/*
 * Reads the system time and provides the one shared clock.
 */
#include "WidgetClock.h"

QDateTime WidgetClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

const WidgetClock &WidgetClock::system()
{
    static const WidgetClock clock;
    return clock;
}
