/*
 * Computes a beat-driven spectrum one step at a time and keeps nothing between calls. While music
 * plays, tick() advances the beat and the oscillators, gets goal levels from targets() and eases
 * the stored levels towards them; when paused it lets them decay until they count as silent. The
 * caller owns the state: it passes it in by value and must keep the returned next for the
 * following step.
 */
#include "ProceduralSpectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ProceduralSpectrum {

namespace {

/// Easing rates per second: quick to rise, slower to fall.
constexpr double attackRate = 18;
constexpr double releaseRate = 6;
/// Time constant of the decay after a pause, in seconds.
constexpr double pauseDecay = 0.08;

} // namespace

double clampedStep(double elapsed)
{
    // NaN (a clock that went wrong) takes the shortest step rather than poisoning the levels.
    if (!(elapsed >= shortestStep))
        return shortestStep;
    return std::min(elapsed, longestStep);
}

QList<double> targets(double beatPhase, const QList<double> &phases, double wall)
{
    const double kick = std::exp(-6 * beatPhase);
    QList<double> targets(SpectrumState::bandCount, 0.0);
    // At the start of the beat kick is 1 and the target 1.0; half a beat later kick is about 0.05
    // and the target about 0.48.
    targets[0] = std::min(0.45 + 0.55 * kick, 1.0);
    targets[1] = std::min(0.35 + 0.5 * std::exp(-4 * beatPhase) + 0.08 * std::sin(3.1 * wall), 1.0);
    for (qsizetype band = 2; band < SpectrumState::bandCount; ++band) {
        const double h = double(band);
        const double a = std::sin(1.7 * h + 2 * phases.value(band));
        const double b = std::sin(2.3 * h + (h + 5) * wall);
        const double kickWeight = band <= 3 ? 0.25 : 0.12;
        // With both oscillators at their lowest the target still exceeds 0.18 - 0.06 = 0.12, so a
        // playing band stays above the silence threshold.
        targets[band] = std::min(kick * kickWeight + 0.45 * (0.5 + 0.5 * a) * (0.5 + 0.5 * b) + 0.18
                                     + 0.06 * std::sin(0.5 * wall + h),
                                 1.0);
    }
    return targets;
}

SpectrumTick tick(SpectrumState state, double dt, double wall)
{
    if (!state.enabled)
        return SpectrumTick{.next = std::move(state), .bands = std::nullopt, .quiet = true};

    if (state.playing) {
        state.beatPhase += dt * beatRate;
        // One subtraction is enough while dt is at most longestStep: 0.1 s advances the beat by
        // only about 0.2.
        if (state.beatPhase >= 1)
            state.beatPhase -= 1;
        for (qsizetype band = 2; band < SpectrumState::bandCount && band < state.phases.size(); ++band)
            state.phases[band] += dt * (2.2 + 0.9 * double(band));
        const QList<double> goal = targets(state.beatPhase, state.phases, wall);
        for (qsizetype band = 0; band < state.levels.size() && band < goal.size(); ++band) {
            double &level = state.levels[band];
            const double rate = level < goal[band] ? attackRate : releaseRate;
            // An exponential share of the gap cannot overshoot the goal, whatever the step length.
            // At 0.066 s a rising level covers about 70% of the gap, a falling one about 33%.
            level += (goal[band] - level) * (1 - std::exp(-rate * dt));
        }
        QList<double> bands = state.levels;
        return SpectrumTick{.next = std::move(state), .bands = std::move(bands), .quiet = false};
    }

    // At 0.066 s a step leaves about 44% of each level, so a full level of 1 falls below 0.01 on
    // the sixth step.
    const double decay = std::exp(-dt / pauseDecay);
    for (double &level : state.levels)
        level *= decay;
    const bool sounding = std::any_of(state.levels.cbegin(), state.levels.cend(),
                                      [](double level) { return level > silence; });
    if (!sounding)
        return SpectrumTick{.next = std::move(state), .bands = std::nullopt, .quiet = true};
    QList<double> bands = state.levels;
    return SpectrumTick{.next = std::move(state), .bands = std::move(bands), .quiet = false};
}

SpectrumState pulsed(SpectrumState state, const UnitRandom &random)
{
    // The levels are left alone, so the bands ease from their present heights into the new track.
    state.beatPhase = 0;
    for (double &phase : state.phases)
        phase = random() * 2 * std::numbers::pi;
    return state;
}

} // namespace ProceduralSpectrum
