#pragma once

#include "CorvanePlatform/Localization/TitledEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// The sub-pages of the Studio page. Its raw value is its case name.
enum class WorkspaceSection {
    layout,
    appearance,
    behavior,
};

template <>
struct EnumTable<WorkspaceSection> {
    struct Row {
        WorkspaceSection value;
        const char *raw;
        const char *title; ///< English title, the localisation key
        const char *symbol;
        const char *subtitle; ///< the Studio header's subtitle on this sub-page, English key
    };
    static constexpr qsizetype count = 3;
    static const Row (&entries)[count];
};

[[nodiscard]] inline size_t qHash(WorkspaceSection section, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(section), seed);
}

[[nodiscard]] QString symbol(WorkspaceSection section);
/// The Studio header's subtitle on this sub-page, through the localisation lookup.
[[nodiscard]] QString subtitle(WorkspaceSection section);
