#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// The gradient of the light that runs along the notch's edge while the pointer hovers over it.
/// Stored by its raw value, the case name; the declared order is the order the Studio lists the
/// cases in.
enum class HoverBeamGradient {
    accent,
    mono,
    spectrum,
    gemini,
    aurora,
    sunset,
    glacier,
    candy,
    ember,
    neon,
    royal,
    lagoon,
    roseGold,
    matrix,
    prism,
};

template <>
struct EnumTable<HoverBeamGradient> {
    struct Row {
        HoverBeamGradient value;
        const char *raw;
        const char *title; ///< English title, the localisation key
    };
    static const Row entries[15];
};

/// The title shown in the Studio, through the localisation lookup.
[[nodiscard]] QString title(HoverBeamGradient gradient);

[[nodiscard]] inline size_t qHash(HoverBeamGradient gradient, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(gradient), seed);
}
