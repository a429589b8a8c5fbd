#pragma once

#include "CorvanePlatform/Localization/TitledEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// How the compact wave is coloured: from the playing track's artwork or a fixed tint. Stored by
/// its raw value, the case name; the declared order is the order the Studio lists the cases in.
enum class CompactWaveTint {
    album, ///< a gradient of the artwork's colours
    albumAverage, ///< the artwork's average colour
    lime,
    white,
    blue,
    pink,
    aurora,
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
struct EnumTable<CompactWaveTint> {
    static const TitledEnumEntry<CompactWaveTint> entries[15];
};

[[nodiscard]] inline size_t qHash(CompactWaveTint tint, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(tint), seed);
}
