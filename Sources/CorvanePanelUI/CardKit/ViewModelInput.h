#pragma once

#include <utility>

/// Stores a view model's plain input: true, having stored it, when `value` differs from what
/// `slot` held, so that the setter works its outputs out again only then.
template<typename Value>
[[nodiscard]] bool storeInput(Value &slot, const Value &value)
{
    if (slot == value)
        return false;
    slot = value;
    return true;
}
