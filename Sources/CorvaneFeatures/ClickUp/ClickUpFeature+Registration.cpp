/*
 * Builds the ClickUp feature from the application's services and enters its reload, skipped
 * without a stored token, in the full refresh pass.
 */
#include "CorvaneFeatures/ClickUp/ClickUpFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

ClickUpFeature *ClickUpFeature::make(FeatureBuild<ClickUpFeature> &build)
{
    return new ClickUpFeature(build.context(), build.services().clickUpService(), build.owner());
}

FeatureRefresh ClickUpFeature::refreshes()
{
    return FeatureRefresh{.passes = {PassStep::now(RefreshPass::all, 100, {}, [this] { refreshIfConnected(); })}};
}
