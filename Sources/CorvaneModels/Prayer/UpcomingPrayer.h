#pragma once

#include "PrayerTime.h"

#include <QtCore/QDateTime>

/// A prayer with the moment it falls at, as the next-prayer rule finds it.
struct UpcomingPrayer {
    PrayerTime prayer;
    /// When the prayer falls (UTC).
    QDateTime date;

    friend bool operator==(const UpcomingPrayer &, const UpcomingPrayer &) = default;
};
