/*
 * Builds the smart-home feature and offers one refresh both as a module pass and as a
 * store-operations step. The cloud address is looked up by region on each call, so the services
 * must outlive the feature.
 */
#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

SmartHomeFeature *SmartHomeFeature::make(FeatureBuild<SmartHomeFeature> &build)
{
    AppServices &services = build.services();
    return new SmartHomeFeature(build.context(), SmartHomeServices{
        .cloudAddress = [&services](TuyaRegion region) { return services.tuyaBaseAddress(region); },
    }, build.owner());
}

FeatureRefresh SmartHomeFeature::refreshes()
{
    const auto refresh = [this] { return refreshSmartHome(false); };
    return FeatureRefresh{.passes = {
        {.pass = RefreshPass::module, .modules = {ModuleID::smartHome}, .run = refresh},
        {.pass = RefreshPass::storeOps, .order = 70, .modules = {ModuleID::smartHome}, .run = refresh},
    }};
}
