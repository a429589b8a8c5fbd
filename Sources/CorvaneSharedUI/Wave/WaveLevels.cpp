/*
 * Maps seven band levels to bar scales, one to one for the equalizer and by interpolation for the
 * twelve spectrum bars. The configuration functions look at the play state and fall back to fixed
 * scales when the levels are unusable. The `FromBands` functions check only the number of bands
 * and leave silence to their caller. Scales taken from levels pass through `clamped`; the fixed
 * ones are returned as they are.
 */
#include "WaveLevels.h"

#include <algorithm>

namespace {

double clamped(double level)
{
    return std::clamp(level, WaveLevels::minimumScale, WaveLevels::maximumScale);
}

bool sounds(const QList<double> &levels)
{
    // One level above 0.01 is enough; an empty list counts as silent.
    return std::any_of(levels.cbegin(), levels.cend(), [](double level) { return level > 0.01; });
}

/// Bar `index` of twelve reads between two of the seven bands, in proportion.
double interpolated(const QList<double> &levels, int index)
{
    // Bar 4 gives x = 4 * 6 / 11, about 2.18, so it takes about 0.82 of band 2 and 0.18 of band 3.
    // The list must hold seven levels, which each caller checks first.
    const double x = index * double(WaveLevels::bandCount - 1) / double(WaveLevels::spectrumBarCount - 1);
    const int low = int(x);
    // Bar 11 lands on band 6, where low + 1 would read past the end.
    const int high = std::min(low + 1, WaveLevels::bandCount - 1);
    const double fraction = x - low;
    return clamped((1 - fraction) * levels[low] + fraction * levels[high]);
}

} // namespace

namespace WaveLevels {

QList<double> equalizer(const WaveConfiguration &configuration)
{
    const QList<double> &levels = configuration.spectrum;
    if (!configuration.isPlaying)
        return idle(equalizerBarCount);
    if (levels.size() != bandCount || !sounds(levels))
        return QList<double>(equalizerBarCount, playingScale);
    QList<double> scales;
    scales.reserve(equalizerBarCount);
    for (const double level : levels)
        scales.append(clamped(level));
    return scales;
}

double spectrumBaseScale(const WaveConfiguration &configuration, int index)
{
    // Tested before the play state, so an index past the last bar gets 0.3 even when idle.
    if (index >= spectrumBarCount)
        return missingSpectrumScale;
    const QList<double> &levels = configuration.spectrum;
    if (configuration.isPlaying && levels.size() == bandCount && sounds(levels))
        return interpolated(levels, std::max(index, 0));
    return configuration.isPlaying ? playingScale : idleScale;
}

QList<double> spectrum(const WaveConfiguration &configuration)
{
    QList<double> scales;
    scales.reserve(spectrumBarCount);
    for (int index = 0; index < spectrumBarCount; ++index)
        scales.append(spectrumBaseScale(configuration, index));
    return scales;
}

std::optional<QList<double>> equalizerFromBands(const QList<double> &bands)
{
    // Seven silent bands still count as a reading and give the minimum scale of 0.1, not the 0.5
    // that `equalizer` uses for them.
    if (bands.size() != bandCount)
        return std::nullopt;
    QList<double> scales;
    scales.reserve(equalizerBarCount);
    for (const double level : bands)
        scales.append(clamped(level));
    return scales;
}

std::optional<QList<double>> spectrumFromBands(const QList<double> &bands)
{
    if (bands.size() != bandCount)
        return std::nullopt;
    QList<double> scales;
    scales.reserve(spectrumBarCount);
    for (int index = 0; index < spectrumBarCount; ++index)
        scales.append(interpolated(bands, index));
    return scales;
}

QList<double> idle(qsizetype barCount)
{
    return QList<double>(barCount, idleScale);
}

} // namespace WaveLevels
