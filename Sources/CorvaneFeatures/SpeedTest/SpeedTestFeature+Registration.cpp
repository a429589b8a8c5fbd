/*
 * Builds the speed test with a callback that fetches its service only when called; the captured
 * services must outlive it.
 */
#include "CorvaneFeatures/SpeedTest/SpeedTestFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

SpeedTestFeature *SpeedTestFeature::make(FeatureBuild<SpeedTestFeature> &build)
{
    AppServices &services = build.services();
    return new SpeedTestFeature(build.context(), [&services]() -> NDT7Service & { return services.speedTestService(); },
                                build.owner());
}
