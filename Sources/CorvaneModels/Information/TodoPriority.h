#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// The priority of a to-do item, in the order of the priority picker; stored by its raw value.
enum class TodoPriority {
    low,
    medium,
    high,
};

template <>
struct EnumTable<TodoPriority> {
    static constexpr EnumEntry<TodoPriority> entries[] = {
        {TodoPriority::low, "low"},
        {TodoPriority::medium, "medium"},
        {TodoPriority::high, "high"},
    };
};

[[nodiscard]] inline size_t qHash(TodoPriority value, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(value), seed);
}

/// The priority's name as shown, translated with the English word as key.
[[nodiscard]] QString title(TodoPriority priority);
/// The symbol name standing for the priority.
[[nodiscard]] QString symbol(TodoPriority priority);
