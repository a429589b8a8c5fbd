#pragma once

/// Whether the application may learn the computer's location.
enum class LocationAuthorization {
    notDetermined,
    restricted,
    denied,
    authorizedAlways,
    authorizedWhenInUse,
    /// No location source exists on this system.
    noSource,
};
