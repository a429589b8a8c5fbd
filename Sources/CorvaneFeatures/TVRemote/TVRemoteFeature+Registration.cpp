/*
 * Builds the feature from the build's context, television service and owner, and declares one step
 * of the module refresh pass that starts its refresh.
 */
#include "CorvaneFeatures/TVRemote/TVRemoteFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

TVRemoteFeature *TVRemoteFeature::make(FeatureBuild<TVRemoteFeature> &build)
{
    return new TVRemoteFeature(build.context(), build.services().tvRemoteService(), build.owner());
}

FeatureRefresh TVRemoteFeature::refreshes()
{
    return FeatureRefresh{.passes = {PassStep::now(RefreshPass::module, 0, {ModuleID::tvRemote}, [this] { startTVRemoteRefresh(); })}};
}
