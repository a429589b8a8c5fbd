/*
 * Builds the revenue feature from the application's services and describes its work to the
 * scheduler. Stored tokens are read Polar first, then Meta, and each card's reload is offered both
 * alone and as a step among the store operations.
 */
#include "CorvaneFeatures/Revenue/RevenueFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"

RevenueFeature *RevenueFeature::make(FeatureBuild<RevenueFeature> &build)
{
    const BusinessEndpoints business = build.services().businessEndpoints();
    return new RevenueFeature(build.context(), RevenueEndpoints{.polar = business.polar, .metaAds = business.metaAds},
                              build.host().secretsReadyEvent(), build.owner());
}

QCoro::Task<void> RevenueFeature::readStoredSecrets()
{
    // Taken before the first wait, because the feature may be gone when the coroutine resumes and
    // m_liveness can't be asked then.
    const LivenessToken alive = m_liveness.token();
    co_await readStoredPolarToken();
    if (!alive)
        co_return;
    co_await readStoredMetaAdsToken();
}

FeatureRefresh RevenueFeature::refreshes()
{
    // Module passes detach their reload; store steps return the task, so it can be awaited.
    return FeatureRefresh{.passes = {
        PassStep::now(RefreshPass::module, 0, {ModuleID::polarRevenue}, [this] { refreshPolar(); }),
        PassStep::now(RefreshPass::module, 0, {ModuleID::metaAds}, [this] { refreshMetaAds(); }),
        {.pass = RefreshPass::storeOps, .order = 50, .modules = {ModuleID::polarRevenue}, .run = [this] { return reloadPolar(); }},
        {.pass = RefreshPass::storeOps, .order = 80, .modules = {ModuleID::metaAds}, .run = [this] { return reloadMetaAds(); }},
    }};
}
