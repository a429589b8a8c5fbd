#pragma once

#include <optional>
#include <utility>

/// A read of one release object: it failed, it found none, or it found the object. Callers keep
/// what they show on failure and clear it on none.
template<typename T>
struct ReleaseRead {
    bool failed = true;
    std::optional<T> found; ///< none with `failed` false: nothing of the kind is running

    [[nodiscard]] static ReleaseRead failure() { return {}; }
    [[nodiscard]] static ReleaseRead none() { return {false, std::nullopt}; }
    [[nodiscard]] static ReleaseRead of(T value) { return {false, std::move(value)}; }

    friend bool operator==(const ReleaseRead &, const ReleaseRead &) = default;
};
