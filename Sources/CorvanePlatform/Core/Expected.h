#pragma once

#include <concepts>
#include <utility>
#include <variant>

/// The outcome of an operation that can fail: the whole value, or the error `E` that kept it
/// from coming, never a partial value. Each area names its own (Json::Result, NetResult,
/// DBusResult) with the error values it reports.
template<typename T, typename E>
class [[nodiscard]] Expected
{
public:
    /// A default error until assigned, for holders that need a default (QCoro::waitFor()).
    Expected() requires std::default_initializable<E> : m_state(std::in_place_index<1>, E{}) { }
    Expected(const T &value) : m_state(std::in_place_index<0>, value) { }
    Expected(T &&value) : m_state(std::in_place_index<0>, std::move(value)) { }
    Expected(E error) : m_state(std::in_place_index<1>, std::move(error)) { }

    [[nodiscard]] bool hasValue() const noexcept { return m_state.index() == 0; }
    explicit operator bool() const noexcept { return hasValue(); }

    /// The value; only when hasValue().
    [[nodiscard]] T &value() & { return std::get<0>(m_state); }
    [[nodiscard]] const T &value() const & { return std::get<0>(m_state); }
    [[nodiscard]] T &&value() && { return std::get<0>(std::move(m_state)); }

    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T &&operator*() && { return std::move(*this).value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    /// The value, or `fallback` when there is none.
    [[nodiscard]] T valueOr(T fallback) const & { return hasValue() ? value() : std::move(fallback); }
    [[nodiscard]] T valueOr(T fallback) && { return hasValue() ? std::move(*this).value() : std::move(fallback); }

    /// Why there is no value; only when !hasValue().
    [[nodiscard]] const E &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};
