// The current location and the system's privacy settings.
#include "AppModel.h"

using namespace Qt::StringLiterals;

void AppModel::requestCurrentLocation()
{
    trace("requestCurrentLocation"_L1);
}

void AppModel::openLocationSettings()
{
    trace("openLocationSettings"_L1);
}
