#include "SleepClock.h"

#include "BootTimeClock.h"

#include <cmath>

SleepClock::Wake::~Wake() = default;

SleepClock::~SleepClock() = default;

SleepClock &SleepClock::system()
{
    static BootTimeClock clock;
    return clock;
}

SleepClock::Duration SleepClock::fromSeconds(double seconds)
{
    if (std::isnan(seconds) || seconds <= 0)
        return Duration::zero();
    // Checked in seconds, before the conversion, which would overflow.
    constexpr double largest = std::chrono::duration<double>(Duration::max()).count() / 2;
    if (seconds >= largest)
        return Duration::max();
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
}

SleepClock::Duration SleepClock::deadlineAfter(Duration from, Duration duration)
{
    if (duration > Duration::zero() && from > Duration::max() - duration)
        return Duration::max();
    return from + duration;
}
