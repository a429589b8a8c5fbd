// Read-only values over the stored location: whether access was refused, and the direction
// and distance to the Kaaba.
#include "AppModel.h"

#include "CorvaneServices/Location/LocationService.h"
#include "CorvaneServices/Prayer/Qibla.h"

using namespace Qt::StringLiterals;

bool AppModel::locationAccessDenied() const
{
    return LocationService::isDenial(locationStatus());
}

std::optional<double> AppModel::qiblaBearing() const
{
    if (!currentLatitude() || !currentLongitude())
        return std::nullopt;
    return Qibla::bearing(*currentLatitude(), *currentLongitude());
}

std::optional<QString> AppModel::qiblaDisplay() const
{
    const std::optional<double> bearing = qiblaBearing();
    if (!bearing)
        return std::nullopt;
    return Qibla::display(*bearing);
}

std::optional<double> AppModel::qiblaDistanceKilometres() const
{
    if (!currentLatitude() || !currentLongitude())
        return std::nullopt;
    return Qibla::distanceKilometres(*currentLatitude(), *currentLongitude());
}
