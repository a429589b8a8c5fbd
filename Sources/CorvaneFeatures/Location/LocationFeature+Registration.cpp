/*
 * Builds the location feature and sets when it locates again. start() requests a position whenever
 * the current location is in use, while the qibla steps do so only when a coordinate is missing.
 */
#include "CorvaneFeatures/Location/LocationFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

LocationFeature *LocationFeature::make(FeatureBuild<LocationFeature> &build)
{
    // The place that prayer times, the weather and the Qibla share.
    AppServices &services = build.services();
    return new LocationFeature(build.context(), [&services]() -> LocationService & { return services.locationService(); },
                               build.owner());
}

void LocationFeature::start()
{
    if (m_state->useCurrentLocation())
        requestCurrentLocation();
}

FeatureRefresh LocationFeature::refreshes()
{
    const auto qibla = [this] {
        if (isMissingCurrentCoordinate())
            requestCurrentLocation();
    };
    // On wake the step runs start(), so a position already held is requested afresh; the qibla
    // steps would leave it alone.
    return FeatureRefresh{.passes = {
        PassStep::now(RefreshPass::module, 0, {ModuleID::qiblah}, qibla),
        PassStep::now(RefreshPass::all, 30, {ModuleID::qiblah}, qibla),
        PassStep::now(RefreshPass::wake, 20, {}, [this] { start(); }),
    }};
}
