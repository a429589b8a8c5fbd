#pragma once

#include "CorvaneServices/Networking/NetError.h"

#include <QtCore/QString>

#include <optional>

/// Why a step of the speed test gave no result, with a sentence for the user.
struct SpeedTestError {
    enum class Kind {
        locateFailed,     ///< the locator answered JSON that names no usable server
        timedOut,         ///< a measurement ran past its limit
        connectionFailed, ///< the measurement server could not be reached, or sent nothing at all
        network,          ///< the locator request failed or its body is not JSON; see `net`
        cancelled,        ///< the caller stopped the test; never shown
    };

    Kind kind = Kind::locateFailed;
    /// What the web client reported, for `network`.
    std::optional<NetError> net;

    [[nodiscard]] QString description() const;

    friend bool operator==(const SpeedTestError &, const SpeedTestError &) = default;
};
