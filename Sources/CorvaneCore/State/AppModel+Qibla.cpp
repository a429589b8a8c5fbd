// Values over the stored location (whether access was refused, and the direction and distance
// to the Kaaba), and the choice to follow the current location.
#include "AppModel.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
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

void AppModel::updateUseCurrentLocation(bool on)
{
    trace("updateUseCurrentLocation"_L1);
    if (on == useCurrentLocation())
        return;
    setUseCurrentLocation(on);
    defaults().set(u"useCurrentLocation"_s, on);
    // Times of the other place must not show as this one's.
    setPrayer(std::nullopt);
    setPrayerUpdatedAt(std::nullopt);
    if (on) {
        requestCurrentLocation();
        return;
    }
    setLocationStatus(std::nullopt);
    refreshPrayer();
    refreshWeather();
}
