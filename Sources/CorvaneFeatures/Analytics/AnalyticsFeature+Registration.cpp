/*
 * Wires the analytics feature to the business endpoints, a file chooser for JSON keys and the
 * event that says the secrets are ready, and enters its refresh in the store loop for the Google
 * Analytics module. The refresh entry captures the feature itself, so it must not run after the
 * feature is gone.
 */
#include "CorvaneFeatures/Analytics/AnalyticsFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Kit/FileChoice.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"

AnalyticsFeature *AnalyticsFeature::make(FeatureBuild<AnalyticsFeature> &build)
{
    const BusinessEndpoints business = build.services().businessEndpoints();
    return new AnalyticsFeature(build.context(), AnalyticsServices{
        .dataAPI = business.analytics,
        .token = business.analyticsToken,
        .chooseKeyFile = [] { return FileChoice::open({QStringLiteral("application/json")}); },
    }, build.host().secretsReadyEvent(), build.owner());
}

FeatureRefresh AnalyticsFeature::refreshes()
{
    return FeatureRefresh{.passes = {{
        .pass = RefreshPass::storeLoop,
        .order = 20,
        .modules = {ModuleID::googleAnalytics},
        .run = [this] { return refreshGoogleAnalytics(); },
    }}};
}
