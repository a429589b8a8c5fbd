#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneServices/Events/FollowSystemSleep.h"
#include "CorvaneServices/Input/KeyboardLockService.h"

KeyboardLockFeature *KeyboardLockFeature::make(FeatureBuild<KeyboardLockFeature> &build)
{
    KeyboardLockService &service = build.services().keyboardLockService();
    // The lock lets go over a sleep and takes the keyboard again after it.
    build.services().followSystemEvents([&service](SystemEventService &feed) { followSystemSleep(feed, &service); });
    return new KeyboardLockFeature(build.context(), service, build.owner());
}
