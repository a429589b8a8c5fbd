#pragma once

#include "KnockCandidate.h"
#include "MotionSample.h"

#include "CorvaneModels/Knock/KnockSensitivity.h"

#include <limits>
#include <optional>

/// Decides sample by sample whether a sample is a knock: the deviation of the acceleration
/// magnitude from a fast-moving average, against an adaptive noise baseline scaled by the
/// sensitivity, with a refractory time between knocks. Constant time, no allocation; not
/// safe for concurrent use.
class KnockSignalProcessor
{
public:
    static constexpr double smoothingWeight = 0.35;
    static constexpr double baselineWeight = 0.02;
    static constexpr double thresholdFloor = 0.015;
    static constexpr double refractoryTime = 0.14; ///< seconds
    static constexpr double initialBaseline = 0.015;

    /// Everything the processor remembers between samples.
    struct State {
        double slowAverage = 0;
        double baseline = initialBaseline;
        double lastKnockTimestamp = -std::numeric_limits<double>::infinity();
        bool isSeeded = false;

        friend bool operator==(const State &, const State &) = default;
    };

    KnockSignalProcessor() = default;
    /// Starts from a given state (tests start from a known baseline).
    explicit KnockSignalProcessor(const State &state);

    /// The knock in `sample`, if it is one; updates the state either way.
    std::optional<KnockCandidate> process(const MotionSample &sample, KnockSensitivity sensitivity);
    /// Back to the initial state.
    void reset();

    [[nodiscard]] const State &state() const { return m_state; }

    /// The factor the baseline is multiplied by: 5.5, 3.5 or 2.2 from low to high.
    [[nodiscard]] static double factor(KnockSensitivity sensitivity);
    /// The threshold a deviation must exceed: the baseline times the factor, never below the floor.
    [[nodiscard]] static double threshold(double baseline, KnockSensitivity sensitivity);

private:
    State m_state;
};
