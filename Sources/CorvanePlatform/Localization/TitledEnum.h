#pragma once

#include "CorvanePlatform/Json/RawEnum.h"
#include "CorvanePlatform/Localization/Localization.h"

/// A row of an enumeration's table that also carries the case's English title, the
/// localisation key (mark it with CORVANE_TR_NOOP).
template <typename E>
struct TitledEnumEntry {
    E value;
    const char *raw;
    const char *title;
};

template <typename E>
concept TitledEnum = TextEnum<E> && std::same_as<decltype(EnumTable<E>::entries[0].title), const char *>;

/// The title of `value` shown to the user, through the localisation lookup.
template <TitledEnum E>
[[nodiscard]] QString title(E value)
{
    return localized(enumRow(value).title);
}
