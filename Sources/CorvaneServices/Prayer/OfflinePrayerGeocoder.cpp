#include "OfflinePrayerGeocoder.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QList>
#include <QtCore/QThreadPool>
#include <QtCore/QTimeZone>

#include <mutex>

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

/// The weather library's cities, read once on the worker thread.
const QList<City> &weatherCities()
{
    static std::once_flag once;
    static QList<City> cities;
    std::call_once(once, [] {
        if (GWeatherLocation *world = gweather_location_get_world())
            collectCities(world, world, cities);
    });
    return cities;
}

bool countryMatches(const QString &wanted, const QString &code, const QString &englishName)
{
    return wanted == code.toLower() || (!englishName.isEmpty() && wanted == englishName);
}

std::optional<PrayerPlace> fromGeoNames(const QString &needle, const QString &country)
{
    guint length = 0;
    const QByteArray query = needle.toUtf8();
    gint *indices = geonames_query_cities_sync(query.constData(), GEONAMES_QUERY_DEFAULT, &length, nullptr, nullptr);
    std::optional<PrayerPlace> found;
    for (guint at = 0; indices && at < length && !found; ++at) {
        GeonamesCity *city = geonames_get_city(indices[at]);
        if (!city)
            continue;
        const QString zone = QString::fromUtf8(geonames_city_get_timezone(city));
        if (lower(geonames_city_get_name(city)) == needle
            && countryMatches(country, QString::fromUtf8(geonames_city_get_country_code(city)),
                              lower(geonames_city_get_country(city)))
            && knownZone(zone)) {
            found = PrayerPlace{geonames_city_get_latitude(city), geonames_city_get_longitude(city), zone,
                                QString::fromUtf8(geonames_city_get_country_code(city)).toUpper()};
        }
        geonames_city_free(city);
    }
    g_free(indices);
    return found;
}

} // namespace

OfflinePrayerGeocoder::OfflinePrayerGeocoder()
    : m_worker(std::make_unique<QThreadPool>())
{
    // One thread for the life of the object: neither library is made for concurrent use.
    m_worker->setMaxThreadCount(1);
    m_worker->setExpiryTimeout(-1);
}

OfflinePrayerGeocoder::~OfflinePrayerGeocoder()
{
    m_worker->waitForDone();
}

std::optional<PrayerPlace> OfflinePrayerGeocoder::forwardNow(const QString &city, const QString &country)
{
    const QString needle = city.trimmed().toLower();
    const QString wantedCountry = country.trimmed().toLower();
    if (needle.isEmpty() || wantedCountry.isEmpty())
        return std::nullopt;
    for (const City &candidate : weatherCities()) {
        if ((candidate.englishName == needle || candidate.name == needle)
            && countryMatches(wantedCountry, candidate.countryCode, candidate.countryName) && knownZone(candidate.timeZone))
            return PrayerPlace{candidate.latitude, candidate.longitude, candidate.timeZone, candidate.countryCode};
    }
    return fromGeoNames(needle, wantedCountry);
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
    QFuture<std::optional<PrayerPlace>> lookup = QtConcurrent::run(m_worker.get(), &OfflinePrayerGeocoder::forwardNow,
                                                                   std::move(city), std::move(country));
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
