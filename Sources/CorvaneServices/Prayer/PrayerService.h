#pragma once

/// Prayer times for a place and calculation method.
/// The model owns one for the whole run; what it offers comes with its feature.
class PrayerService
{
public:
    virtual ~PrayerService() = default;

protected:
    PrayerService() = default;
    PrayerService(const PrayerService &) = default;
    PrayerService &operator=(const PrayerService &) = default;
};
