#pragma once

#include "NetError.h"

#include <utility>
#include <variant>

/// The outcome of a web request: the value, or the NetError that kept it from coming.
template<typename T>
class [[nodiscard]] NetResult
{
public:
    /// A failure of kind transport until assigned, for holders that need a default.
    NetResult() : m_state(std::in_place_index<1>, NetError{}) { }
    NetResult(const T &value) : m_state(std::in_place_index<0>, value) { }
    NetResult(T &&value) : m_state(std::in_place_index<0>, std::move(value)) { }
    NetResult(NetError error) : m_state(std::in_place_index<1>, std::move(error)) { }

    [[nodiscard]] bool hasValue() const noexcept { return m_state.index() == 0; }
    explicit operator bool() const noexcept { return hasValue(); }

    /// Only when hasValue().
    [[nodiscard]] T &value() & { return std::get<0>(m_state); }
    [[nodiscard]] const T &value() const & { return std::get<0>(m_state); }
    [[nodiscard]] T &&value() && { return std::get<0>(std::move(m_state)); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    /// Only when !hasValue().
    [[nodiscard]] const NetError &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, NetError> m_state;
};
