#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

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

/// Raw texts are the case names; they are what views compare.
template <>
struct EnumTable<SpeedTestPhase> {
    static constexpr EnumEntry<SpeedTestPhase> entries[] = {
        {SpeedTestPhase::idle, "idle"},
        {SpeedTestPhase::locating, "locating"},
        {SpeedTestPhase::downloading, "downloading"},
        {SpeedTestPhase::uploading, "uploading"},
        {SpeedTestPhase::done, "done"},
        {SpeedTestPhase::failed, "failed"},
    };
};

[[nodiscard]] inline size_t qHash(SpeedTestPhase phase, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(phase), seed);
}
