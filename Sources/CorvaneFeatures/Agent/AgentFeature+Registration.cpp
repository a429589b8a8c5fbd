/*
 * Builds the agent feature and ties the agent's switch to the module catalogue: the modulesChanged
 * signal, restore() and restoreDefaults() all end in followModules(), which hands the module's
 * visibility to setEnabled().
 */
#include "CorvaneFeatures/Agent/AgentFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"

using namespace Qt::StringLiterals;

AgentFeature *AgentFeature::make(FeatureBuild<AgentFeature> &build)
{
    auto *agent = new AgentFeature(build.context(), build.services().agentSession(), build.owner());
    const ModuleCatalogueFeature &catalogue = build.feature<ModuleCatalogueFeature>();
    agent->m_catalogue = &catalogue;
    connect(&catalogue, &ModuleCatalogueFeature::modulesChanged, agent, &AgentFeature::followModules);
    return agent;
}

void AgentFeature::followModules()
{
    m_context.traceOperation("syncAgentEnabled"_L1);
    // Null when the feature was constructed without make(); the switch then stays as it is.
    if (m_catalogue)
        setEnabled(m_catalogue->isModuleVisible(ModuleID::computerAgent));
}

void AgentFeature::restore()
{
    followModules();
}

void AgentFeature::restoreDefaults()
{
    followModules();
}
#include "moc_AgentTranscriptEntryValueType.cpp"
