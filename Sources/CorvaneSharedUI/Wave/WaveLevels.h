#pragma once

#include "WaveConfiguration.h"

#include <QtCore/QList>

/// The vertical scales of the bar styles' bars: from the levels a host passes, and from a live
/// spectrum's bands on each tick. A scale of 1 is the bar's full drawn height.
namespace WaveLevels {

/// Bands a spectrum gives while it sounds.
inline constexpr int bandCount = 7;
inline constexpr int equalizerBarCount = 7;
inline constexpr int spectrumBarCount = 12;
/// The scale of every bar while nothing sounds.
inline constexpr double idleScale = 0.28;
/// The scale while playing with no usable levels.
inline constexpr double playingScale = 0.5;
inline constexpr double minimumScale = 0.1;
inline constexpr double maximumScale = 1.15;
/// The spectrum's scale for an index past its last bar.
inline constexpr double missingSpectrumScale = 0.3;

/// The equalizer's seven scales from the configuration: its levels while playing (0.5 each
/// when they are not seven or all at most 0.01), 0.28 when not playing.
[[nodiscard]] QList<double> equalizer(const WaveConfiguration &configuration);

/// The spectrum bar `index`'s scale from the configuration: the seven levels spread over the
/// twelve bars while playing, 0.5 while playing without usable levels, 0.28 when not playing.
[[nodiscard]] double spectrumBaseScale(const WaveConfiguration &configuration, int index);
[[nodiscard]] QList<double> spectrum(const WaveConfiguration &configuration);

/// The equalizer's scales from a live spectrum's bands; nothing unless there are seven.
[[nodiscard]] std::optional<QList<double>> equalizerFromBands(const QList<double> &bands);
/// The spectrum's twelve scales from a live spectrum's bands; nothing unless there are seven.
[[nodiscard]] std::optional<QList<double>> spectrumFromBands(const QList<double> &bands);

/// Every bar at the idle scale.
[[nodiscard]] QList<double> idle(qsizetype barCount);

} // namespace WaveLevels
