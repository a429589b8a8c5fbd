/*
 * Builds the translate feature with a callback in place of the client, which is therefore fetched
 * only when a translation runs.
 */
#include "CorvaneFeatures/Translate/TranslateFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

TranslateFeature *TranslateFeature::make(FeatureBuild<TranslateFeature> &build)
{
    AppServices &services = build.services();
    return new TranslateFeature(build.context(), [&services]() -> TranslationService & { return services.translationService(); },
                                build.owner());
}
