#pragma once

/// Why no place could be had.
enum class LocationError {
    denied,      ///< location access is refused
    unavailable, ///< no fix, a superseded request, or the time ran out
};
