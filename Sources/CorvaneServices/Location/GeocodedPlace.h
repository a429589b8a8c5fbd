#pragma once

#include <QtCore/QString>

#include <optional>

/// The place forward geocoding found for an address.
struct GeocodedPlace {
    double latitude = 0;  ///< degrees
    double longitude = 0; ///< degrees
    /// The town or city the place lies in, when the service names one.
    std::optional<QString> locality;

    friend bool operator==(const GeocodedPlace &, const GeocodedPlace &) = default;
};
