// The Ramadan glance: computed afresh on every read.
#include "AppModel.h"

#include "CorvanePlatform/Localization/IslamicCalendar.h"

bool AppModel::isRamadan() const
{
    return IslamicCalendar::ummAlQuraMonth(now()) == 9;
}
