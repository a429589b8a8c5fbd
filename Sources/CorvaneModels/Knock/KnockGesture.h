#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// How many quick knocks on the case the knock detector recognised as one gesture. Stored by
/// its raw value.
enum class KnockGesture {
    single, ///< one knock
    double_, ///< two knocks; raw value "double"
    triple, ///< three knocks
};

template <>
struct EnumTable<KnockGesture> {
    struct Row {
        KnockGesture value;
        const char *raw;
        const char *label; ///< English label, the localisation key
    };
    static const Row entries[3];
};

/// "Single Knock", "Double Knock" or "Triple Knock", through the localisation lookup.
[[nodiscard]] QString label(KnockGesture gesture);

[[nodiscard]] inline size_t qHash(KnockGesture gesture, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(gesture), seed);
}
