#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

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
    struct Row {
        GlowPalette value;
        const char *raw;
        const char *title; ///< English title, the localisation key
    };
    static const Row entries[10];
};

/// The title shown in the Studio, through the localisation lookup.
[[nodiscard]] QString title(GlowPalette palette);

[[nodiscard]] inline size_t qHash(GlowPalette palette, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(palette), seed);
}
