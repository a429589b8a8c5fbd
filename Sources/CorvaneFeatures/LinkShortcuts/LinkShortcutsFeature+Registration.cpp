/*
 * Builds the link shortcuts from the application's services. The opener is passed as a function
 * and looked up at each use, while the preview service is taken over, ownership included.
 */
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"

LinkShortcutsFeature *LinkShortcutsFeature::make(FeatureBuild<LinkShortcutsFeature> &build)
{
    AppServices &services = build.services();
    return new LinkShortcutsFeature(build.context(), LinkShortcutsServices{
        .clipboard = services.clipboardCounter(),
        .links = [&services]() -> const LinkOpener & { return services.linkOpener(); },
        .previews = services.takeLinkPreviewService(),
    }, build.owner());
}
