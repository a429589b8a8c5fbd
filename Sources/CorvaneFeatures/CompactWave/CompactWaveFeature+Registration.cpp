/*
 * Makes the compact wave from the spectrum service, the media state and the image import's
 * helpers, and holds its launch and reset steps; restore() judges the style by the image load()
 * put in the state, so load() has to run first.
 */
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"

#include "CorvaneFeatures/AudioSpectrum/AudioSpectrumFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Files/SupportFolder.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

CompactWaveFeature *CompactWaveFeature::make(FeatureBuild<CompactWaveFeature> &build)
{
    return new CompactWaveFeature(build.context(), CompactWaveServices{
        .spectrum = build.feature<AudioSpectrumFeature>().service(),
        .mediaPlaying = [media = build.later<MediaFeature>()] { return media->state()->media().isPlaying; },
        .choose = &ImageConverterService::presentModal,
        .supportFolder = &SupportFolder::path,
    }, build.owner());
}

void CompactWaveFeature::restore()
{
    setShowMediaPlatformIcon(SettingsReader(m_context.settings).value(SettingKeys::showMediaPlatformIcon));
    correctWaveStyle();
}

void CompactWaveFeature::restoreDefaults()
{
    // Changes the state alone, while the call after it also writes its key and starts the
    // spectrum.
    resetWave();
    // Not among the Studio's keys: it is stored on.
    setPCMReactiveEnabled(true);
}
