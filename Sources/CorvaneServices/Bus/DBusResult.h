#pragma once

#include "DBusError.h"

#include <utility>
#include <variant>

/// The outcome of a D-Bus call or property access: the value, or why there is none.
template<typename T>
class [[nodiscard]] DBusResult
{
public:
    /// No call made: a Failed error (lets a result be awaited with QCoro::waitFor()).
    DBusResult()
        : m_state(std::in_place_index<1>, DBusError{DBusError::Kind::Failed, {}, QStringLiteral("no call made")})
    {
    }
    DBusResult(const T &value) : m_state(std::in_place_index<0>, value) { }
    DBusResult(T &&value) : m_state(std::in_place_index<0>, std::move(value)) { }
    DBusResult(DBusError error) : m_state(std::in_place_index<1>, std::move(error)) { }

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
    [[nodiscard]] const DBusError &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, DBusError> m_state;
};

/// What a call without a reply value gives on success.
struct DBusDone {
    friend bool operator==(DBusDone, DBusDone) = default;
};
