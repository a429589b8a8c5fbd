/*
 * Builds the updates feature with callbacks that fetch the notice source and the link opener when
 * they are used; starting it begins the check loop, replacing one already running.
 */
#include "CorvaneFeatures/Updates/UpdatesFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

UpdatesFeature *UpdatesFeature::make(FeatureBuild<UpdatesFeature> &build)
{
    // The update notices are asked for on the first check.
    AppServices &services = build.services();
    return new UpdatesFeature(build.context(), UpdatesServices{
        .notices = [&services]() -> UpdateNoticeSource & { return services.updateNoticeSource(); },
        .links = [&services]() -> const LinkOpener & { return services.linkOpener(); },
    }, build.owner());
}

void UpdatesFeature::start()
{
    startUpdateChecks();
}
