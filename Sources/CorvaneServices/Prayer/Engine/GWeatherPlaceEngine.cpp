/*
 * Reads cities from libgweather and towns from geonames into the one Place type, and finds the
 * city nearest a position. places() picks the database to list, while nearestCity() asks
 * libgweather directly; both weather routes build their result in weatherCity(). Nothing is cached
 * here, so each call reads the library again. Texts are copied into QString, so a Place stays
 * valid after the library object behind it is released.
 */
#include "CorvanePlatform/Core/EngineLibrary.h"
#include "CorvaneServices/Prayer/PlaceDatabaseEngine.h"

// GLib names a member "signals", which Qt's keyword macro would rewrite.
#pragma push_macro("signals")
#undef signals
#include <geonames.h>
#include <libgweather/gweather.h>
#pragma pop_macro("signals")

namespace {

using Place = PlaceDatabaseEngine::Place;

/// One city of the weather database; `world` is its root, to name the city's country.
Place weatherCity(GWeatherLocation *world, GWeatherLocation *city)
{
    // Borrows both locations; the caller keeps its reference to `city`.
    Place place;
    place.name = QString::fromUtf8(gweather_location_get_name(city));
    place.englishName = QString::fromUtf8(gweather_location_get_english_name(city));
    const char *code = gweather_location_get_country(city);
    place.countryCode = QString::fromUtf8(code);
    // Without a code there is nothing to look up, and both country fields stay empty.
    if (code) {
        if (GWeatherLocation *country = gweather_location_find_by_country_code(world, code)) {
            place.countryName = QString::fromUtf8(gweather_location_get_english_name(country));
            g_object_unref(country);
        }
    }
    place.located = gweather_location_has_coords(city);
    if (place.located)
        gweather_location_get_coords(city, &place.latitude, &place.longitude);
    place.timeZone = QString::fromUtf8(gweather_location_get_timezone_str(city));
    return place;
}

// Walks the tree depth first, appending cities and descending into every other level; nothing
// below a city is visited. Leaving the loop early would leak `child`, because only the next call
// takes it back.
void collectCities(GWeatherLocation *world, GWeatherLocation *location, QList<Place> &cities)
{
    GWeatherLocation *child = nullptr;
    // next_child() takes the previous child back and hands out the next one.
    while ((child = gweather_location_next_child(location, child)) != nullptr) {
        if (gweather_location_get_level(child) == GWEATHER_LOCATION_CITY)
            cities.append(weatherCity(world, child));
        else
            collectCities(world, child, cities);
    }
}

QList<Place> weatherCities()
{
    QList<Place> cities;
    // The world is the library's own, not ours to release.
    if (GWeatherLocation *world = gweather_location_get_world())
        collectCities(world, world, cities);
    return cities;
}

QList<Place> geoNamesTowns()
{
    QList<Place> towns;
    const gint count = geonames_get_n_cities();
    towns.reserve(count);
    for (gint at = 0; at < count; ++at) {
        GeonamesCity *town = geonames_get_city(at);
        if (!town)
            continue;
        Place place;
        place.name = QString::fromUtf8(geonames_city_get_name(town));
        // geonames is asked for one name only, so it serves as both.
        place.englishName = place.name;
        place.countryCode = QString::fromUtf8(geonames_city_get_country_code(town));
        place.countryName = QString::fromUtf8(geonames_city_get_country(town));
        place.located = true;
        place.latitude = geonames_city_get_latitude(town);
        place.longitude = geonames_city_get_longitude(town);
        place.timeZone = QString::fromUtf8(geonames_city_get_timezone(town));
        // Each town is ours to free, and only after its last field has been copied.
        geonames_city_free(town);
        towns.append(std::move(place));
    }
    return towns;
}

class GWeatherPlaceEngine final : public PlaceDatabaseEngine
{
public:
    QList<Place> places(Database database) const override;
    std::optional<Place> nearestCity(double latitude, double longitude) const override;
};

} // namespace

CORVANE_ENGINE(GWeatherPlaceEngine)

QList<Place> GWeatherPlaceEngine::places(Database database) const
{
    switch (database) {
    case Database::WeatherCities:
        return weatherCities();
    case Database::GeoNamesTowns:
        return geoNamesTowns();
    }
    return {};
}

// Gives nothing when the database cannot be loaded or finds no city. No distance is checked here,
// so the result may lie far from the position asked.
std::optional<Place> GWeatherPlaceEngine::nearestCity(double latitude, double longitude) const
{
    GWeatherLocation *world = gweather_location_get_world();
    if (!world)
        return std::nullopt;
    GWeatherLocation *city = gweather_location_find_nearest_city(world, latitude, longitude);
    if (!city)
        return std::nullopt;
    Place place = weatherCity(world, city);
    // Unlike the world, the found city comes with a reference of its own.
    g_object_unref(city);
    return place;
}
