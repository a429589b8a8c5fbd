#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"

#include "CorvaneFeatures/Kit/FeatureSchedule.h"

ModuleCatalogueFeature *ModuleCatalogueFeature::make(FeatureBuild<ModuleCatalogueFeature> &build)
{
    auto *catalogue = new ModuleCatalogueFeature(build.context(), build.owner());
    FeatureHost &host = build.host();
    // A module switched on is refreshed first; one installed gets the system sampled for its card.
    connect(catalogue, &ModuleCatalogueFeature::moduleSwitchedOn, catalogue,
            [&host](ModuleID module) { host.schedule().refresh(module); });
    connect(catalogue, &ModuleCatalogueFeature::moduleInstalled, catalogue, [&host] { host.schedule().refreshSystem(); });
    // The panels follow every switch, installation and removal.
    connect(catalogue, &ModuleCatalogueFeature::modulesChanged, catalogue,
            [catalogue] { catalogue->m_context.requests.relayout(); });
    return catalogue;
}

void ModuleCatalogueFeature::load(const SettingsReader &)
{
    loadModules();
}

void ModuleCatalogueFeature::restoreDefaults()
{
    restoreDefaultModules();
}
