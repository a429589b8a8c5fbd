#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>

#include "CorvanePlatform/Json/RawEnum.h"

#include <algorithm>
#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

/// The form in which a value reaches QML, and back. The C++ value stays what it is; only what
/// a property or a gadget field shows to QML is converted, one rule per kind:
/// - optional: `undefined` when absent, its value otherwise (the property is a `var`);
///   writing `undefined` or `null` makes it absent;
/// - enumeration with raw text: its raw text, exactly as stored; an unknown text is refused;
/// - set: an array (enumerations in declaration order, texts sorted);
/// - list of enumerations: an array of raw texts; every other list stays a sequence of its
///   elements (gadgets stay gadgets), so reading one element copies only that element;
/// - whole numbers: a JavaScript number (double), the one number type QML tools know;
/// - UUID: upper-case text without braces, as stored; text map: a JavaScript object.
/// Dates, addresses, other numbers, texts and gadgets pass as they are.
namespace QmlValue {

template <typename T>
struct OptionalTraits : std::false_type {
};
template <typename T>
struct OptionalTraits<std::optional<T>> : std::true_type {
    using Value = T;
};

template <typename T>
struct SetTraits : std::false_type {
};
template <typename T>
struct SetTraits<QSet<T>> : std::true_type {
    using Value = T;
};

template <typename T>
struct ListTraits : std::false_type {
};
template <typename T>
struct ListTraits<QList<T>> : std::true_type {
    using Value = T;
};

template <typename T>
concept Optional = OptionalTraits<T>::value;
template <typename T>
concept Set = SetTraits<T>::value;
template <typename T>
concept EnumList = ListTraits<T>::value && TextEnum<typename ListTraits<T>::Value>;
template <typename T>
concept EnumSet = Set<T> && TextEnum<typename SetTraits<T>::Value>;

/// The raw texts of `values`, in declaration order.
template <TextEnum E>
[[nodiscard]] QStringList rawTexts(const QSet<E> &values)
{
    QStringList texts;
    texts.reserve(values.size());
    for (const auto &row : EnumTable<E>::entries) {
        if (values.contains(row.value))
            texts.append(QString::fromUtf8(row.raw));
    }
    return texts;
}

template <typename T>
[[nodiscard]] auto toQml(const T &value)
{
    if constexpr (Optional<T>) {
        if (!value.has_value())
            return QVariant();
        return QVariant::fromValue(toQml(*value));
    } else if constexpr (TextEnum<T>) {
        return toRaw(value);
    } else if constexpr (EnumList<T>) {
        QStringList texts;
        texts.reserve(value.size());
        for (const auto &element : value)
            texts.append(toRaw(element));
        return texts;
    } else if constexpr (EnumSet<T>) {
        return rawTexts(value);
    } else if constexpr (std::same_as<T, QSet<QString>>) {
        QStringList texts(value.cbegin(), value.cend());
        texts.sort();
        return texts;
    } else if constexpr (std::same_as<T, qint64> || std::same_as<T, quint32>) {
        return double(value);
    } else if constexpr (std::same_as<T, QUuid>) {
        return value.toString(QUuid::WithoutBraces).toUpper();
    } else if constexpr (std::same_as<T, QMap<QString, QString>>) {
        QVariantMap map;
        for (auto it = value.cbegin(); it != value.cend(); ++it)
            map.insert(it.key(), it.value());
        return map;
    } else {
        return value;
    }
}

/// The type a value of type T has in QML.
template <typename T>
using QmlType = decltype(toQml(std::declval<const T &>()));

/// Converts what QML wrote into `out`; false, leaving `out` alone, when the value cannot be
/// one of T (an unknown raw text, a text that is no UUID, an object where a number belongs).
template <typename T>
[[nodiscard]] bool fromQml(const QVariant &value, T &out)
{
    if constexpr (Optional<T>) {
        if (!value.isValid() || value.isNull()) {
            out.reset();
            return true;
        }
        typename OptionalTraits<T>::Value inner{};
        if (!fromQml(value, inner))
            return false;
        out = std::move(inner);
        return true;
    } else if constexpr (TextEnum<T>) {
        if (value.metaType() != QMetaType::fromType<QString>())
            return false;
        const std::optional<T> parsed = fromRaw<T>(value.toString());
        if (!parsed)
            return false;
        out = *parsed;
        return true;
    } else if constexpr (EnumList<T> || EnumSet<T>) {
        if (!value.canConvert<QStringList>())
            return false;
        T parsed;
        for (const QString &text : value.toStringList()) {
            typename std::remove_cvref_t<decltype(*parsed.cbegin())> element{};
            if (!fromQml(QVariant(text), element))
                return false;
            if constexpr (Set<T>)
                parsed.insert(element);
            else
                parsed.append(element);
        }
        out = std::move(parsed);
        return true;
    } else if constexpr (std::same_as<T, QSet<QString>>) {
        if (!value.canConvert<QStringList>())
            return false;
        const QStringList texts = value.toStringList();
        out = QSet<QString>(texts.cbegin(), texts.cend());
        return true;
    } else if constexpr (std::same_as<T, QUuid>) {
        const QUuid parsed = QUuid::fromString(value.toString());
        if (parsed.isNull() && !value.toString().isEmpty())
            return false;
        out = parsed;
        return true;
    } else if constexpr (std::same_as<T, QMap<QString, QString>>) {
        if (!value.canConvert<QVariantMap>())
            return false;
        const QVariantMap map = value.toMap();
        QMap<QString, QString> parsed;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            parsed.insert(it.key(), it.value().toString());
        out = std::move(parsed);
        return true;
    } else {
        if (value.metaType() == QMetaType::fromType<T>()) {
            out = value.value<T>();
            return true;
        }
        QVariant converted = value;
        if (!converted.convert(QMetaType::fromType<T>()))
            return false;
        out = converted.value<T>();
        return true;
    }
}

} // namespace QmlValue
