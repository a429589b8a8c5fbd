#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <concepts>
#include <optional>

/// Enumerations stored by a raw value (text or integer) declare one table, and everything
/// else (toRaw, fromRaw, JSON coding) is derived from it:
///
///     template <> struct EnumTable<Colour> {
///         static constexpr EnumEntry<Colour> entries[] = {{Colour::red, "red"}, ...};
///     };
///
/// A table's rows may be any struct with `value` and `raw` members, so a catalogue can keep
/// further columns (titles, symbols) in the same row.
template <typename E>
struct EnumTable;

template <typename E, typename Raw = const char *>
struct EnumEntry {
    E value;
    Raw raw;
};

template <typename E>
concept RawEnum = requires { EnumTable<E>::entries; };

template <RawEnum E>
using RawType = std::remove_cvref_t<decltype(EnumTable<E>::entries[0].raw)>;

template <typename E>
concept TextEnum = RawEnum<E> && std::same_as<RawType<E>, const char *>;

template <typename E>
concept IntegerEnum = RawEnum<E> && std::integral<RawType<E>>;

/// The row of `value` in its table; every case has exactly one row.
template <RawEnum E>
[[nodiscard]] const auto &enumRow(E value)
{
    for (const auto &row : EnumTable<E>::entries) {
        if (row.value == value)
            return row;
    }
    Q_UNREACHABLE();
    return EnumTable<E>::entries[0];
}

template <TextEnum E>
[[nodiscard]] QString toRaw(E value)
{
    return QString::fromUtf8(enumRow(value).raw);
}

template <IntegerEnum E>
[[nodiscard]] RawType<E> toRaw(E value)
{
    return enumRow(value).raw;
}

/// The case whose raw text is exactly `raw` (case-sensitive, whole string), or nothing.
/// Raw texts are ASCII.
template <TextEnum E>
[[nodiscard]] std::optional<E> fromRaw(QStringView raw)
{
    for (const auto &row : EnumTable<E>::entries) {
        if (raw == QLatin1StringView(row.raw))
            return row.value;
    }
    return std::nullopt;
}

template <IntegerEnum E>
[[nodiscard]] std::optional<E> fromRaw(RawType<E> raw)
{
    for (const auto &row : EnumTable<E>::entries) {
        if (row.raw == raw)
            return row.value;
    }
    return std::nullopt;
}

/// Every case in table order.
template <RawEnum E>
[[nodiscard]] QList<E> allCases()
{
    QList<E> cases;
    cases.reserve(std::size(EnumTable<E>::entries));
    for (const auto &row : EnumTable<E>::entries)
        cases.append(row.value);
    return cases;
}
