#include "CorvaneFeatures/QuickToggles/QuickTogglesFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

QuickTogglesFeature *QuickTogglesFeature::make(FeatureBuild<QuickTogglesFeature> &build)
{
    // The desktop's switches are reached only once the card first reads them.
    AppServices &services = build.services();
    return new QuickTogglesFeature(build.context(), [&services]() -> QuickToggleService & { return services.quickToggleService(); },
                                   build.owner());
}
#include "moc_QuickToggleStateValueType.cpp"
