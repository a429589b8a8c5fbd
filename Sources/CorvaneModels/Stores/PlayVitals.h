#pragma once

#include <QtCore/QDateTime>

#include <optional>

/// Google Play's two user-perceived bad-behaviour rates of one app, as fractions of users.
struct PlayVitals {
    static constexpr double crashThreshold = 0.0109;
    static constexpr double anrThreshold = 0.0047;

    std::optional<double> userPerceivedCrashRate;
    std::optional<double> userPerceivedANRRate;
    std::optional<QDateTime> day; ///< local midnight of the day the rates refer to

    /// At or over the threshold; an absent rate never is.
    [[nodiscard]] bool crashOverThreshold() const { return userPerceivedCrashRate && *userPerceivedCrashRate >= crashThreshold; }
    [[nodiscard]] bool anrOverThreshold() const { return userPerceivedANRRate && *userPerceivedANRRate >= anrThreshold; }

    friend bool operator==(const PlayVitals &, const PlayVitals &) = default;
};
