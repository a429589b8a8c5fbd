// The weather section's own model operations: the place mode shared with prayer times and
// the Qibla, the typed weather place and the temperature unit.
#include "AppModel.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

using namespace Qt::StringLiterals;

void AppModel::switchCurrentLocation(bool on)
{
    trace("switchCurrentLocation"_L1);
    if (on == useCurrentLocation())
        return;
    setUseCurrentLocation(on);
    defaults().set(u"useCurrentLocation"_s, on);
    // No stale times for the place left behind.
    setPrayer(std::nullopt);
    setPrayerUpdatedAt(std::nullopt);
    if (on) {
        // The location request refreshes prayer times and weather once it has a place.
        requestCurrentLocation();
        return;
    }
    setLocationStatus(std::nullopt);
    refreshPrayer();
    refreshWeather();
}

void AppModel::saveWeatherLocation(const QString &city, const QString &country)
{
    trace("saveWeatherLocation"_L1);
    setWeatherCity(city.trimmed());
    setWeatherCountry(country.trimmed());
    defaults().set(u"weatherCity"_s, weatherCity());
    defaults().set(u"weatherCountry"_s, weatherCountry());
    refreshWeather();
}

void AppModel::changeWeatherUnits(bool fahrenheit)
{
    trace("changeWeatherUnits"_L1);
    if (fahrenheit == weatherUsesFahrenheit())
        return;
    // Temperatures are converted when shown: nothing is fetched again.
    setWeatherUsesFahrenheit(fahrenheit);
    defaults().set(u"weatherUsesFahrenheit"_s, fahrenheit);
}
