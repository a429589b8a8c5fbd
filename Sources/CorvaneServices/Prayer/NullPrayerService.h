#pragma once

#include "PrayerService.h"

/// Stands in for the prayer-time client until the real one is built: it does nothing.
class NullPrayerService final : public PrayerService
{
};
