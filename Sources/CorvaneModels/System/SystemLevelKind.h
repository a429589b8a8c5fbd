#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>

/// The level a level banner shows; a new banner of a shown kind updates that banner in place.
enum class SystemLevelKind {
    volume,
    brightness,
    keyboard, ///< the keyboard backlight
};

template <>
struct EnumTable<SystemLevelKind> {
    static constexpr EnumEntry<SystemLevelKind> entries[] = {
        {SystemLevelKind::volume, "volume"},
        {SystemLevelKind::brightness, "brightness"},
        {SystemLevelKind::keyboard, "keyboard"},
    };
};

[[nodiscard]] inline size_t qHash(SystemLevelKind kind, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(kind), seed);
}
