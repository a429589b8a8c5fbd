// Read-only values over the stored location: whether access was refused, and the direction
// and distance to the Kaaba.
#include "AppModel.h"

#include "CorvaneServices/Location/LocationService.h"
#include "CorvaneServices/Prayer/Qibla.h"

using namespace Qt::StringLiterals;

bool AppModel::locationAccessDenied() const
{
    const std::optional<QString> &status = locationStatus();
    if (!status)
        return false;
    // The sentence is translated; the English word is not in every language.
    return *status == LocationService::statusSentence(LocationError::denied)
        || status->contains("denied"_L1, Qt::CaseSensitive);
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
