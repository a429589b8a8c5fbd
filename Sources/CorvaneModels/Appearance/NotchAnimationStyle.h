#pragma once

#include "CorvanePlatform/Localization/TitledEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// The animation with which the panel's content comes into view. Stored by its raw value, the
/// case name; the declared order is the order the Studio lists the cases in.
enum class NotchAnimationStyle {
    smooth,
    spring,
    wobble,
    blur,
    elastic,
    cascade,
    sink,
    morph,
    slide,
    zoom,
    flip,
};

template <>
struct EnumTable<NotchAnimationStyle> {
    struct Row {
        NotchAnimationStyle value;
        const char *raw;
        const char *title; ///< English title, the localisation key
        const char *detail; ///< English detail line, the localisation key
    };
    static const Row entries[11];
};

/// The one-line description shown under the title in the Studio, through the localisation lookup.
[[nodiscard]] QString detail(NotchAnimationStyle style);

[[nodiscard]] inline size_t qHash(NotchAnimationStyle style, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(style), seed);
}
