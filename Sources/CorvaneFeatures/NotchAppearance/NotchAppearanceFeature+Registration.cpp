/*
 * Builds the feature and passes its hover beam signal on as a request.
 */
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"

NotchAppearanceFeature *NotchAppearanceFeature::make(FeatureBuild<NotchAppearanceFeature> &build)
{
    auto *appearance = new NotchAppearanceFeature(build.context(), build.owner());
    // The feature is also the context object, so the connection ends with it.
    connect(appearance, &NotchAppearanceFeature::hoverBeamChanged, appearance,
            [appearance] { appearance->m_context.requests.announceHoverBeam(); });
    return appearance;
}

void NotchAppearanceFeature::restoreDefaults()
{
    resetAppearance();
}
