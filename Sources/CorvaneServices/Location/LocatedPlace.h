#pragma once

#include <QtCore/QString>

/// One located place: the coordinates of a fix and what the place is called.
struct LocatedPlace {
    double latitude = 0;  ///< degrees
    double longitude = 0; ///< degrees
    /// What the application shows for the place.
    QString name;
    QString city;    ///< may be empty
    QString country; ///< may be empty

    friend bool operator==(const LocatedPlace &, const LocatedPlace &) = default;
};
