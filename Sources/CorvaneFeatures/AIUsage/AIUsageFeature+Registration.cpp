/*
 * Builds the usage feature and ties its hook server to the agent status module's visibility. The
 * catalogue's signal covers later changes, while restore() and restoreDefaults() apply the
 * visibility as it stands.
 */
#include "CorvaneFeatures/AIUsage/AIUsageFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"

AIUsageFeature *AIUsageFeature::make(FeatureBuild<AIUsageFeature> &build)
{
    AppServices &services = build.services();
    auto *usage = new AIUsageFeature(build.context(), AIUsageServices{
        .usage = services.aiUsageService(),
        .hooks = services.agentHooks(),
    }, build.owner());
    const ModuleCatalogueFeature &catalogue = build.feature<ModuleCatalogueFeature>();
    usage->m_catalogue = &catalogue;
    // Connecting does not call the slot, so the hooks keep their state until the first signal or
    // restore().
    connect(&catalogue, &ModuleCatalogueFeature::modulesChanged, usage, &AIUsageFeature::followModules);
    return usage;
}

void AIUsageFeature::followModules()
{
    // The catalogue is null in a feature constructed without make(); the hooks' switch is then
    // left alone.
    if (m_catalogue)
        setHooksEnabled(m_catalogue->isModuleVisible(ModuleID::agentStatus));
}

void AIUsageFeature::restore()
{
    followModules();
}

void AIUsageFeature::restoreDefaults()
{
    followModules();
}

FeatureRefresh AIUsageFeature::refreshes()
{
    const auto refresh = [this] { return refreshAIUsage(); };
    return FeatureRefresh{.passes = {
        {.pass = RefreshPass::module, .modules = {ModuleID::aiUsage}, .run = refresh},
        {.pass = RefreshPass::storeLoop, .order = 10, .modules = {ModuleID::aiUsage}, .run = refresh},
    }};
}
