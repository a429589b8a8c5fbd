#include "OfflinePrayerGeocoder.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QList>
#include <QtCore/QMultiHash>
#include <QtCore/QThreadPool>
#include <QtCore/QTimeZone>

#include <algorithm>

// GLib names a member "signals", which Qt's keyword macro would rewrite.
#pragma push_macro("signals")
#undef signals
#include <geonames.h>
#include <libgweather/gweather.h>
#pragma pop_macro("signals")

namespace {

struct City {
    QString name;        ///< local name, lower case
    QString englishName; ///< lower case
    QString countryCode; ///< upper case
    QString countryName; ///< English, lower case
    double latitude = 0;
    double longitude = 0;
    QString timeZone;
};

QString lower(const char *text)
{
    return text ? QString::fromUtf8(text).toLower() : QString();
}

bool knownZone(const QString &zone)
{
    return !zone.isEmpty() && QTimeZone::isTimeZoneIdAvailable(zone.toUtf8());
}

bool countryMatches(const QString &wanted, const QString &code, const QString &englishName)
{
    return wanted == code.toLower() || (!englishName.isEmpty() && wanted == englishName);
}

void collectCities(GWeatherLocation *world, GWeatherLocation *location, QList<City> &cities)
{
    GWeatherLocation *child = nullptr;
    // next_child() takes the previous child back and hands out the next one.
    while ((child = gweather_location_next_child(location, child)) != nullptr) {
        if (gweather_location_get_level(child) != GWEATHER_LOCATION_CITY) {
            collectCities(world, child, cities);
            continue;
        }
        if (!gweather_location_has_coords(child))
            continue;
        City city;
        city.name = lower(gweather_location_get_name(child));
        city.englishName = lower(gweather_location_get_english_name(child));
        city.countryCode = QString::fromUtf8(gweather_location_get_country(child)).toUpper();
        gweather_location_get_coords(child, &city.latitude, &city.longitude);
        city.timeZone = QString::fromUtf8(gweather_location_get_timezone_str(child));
        if (GWeatherLocation *country = gweather_location_find_by_country_code(world, gweather_location_get_country(child))) {
            city.countryName = lower(gweather_location_get_english_name(country));
            g_object_unref(country);
        }
        cities.append(std::move(city));
    }
}

/// Cities by lower-case name (English and local), so a lookup is a hash probe.
struct CityIndex {
    QList<City> cities;
    QMultiHash<QString, qsizetype> byName;

    void add(City city)
    {
        byName.insert(city.englishName, cities.size());
        if (city.name != city.englishName)
            byName.insert(city.name, cities.size());
        cities.append(std::move(city));
    }

    [[nodiscard]] std::optional<PrayerPlace> find(const QString &needle, const QString &country) const
    {
        // values() lists the latest insertion first; the database's own order decides here.
        QList<qsizetype> found = byName.values(needle);
        std::sort(found.begin(), found.end());
        for (const qsizetype index : found) {
            const City &city = cities[index];
            if (countryMatches(country, city.countryCode, city.countryName) && knownZone(city.timeZone))
                return PrayerPlace{city.latitude, city.longitude, city.timeZone, city.countryCode};
        }
        return std::nullopt;
    }
};

CityIndex weatherCities()
{
    QList<City> cities;
    if (GWeatherLocation *world = gweather_location_get_world())
        collectCities(world, world, cities);
    CityIndex index;
    for (City &city : cities)
        index.add(std::move(city));
    return index;
}

CityIndex geoNamesTowns()
{
    CityIndex index;
    const gint count = geonames_get_n_cities();
    for (gint at = 0; at < count; ++at) {
        GeonamesCity *town = geonames_get_city(at);
        if (!town)
            continue;
        City city;
        city.name = lower(geonames_city_get_name(town));
        city.englishName = city.name;
        city.countryCode = QString::fromUtf8(geonames_city_get_country_code(town)).toUpper();
        city.countryName = lower(geonames_city_get_country(town));
        city.latitude = geonames_city_get_latitude(town);
        city.longitude = geonames_city_get_longitude(town);
        city.timeZone = QString::fromUtf8(geonames_city_get_timezone(town));
        geonames_city_free(town);
        index.add(std::move(city));
    }
    return index;
}

} // namespace

/// Both databases as indexes, each read on first use; touched only on the worker thread.
struct OfflinePrayerGeocoder::Indexes {
    std::optional<CityIndex> cities;
    std::optional<CityIndex> towns;

    const CityIndex &weather()
    {
        if (!cities)
            cities = weatherCities();
        return *cities;
    }

    const CityIndex &geoNames()
    {
        if (!towns)
            towns = geoNamesTowns();
        return *towns;
    }
};

OfflinePrayerGeocoder::OfflinePrayerGeocoder()
    : m_indexes(std::make_shared<Indexes>())
    , m_worker(std::make_unique<QThreadPool>())
{
    // One thread for the life of the object: neither library is made for concurrent use.
    m_worker->setMaxThreadCount(1);
    m_worker->setExpiryTimeout(-1);
}

OfflinePrayerGeocoder::~OfflinePrayerGeocoder()
{
    m_worker->waitForDone();
}

std::optional<PrayerPlace> OfflinePrayerGeocoder::forwardNow(Indexes &indexes, const QString &city,
                                                             const QString &country)
{
    const QString needle = city.trimmed().toLower();
    const QString wantedCountry = country.trimmed().toLower();
    if (needle.isEmpty() || wantedCountry.isEmpty())
        return std::nullopt;
    if (std::optional<PrayerPlace> place = indexes.weather().find(needle, wantedCountry))
        return place;
    return indexes.geoNames().find(needle, wantedCountry);
}

std::optional<PrayerPlace> OfflinePrayerGeocoder::reverseNow(double latitude, double longitude)
{
    GWeatherLocation *world = gweather_location_get_world();
    if (!world)
        return std::nullopt;
    GWeatherLocation *city = gweather_location_find_nearest_city(world, latitude, longitude);
    if (!city)
        return std::nullopt;
    std::optional<PrayerPlace> place;
    const QString zone = QString::fromUtf8(gweather_location_get_timezone_str(city));
    const QString code = QString::fromUtf8(gweather_location_get_country(city)).toUpper();
    if (knownZone(zone) && !code.isEmpty()) {
        double cityLatitude = latitude;
        double cityLongitude = longitude;
        if (gweather_location_has_coords(city))
            gweather_location_get_coords(city, &cityLatitude, &cityLongitude);
        place = PrayerPlace{cityLatitude, cityLongitude, zone, code};
    }
    g_object_unref(city);
    return place;
}

QCoro::Task<std::optional<PrayerPlace>> OfflinePrayerGeocoder::forward(QString city, QString country,
                                                                       CancellationToken token)
{
    Q_UNUSED(token); // a lookup takes milliseconds; it is not cut short
    QFuture<std::optional<PrayerPlace>> lookup =
        QtConcurrent::run(m_worker.get(), [indexes = m_indexes, city = std::move(city), country = std::move(country)] {
            return forwardNow(*indexes, city, country);
        });
    co_return co_await lookup;
}

QCoro::Task<std::optional<PrayerPlace>> OfflinePrayerGeocoder::reverse(double latitude, double longitude,
                                                                       CancellationToken token)
{
    Q_UNUSED(token);
    QFuture<std::optional<PrayerPlace>> lookup =
        QtConcurrent::run(m_worker.get(), &OfflinePrayerGeocoder::reverseNow, latitude, longitude);
    co_return co_await lookup;
}
