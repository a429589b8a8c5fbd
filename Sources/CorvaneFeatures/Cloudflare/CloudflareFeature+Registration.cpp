/*
 * Builds the deploys feature from the program's services and names the two passes that refresh it.
 * Both end in the same refresh, which returns at once while another is running.
 */
#include "CorvaneFeatures/Cloudflare/CloudflareFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"

CloudflareFeature *CloudflareFeature::make(FeatureBuild<CloudflareFeature> &build)
{
    const ModuleCatalogueFeature &catalogue = build.feature<ModuleCatalogueFeature>();
    // The catalogue is held by reference and asked at each call, so it must outlive the feature.
    return new CloudflareFeature(build.context(), CloudflareServices{
        .api = build.services().businessEndpoints().cloudflare,
        .cardShown = [&catalogue] { return catalogue.isModuleVisible(ModuleID::cloudflare); },
    }, build.host().secretsReadyEvent(), build.owner());
}

FeatureRefresh CloudflareFeature::refreshes()
{
    // The first step starts a refresh without handing back its task; the second returns the task,
    // so its pass can wait for it.
    return FeatureRefresh{.passes = {
        PassStep::now(RefreshPass::module, 0, {ModuleID::cloudflare}, [this] { startCloudflareRefresh(); }),
        {.pass = RefreshPass::storeOps, .order = 60, .modules = {ModuleID::cloudflare}, .run = [this] { return refreshCloudflare(); }},
    }};
}
