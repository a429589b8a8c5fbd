#pragma once

#include <QtCore/QString>

#include <optional>

/// The place settings prayer times are asked for, as the composition root holds them (shared
/// with the weather and the Qibla): the current location's coordinates, or the typed city and
/// country.
struct PrayerLocation {
    bool useCurrentLocation = false;
    std::optional<double> latitude;
    std::optional<double> longitude;
    QString city;
    QString country;

    friend bool operator==(const PrayerLocation &, const PrayerLocation &) = default;
};
