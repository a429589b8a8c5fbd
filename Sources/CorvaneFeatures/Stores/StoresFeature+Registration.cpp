/*
 * Builds the stores feature and lists when each of its refreshes runs. make() hands over functions
 * rather than values, so the store clients, the enabled modules and the wait for credentials are
 * looked up when they are asked for. refreshes() ties each module to a member coroutine, once for
 * the module's own pass and once for each shared pass it takes part in.
 */
#include "CorvaneFeatures/Stores/StoresFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"

namespace {

/// Returns once the loaded credentials are applied (at once after that).
QCoro::Task<void> storesAwaitCredentials(OneShotEvent &ready)
{
    co_await ready.wait();
}

} // namespace

StoresFeature *StoresFeature::make(FeatureBuild<StoresFeature> &build)
{
    // The store clients are made on their first use.
    AppServices &services = build.services();
    FeatureHost &host = build.host();
    const ModuleCatalogueFeature &catalogue = build.feature<ModuleCatalogueFeature>();
    // The functions hold references to the services, the catalogue and the host's event, so all
    // three must outlive the feature.
    return new StoresFeature(build.context(), StoresServices{
        .clients = [&services]() -> const StoreClients & { return services.storeClients(); },
        .enabledModules = [&catalogue] { return catalogue.state()->enabledModules(); },
        .awaitSecrets = [&ready = host.secretsReadyEvent()] { return storesAwaitCredentials(ready); },
    }, build.owner());
}

FeatureRefresh StoresFeature::refreshes()
{
    using Refresh = QCoro::Task<void> (StoresFeature::*)();
    FeatureRefresh refresh;
    // Adds one entry for the module alone, then one per listed pass. The App Store module thus
    // gets three: its module pass, the full refresh at order 110 and the store loop at order 30.
    // The entries hold this, so they must not run after the feature is gone.
    const auto add = [this, &refresh](ModuleID module, Refresh run, std::initializer_list<std::pair<RefreshPass, int>> passes) {
        refresh.passes.append({.pass = RefreshPass::module, .modules = {module}, .run = [this, run] { return (this->*run)(); }});
        for (const auto &[pass, order] : passes)
            refresh.passes.append({.pass = pass, .order = order, .modules = {module}, .run = [this, run] { return (this->*run)(); }});
    };
    // The four stores' summaries: a full refresh and each store loop's pass.
    add(ModuleID::appstore, &StoresFeature::refreshAppStoreConnect, {{RefreshPass::all, 110}, {RefreshPass::storeLoop, 30}});
    add(ModuleID::googlePlay, &StoresFeature::refreshGooglePlay, {{RefreshPass::all, 120}, {RefreshPass::storeLoop, 40}});
    add(ModuleID::huaweiAppGallery, &StoresFeature::refreshHuaweiAppGallery,
        {{RefreshPass::all, 130}, {RefreshPass::storeLoop, 50}});
    add(ModuleID::firebaseDistribution, &StoresFeature::refreshFirebaseDistribution,
        {{RefreshPass::all, 140}, {RefreshPass::storeLoop, 60}});
    // The cards that read the stores, first among the store-operation cards.
    add(ModuleID::storeReviews, &StoresFeature::refreshStoreReviews, {{RefreshPass::storeOps, 10}});
    add(ModuleID::releaseControl, &StoresFeature::refreshReleaseControl, {{RefreshPass::storeOps, 20}});
    add(ModuleID::storeVitals, &StoresFeature::refreshStoreVitals, {{RefreshPass::storeOps, 30}});
    add(ModuleID::storeAccess, &StoresFeature::refreshStoreAccess, {{RefreshPass::storeOps, 40}});
    return refresh;
}
