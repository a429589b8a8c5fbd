#pragma once

/// One position reported by a location source.
struct LocationFix {
    double latitude = 0;  ///< degrees
    double longitude = 0; ///< degrees

    friend bool operator==(const LocationFix &, const LocationFix &) = default;
};
