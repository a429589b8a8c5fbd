/*
 * Wires quick launch to the application's launcher and file dialog, and on restore seeds an empty
 * pinned list from the older single-application setting.
 */
#include "CorvaneFeatures/QuickLaunch/QuickLaunchFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

QuickLaunchFeature *QuickLaunchFeature::make(FeatureBuild<QuickLaunchFeature> &build)
{
    AppServices &services = build.services();
    // The lambda holds a reference to the services object itself, which must outlive the feature.
    return new QuickLaunchFeature(build.context(), QuickLaunchServices{
        .launch = [&services](const QString &program, const QStringList &arguments) {
            return services.launchProgram(program, arguments);
        },
        .choose = &ImageConverterService::presentModal,
    }, build.owner());
}

void QuickLaunchFeature::restore()
{
    // Needs load() first, as it decides from the loaded state.
    migrateQuickLaunchList();
}
