#pragma once

#include "CorvanePlatform/Localization/TitledEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// The wave drawn in the collapsed notch while media plays. Stored by its raw value, the case name;
/// the declared order is the order the Studio lists the cases in.
enum class CompactWaveStyle {
    equalizer,
    spectrum,
    ribbon,
    pulse,
    orbit,
    customGIF, ///< a user-chosen animated image shown in place of a drawn wave
};

template <>
struct EnumTable<CompactWaveStyle> {
    static const TitledEnumEntry<CompactWaveStyle> entries[6];
};

[[nodiscard]] inline size_t qHash(CompactWaveStyle style, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(style), seed);
}
