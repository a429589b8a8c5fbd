/*
 * Builds the spectrum feature around a service it owns, and has start() ask the compact wave only
 * then whether to follow the beat.
 */
#include "CorvaneFeatures/AudioSpectrum/AudioSpectrumFeature.h"

#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneServices/Media/AudioSpectrumService.h"

AudioSpectrumFeature *AudioSpectrumFeature::make(FeatureBuild<AudioSpectrumFeature> &build)
{
    auto *spectrum = new AudioSpectrumFeature(build.context(), build.services().takeAudioSpectrumService(), build.owner());
    spectrum->m_reactive = [wave = build.later<CompactWaveFeature>()] { return wave->state()->pcmReactiveEnabled(); };
    return spectrum;
}

void AudioSpectrumFeature::start()
{
    // Without make() m_reactive is empty, which counts as not reactive.
    start(m_reactive && m_reactive());
}
