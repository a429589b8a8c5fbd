#pragma once

#include "CorvanePlatform/Localization/TitledEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// The colour palette of the ambient glow around the notch. Stored by its raw value, the case name;
/// the declared order is the order the Studio lists the cases in.
enum class GlowPalette {
    aurora,
    lime,
    ocean,
    sunset,
    pearl,
    ultraviolet,
    ember,
    glacier,
    candy,
    solar,
};

template <>
struct EnumTable<GlowPalette> {
    static const TitledEnumEntry<GlowPalette> entries[10];
};

[[nodiscard]] inline size_t qHash(GlowPalette palette, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(palette), seed);
}
