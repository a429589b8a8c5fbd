#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

/// The change test of the observable state holders: whether a written value differs from the
/// stored one, so that observers must hear of it. Every type compares by its own equality,
/// with these refinements:
/// - texts by Unicode canonical equivalence (a composed and a decomposed accent are equal),
///   also as list elements, set members and map keys and values;
/// - floating-point numbers by IEEE equality: NaN differs even from NaN (a NaN write always
///   notifies), -0.0 equals 0.0;
/// - optionals: none equals none, none differs from a value, two values compare as above;
/// - lists element by element, stopping at a differing count or the first differing element;
///   a list sharing the stored list's storage is equal without looking at its elements;
/// - sets and maps whatever their order of insertion;
/// - structures by their own operator== (field by field).
namespace StateEquality {

[[nodiscard]] bool same(const QString &a, const QString &b);
[[nodiscard]] bool same(const QSet<QString> &a, const QSet<QString> &b);
[[nodiscard]] bool same(const QMap<QString, QString> &a, const QMap<QString, QString> &b);

template <typename T>
[[nodiscard]] bool same(const std::optional<T> &a, const std::optional<T> &b);
template <typename T>
[[nodiscard]] bool same(const QList<T> &a, const QList<T> &b);

/// Every other type: its own equality.
template <typename T>
[[nodiscard]] bool same(const T &a, const T &b)
{
    return a == b;
}

template <typename T>
bool same(const std::optional<T> &a, const std::optional<T> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a.has_value() || same(*a, *b);
}

template <typename T>
bool same(const QList<T> &a, const QList<T> &b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData())
        return true;
    const T *left = a.constData();
    const T *right = b.constData();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!same(left[i], right[i]))
            return false;
    }
    return true;
}

/// The store step of a write: stores `value` and tells whether observers must be told. An
/// equal value is stored too, so the next read returns what was written (a text in another
/// normalisation form, a zero with another sign).
template <typename T>
[[nodiscard]] bool replace(T &stored, const T &value)
{
    const bool changed = !same(stored, value);
    stored = value;
    return changed;
}

} // namespace StateEquality
