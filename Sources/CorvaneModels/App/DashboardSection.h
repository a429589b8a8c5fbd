#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// The pages of the Dashboard window, in listing order. Its id is its raw value.
enum class DashboardSection {
    overview,
    workspace, ///< raw value "Studio"
    extensions,
    integrations,
    settings,
};

template <>
struct EnumTable<DashboardSection> {
    struct Row {
        DashboardSection value;
        const char *raw; ///< also the English title, the localisation key
        const char *symbol;
    };
    static constexpr qsizetype count = 5;
    static const Row (&entries)[count];
};

[[nodiscard]] inline size_t qHash(DashboardSection section, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(section), seed);
}

/// The raw value through the localisation lookup.
[[nodiscard]] QString title(DashboardSection section);
[[nodiscard]] QString symbol(DashboardSection section);
