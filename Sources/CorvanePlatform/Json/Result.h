#pragma once

#include "DecodeError.h"

#include <utility>
#include <variant>

namespace Json {

/// The outcome of a decode: either the whole value or the reason there is none, never a
/// partial value.
template <typename T>
class [[nodiscard]] Result
{
public:
    Result(const T &value) : m_state(std::in_place_index<0>, value) { }
    Result(T &&value) : m_state(std::in_place_index<0>, std::move(value)) { }
    Result(DecodeError error) : m_state(std::in_place_index<1>, std::move(error)) { }

    [[nodiscard]] bool hasValue() const noexcept { return m_state.index() == 0; }
    explicit operator bool() const noexcept { return hasValue(); }

    /// The decoded value; only when hasValue().
    [[nodiscard]] T &value() & { return std::get<0>(m_state); }
    [[nodiscard]] const T &value() const & { return std::get<0>(m_state); }
    [[nodiscard]] T &&value() && { return std::get<0>(std::move(m_state)); }

    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T &&operator*() && { return std::move(*this).value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    /// The decoded value, or `fallback` when decoding failed.
    [[nodiscard]] T valueOr(T fallback) const & { return hasValue() ? value() : std::move(fallback); }
    [[nodiscard]] T valueOr(T fallback) && { return hasValue() ? std::move(*this).value() : std::move(fallback); }

    /// Why decoding failed; only when !hasValue().
    [[nodiscard]] const DecodeError &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, DecodeError> m_state;
};

} // namespace Json
