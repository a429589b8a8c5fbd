#pragma once

#include "CorvanePlatform/Localization/TitledEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// How the hover beam moves along the notch's edge. Stored by its raw value, the case name; the
/// declared order is the order the Studio lists the cases in.
enum class HoverBeamAnimation {
    subtle,
    comet,
    processing,
    pulse,
    spark,
    longTrail,
    breathe,
};

template <>
struct EnumTable<HoverBeamAnimation> {
    static const TitledEnumEntry<HoverBeamAnimation> entries[7];
};

[[nodiscard]] inline size_t qHash(HoverBeamAnimation animation, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(animation), seed);
}
