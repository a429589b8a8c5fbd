#pragma once

#include "CorvanePlatform/Localization/TitledEnum.h"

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
    static const TitledEnumEntry<HoverBeamGradient> entries[15];
};

[[nodiscard]] inline size_t qHash(HoverBeamGradient gradient, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(gradient), seed);
}
