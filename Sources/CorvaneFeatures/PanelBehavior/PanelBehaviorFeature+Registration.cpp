/*
 * Builds the panel behaviour feature with displayChanged wired to a relayout request; start() then
 * fills the list of connected screens, and restoreDefaults() hands over to resetBehavior().
 */
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"

PanelBehaviorFeature *PanelBehaviorFeature::make(FeatureBuild<PanelBehaviorFeature> &build)
{
    auto *behavior = new PanelBehaviorFeature(build.context(), build.owner());
    // The panels' windows move to the display chosen.
    connect(behavior, &PanelBehaviorFeature::displayChanged, behavior, [behavior] { behavior->m_context.requests.relayout(); });
    return behavior;
}

void PanelBehaviorFeature::start()
{
    refreshConnectedDisplays();
}

void PanelBehaviorFeature::restoreDefaults()
{
    resetBehavior();
}
