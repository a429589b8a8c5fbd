#pragma once

#include "PrayerService.h"

/// A prayer service with no geocoder and no sources, for models made without the real one:
/// every schedule is absent.
class NullPrayerService final : public PrayerService
{
};
