#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// How hard a knock must be to count; a higher sensitivity lets weaker knocks count. The
/// detector owns the thresholds. Stored by its raw value, which is also its id.
enum class KnockSensitivity {
    low,
    medium,
    high,
};

template <>
struct EnumTable<KnockSensitivity> {
    struct Row {
        KnockSensitivity value;
        const char *raw;
        const char *label; ///< English label, the localisation key
    };
    static const Row entries[3];
};

/// "Low", "Medium" or "High", through the localisation lookup.
[[nodiscard]] QString label(KnockSensitivity sensitivity);

[[nodiscard]] inline size_t qHash(KnockSensitivity sensitivity, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(sensitivity), seed);
}
