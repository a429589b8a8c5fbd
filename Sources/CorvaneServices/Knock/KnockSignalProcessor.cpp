#include "KnockSignalProcessor.h"

#include <algorithm>
#include <cmath>

KnockSignalProcessor::KnockSignalProcessor(const State &state)
    : m_state(state)
{
}

std::optional<KnockCandidate> KnockSignalProcessor::process(const MotionSample &sample, KnockSensitivity sensitivity)
{
    const double magnitude = std::sqrt(sample.x * sample.x + sample.y * sample.y + sample.z * sample.z);
    if (!m_state.isSeeded) {
        m_state.isSeeded = true;
        m_state.slowAverage = magnitude;
    }
    m_state.slowAverage += (magnitude - m_state.slowAverage) * smoothingWeight;

    const double limit = threshold(m_state.baseline, sensitivity);
    const double deviation = std::abs(magnitude - m_state.slowAverage);
    if (deviation > limit && sample.timestamp - m_state.lastKnockTimestamp >= refractoryTime) {
        m_state.lastKnockTimestamp = sample.timestamp;
        return KnockCandidate{sample.timestamp, deviation / limit};
    }
    // Samples inside the refractory time feed the baseline too, so a lasting shake raises it.
    m_state.baseline += (deviation - m_state.baseline) * baselineWeight;
    return std::nullopt;
}

void KnockSignalProcessor::reset()
{
    m_state = State{};
}

double KnockSignalProcessor::factor(KnockSensitivity sensitivity)
{
    switch (sensitivity) {
    case KnockSensitivity::low:
        return 5.5;
    case KnockSensitivity::medium:
        return 3.5;
    case KnockSensitivity::high:
        return 2.2;
    }
    return 3.5;
}

double KnockSignalProcessor::threshold(double baseline, KnockSensitivity sensitivity)
{
    return std::max(baseline * factor(sensitivity), thresholdFloor);
}
