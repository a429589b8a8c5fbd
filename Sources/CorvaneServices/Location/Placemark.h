#pragma once

#include <QtCore/QString>

#include <optional>

/// What reverse geocoding tells about a position; any part may be missing.
struct Placemark {
    std::optional<QString> locality;
    std::optional<QString> name;
    std::optional<QString> subAdministrativeArea;
    std::optional<QString> country;
    std::optional<QString> isoCountryCode;

    friend bool operator==(const Placemark &, const Placemark &) = default;
};
