#include "CorvaneFeatures/AudioOutputs/AudioOutputsFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"

AudioOutputsFeature *AudioOutputsFeature::make(FeatureBuild<AudioOutputsFeature> &build)
{
    // The sound server is reached on the first read.
    AppServices &services = build.services();
    return new AudioOutputsFeature(build.context(),
                                   [&services]() -> AudioOutputService & { return services.audioOutputService(); }, build.owner());
}
