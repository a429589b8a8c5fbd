#pragma once

#include "SpectrumState.h"
#include "SpectrumTick.h"

#include <QtCore/QList>

#include <functional>

/// The arithmetic of the compact wave's spectrum: no audio is analysed, the levels follow a
/// 122 BPM beat, five oscillators and the wall clock, and are eased towards those targets.
/// Pure functions of their arguments, so every number can be checked.
namespace ProceduralSpectrum {

/// Beats per second (122 a minute).
inline constexpr double beatRate = 122.0 / 60.0;
/// Bounds of one step in seconds, however late or early the step comes.
inline constexpr double shortestStep = 0.01;
inline constexpr double longestStep = 0.1;
/// Levels at or below this count as silent.
inline constexpr double silence = 0.01;

/// Uniform doubles in [0, 1).
using UnitRandom = std::function<double()>;

/// `elapsed` seconds since the last step, held to [0.01, 0.1].
[[nodiscard]] double clampedStep(double elapsed);

/// The targets of the seven bands at `beatPhase`, with the oscillator `phases` as already
/// advanced for this step, at `wall` seconds since 2001-01-01. Each is at most 1.
[[nodiscard]] QList<double> targets(double beatPhase, const QList<double> &phases, double wall);

/// One step of `dt` seconds at `wall` seconds since 2001-01-01.
[[nodiscard]] SpectrumTick tick(SpectrumState state, double dt, double wall);

/// `state` at the start of a beat with fresh oscillator phases in [0, 2π), for a new track.
[[nodiscard]] SpectrumState pulsed(SpectrumState state, const UnitRandom &random);

} // namespace ProceduralSpectrum
