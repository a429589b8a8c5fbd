#pragma once

#include "CorvaneModels/Knock/KnockGesture.h"

#include <functional>
#include <limits>
#include <optional>

/// Groups knocks into a single, double or triple knock: a group closes after a quiet time-out
/// or at its third knock, and knocks during the cooldown that follows are ignored. All times
/// are sample timestamps in seconds. Not safe for concurrent use; no allocation per call.
class KnockGestureRecognizer
{
public:
    static constexpr double gestureCompletionTimeout = 0.42;
    static constexpr double minimumIntervalBetweenKnocks = 0.10;
    static constexpr double cooldown = 0.6;

    explicit KnockGestureRecognizer(double timeout = gestureCompletionTimeout,
                                    double minimumInterval = minimumIntervalBetweenKnocks,
                                    double cooldownInterval = cooldown);

    /// Offers one knock at time `t`.
    void registerKnock(double t);
    /// Closes an open group whose time-out has passed at `now`.
    void tick(double now);
    /// Drops the open group unreported; a running cooldown stays.
    void cancelPending();

    /// Receives each completed gesture, synchronously from registerKnock() or tick().
    std::function<void(KnockGesture)> onGesture;

    [[nodiscard]] int pendingCount() const { return m_pendingCount; }
    [[nodiscard]] std::optional<double> lastKnockTime() const { return m_lastKnockTime; }
    /// Knocks before this time are ignored.
    [[nodiscard]] double cooldownUntil() const { return m_cooldownUntil; }

private:
    void complete(double t);

    double m_timeout;
    double m_minimumInterval;
    double m_cooldownInterval;
    int m_pendingCount = 0;
    std::optional<double> m_lastKnockTime;
    double m_cooldownUntil = -std::numeric_limits<double>::infinity();
};
