#pragma once

#include "CorvaneModels/Prayer/PrayerSchedule.h"

/// A day whose Dhuhr falls at 09:30, so tests reach its minute after a short run of the clock.
inline PrayerSchedule dhuhrAtHalfPastNine()
{
    using namespace Qt::StringLiterals;
    PrayerSchedule schedule;
    schedule.date = u"2026-03-01"_s;
    schedule.times = {PrayerTime{.name = u"Fajr"_s, .value = u"05:45"_s},
                      PrayerTime{.name = u"Dhuhr"_s, .value = u"09:30"_s},
                      PrayerTime{.name = u"Asr"_s, .value = u"12:50"_s}};
    return schedule;
}
