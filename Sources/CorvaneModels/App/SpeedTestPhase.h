#pragma once

#include <QtCore/QHashFunctions>

/// The phase of a speed test, in the order a test moves through them.
enum class SpeedTestPhase {
    idle, ///< no test running
    locating, ///< finding a test server
    downloading,
    uploading,
    done, ///< finished with a result
    failed, ///< ended with an error
};

[[nodiscard]] inline size_t qHash(SpeedTestPhase phase, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(phase), seed);
}
