/*
 * Makes the file shelf with a callback that asks the services for the desktop's file actions only
 * when called.
 */
#include "CorvaneFeatures/FileShelf/FileShelfFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

FileShelfFeature *FileShelfFeature::make(FeatureBuild<FileShelfFeature> &build)
{
    AppServices &services = build.services();
    return new FileShelfFeature(build.context(), [&services]() -> DesktopFiles & { return services.desktopFiles(); },
                                build.owner());
}
