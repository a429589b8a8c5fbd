#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

/// The offline place database engine library's work (the weather library's cities and GeoNames'
/// towns), behind OfflinePrayerGeocoder. Neither database is made for concurrent use: one
/// thread at a time.
class PlaceDatabaseEngine
{
public:
    /// A place as its database writes it; matching and checking are the caller's.
    struct Place {
        QString name;        ///< local name
        QString englishName; ///< the local name again where the database has only one
        QString countryCode; ///< ISO 3166-1 alpha-2
        QString countryName; ///< English; empty when the database has none
        bool located = false; ///< whether the database gives the coordinates below
        double latitude = 0;
        double longitude = 0;
        QString timeZone; ///< IANA identifier; empty when the database has none
    };

    enum class Database {
        /// The weather library's city database (about 4,200 cities).
        WeatherCities,
        /// GeoNames' towns.
        GeoNamesTowns,
    };

    /// Every place of `database`, in the database's own order. Takes a while: read it once.
    [[nodiscard]] virtual QList<Place> places(Database database) const = 0;
    /// The weather database's city nearest to the point, in degrees; none when it has none.
    [[nodiscard]] virtual std::optional<Place> nearestCity(double latitude, double longitude) const = 0;

protected:
    ~PlaceDatabaseEngine() = default;
};
