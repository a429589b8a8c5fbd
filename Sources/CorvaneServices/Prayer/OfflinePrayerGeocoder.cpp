#include "OfflinePrayerGeocoder.h"

#include "CorvanePlatform/Core/EngineLibrary.h"
#include "PlaceDatabaseEngine.h"

#include <QCoro/QCoroFuture>
#include <QtCore/QList>
#include <QtCore/QMultiHash>
#include <QtCore/QTimeZone>

#include <algorithm>

namespace {

/// The databases' engine library, loaded by the first lookup; null when it cannot be loaded.
const PlaceDatabaseEngine *placeDatabase()
{
    return EngineLibrary::engine<PlaceDatabaseEngine>("places");
}

struct City {
    QString name;        ///< local name, lower case
    QString englishName; ///< lower case
    QString countryCode; ///< upper case
    QString countryName; ///< English, lower case
    double latitude = 0;
    double longitude = 0;
    QString timeZone;
};

bool knownZone(const QString &zone)
{
    return !zone.isEmpty() && QTimeZone::isTimeZoneIdAvailable(zone.toUtf8());
}

bool countryMatches(const QString &wanted, const QString &code, const QString &englishName)
{
    return wanted == code.toLower() || (!englishName.isEmpty() && wanted == englishName);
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

/// The places of `database` that have coordinates, indexed.
CityIndex cityIndex(const PlaceDatabaseEngine &engine, PlaceDatabaseEngine::Database database)
{
    CityIndex index;
    for (const PlaceDatabaseEngine::Place &place : engine.places(database)) {
        if (!place.located)
            continue;
        index.add(City{.name = place.name.toLower(),
                       .englishName = place.englishName.toLower(),
                       .countryCode = place.countryCode.toUpper(),
                       .countryName = place.countryName.toLower(),
                       .latitude = place.latitude,
                       .longitude = place.longitude,
                       .timeZone = place.timeZone});
    }
    return index;
}

} // namespace

/// Both databases as indexes, each read on first use; touched only on the worker thread.
struct OfflinePrayerGeocoder::Indexes {
    std::optional<CityIndex> cities;
    std::optional<CityIndex> towns;

    const CityIndex &weather(const PlaceDatabaseEngine &engine)
    {
        if (!cities)
            cities = cityIndex(engine, PlaceDatabaseEngine::Database::WeatherCities);
        return *cities;
    }

    const CityIndex &geoNames(const PlaceDatabaseEngine &engine)
    {
        if (!towns)
            towns = cityIndex(engine, PlaceDatabaseEngine::Database::GeoNamesTowns);
        return *towns;
    }
};

OfflinePrayerGeocoder::OfflinePrayerGeocoder()
    : m_indexes(std::make_shared<Indexes>())
{
    // One lookup at a time (BackgroundJobs' default): neither library is made for concurrent use.
}

OfflinePrayerGeocoder::~OfflinePrayerGeocoder() = default;

std::optional<PrayerPlace> OfflinePrayerGeocoder::forwardNow(Indexes &indexes, const QString &city,
                                                             const QString &country)
{
    const QString needle = city.trimmed().toLower();
    const QString wantedCountry = country.trimmed().toLower();
    if (needle.isEmpty() || wantedCountry.isEmpty())
        return std::nullopt;
    const PlaceDatabaseEngine *engine = placeDatabase();
    if (!engine)
        return std::nullopt;
    if (std::optional<PrayerPlace> place = indexes.weather(*engine).find(needle, wantedCountry))
        return place;
    return indexes.geoNames(*engine).find(needle, wantedCountry);
}

std::optional<PrayerPlace> OfflinePrayerGeocoder::reverseNow(double latitude, double longitude)
{
    const PlaceDatabaseEngine *engine = placeDatabase();
    if (!engine)
        return std::nullopt;
    const std::optional<PlaceDatabaseEngine::Place> city = engine->nearestCity(latitude, longitude);
    if (!city || !knownZone(city->timeZone) || city->countryCode.isEmpty())
        return std::nullopt;
    // A city without coordinates of its own stands where it was asked for.
    PrayerPlace place{latitude, longitude, city->timeZone, city->countryCode.toUpper()};
    if (city->located) {
        place.latitude = city->latitude;
        place.longitude = city->longitude;
    }
    return place;
}

QCoro::Task<std::optional<PrayerPlace>> OfflinePrayerGeocoder::forward(QString city, QString country,
                                                                       CancellationToken token)
{
    Q_UNUSED(token); // a lookup takes milliseconds; it is not cut short
    QFuture<std::optional<PrayerPlace>> lookup =
        m_lookups.run([indexes = m_indexes, city = std::move(city), country = std::move(country)] {
            return forwardNow(*indexes, city, country);
        });
    co_return co_await lookup;
}

QCoro::Task<std::optional<PrayerPlace>> OfflinePrayerGeocoder::reverse(double latitude, double longitude,
                                                                       CancellationToken token)
{
    Q_UNUSED(token);
    QFuture<std::optional<PrayerPlace>> lookup =
        m_lookups.run([latitude, longitude] { return reverseNow(latitude, longitude); });
    co_return co_await lookup;
}
