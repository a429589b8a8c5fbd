#pragma once

#include <QtCore/QString>

/// A place as the prayer geocoder finds it.
struct PrayerPlace {
    double latitude = 0;
    double longitude = 0;
    /// IANA identifier of the place's zone, one the system's time-zone data knows.
    QString timeZone;
    /// ISO 3166-1 alpha-2 code of the country, upper case ("MY").
    QString countryCode;

    friend bool operator==(const PrayerPlace &, const PrayerPlace &) = default;
};
