#pragma once

#include "SystemEventService.h"

/// Lets `target` follow the computer's sleep through the feed: its systemWillSleep() (when it
/// has one) runs when the computer is about to sleep, its systemDidWake() when it woke. The
/// connections end with either object.
template<typename Target>
void followSystemSleep(const SystemEventService &feed, Target *target)
{
    if constexpr (requires { &Target::systemWillSleep; })
        QObject::connect(&feed, &SystemEventService::systemWillSleep, target, &Target::systemWillSleep);
    QObject::connect(&feed, &SystemEventService::systemDidWake, target, &Target::systemDidWake);
}
