#pragma once

#include <QtCore/QString>

#include <optional>

/// The place settings the weather shares with prayer times, as the composition root holds them
/// when a refresh asks: the current location or the prayer city and country.
struct WeatherPlace {
    bool useCurrentLocation = false;
    std::optional<double> latitude;
    std::optional<double> longitude;
    /// The located place's name; empty when unknown.
    QString locationName;
    QString city;
    QString country;

    friend bool operator==(const WeatherPlace &, const WeatherPlace &) = default;
};
