#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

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
    struct Row {
        CompactWaveStyle value;
        const char *raw;
        const char *title; ///< English title, the localisation key
    };
    static const Row entries[6];
};

/// The title shown in the Studio, through the localisation lookup.
[[nodiscard]] QString title(CompactWaveStyle style);

[[nodiscard]] inline size_t qHash(CompactWaveStyle style, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(style), seed);
}
