#pragma once

#include "DecodeError.h"
#include "Field.h"
#include "RawEnum.h"
#include "Result.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <concepts>
#include <cstddef>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

class QDateTime;
class QUrl;
class QUuid;

/// How one type is stored as JSON: `static QJsonValue encode(const T &)` and
/// `static Json::Result<T> decode(const QJsonValue &)`.
///
/// Nothing needs specialising for the usual stored types. The primary template codes:
/// - a struct that declares its members,
///       static constexpr auto jsonFields() {
///           return std::tuple{Json::field("name", &App::name),            // required
///                             Json::field("path", &App::path),            // std::optional
///                             Json::fieldOr("weight", &App::weight, 1.0)}; // default
///       }
///   optionally with `void jsonDidDecode()`, called after a successful decode (to clamp);
/// - an enumeration with an EnumTable (text or integer raw values);
/// - a type with static `jsonEncode(const T &) -> QJsonValue` and
///   `jsonDecode(const QJsonValue &) -> Json::Result<T>`, which take over its coding.
/// Specialise JsonCodec<T> for a type that cannot carry these declarations.
///
/// An enumeration whose cases carry values is a std::variant of case structs, each declaring
/// `static constexpr const char *jsonCase = "name";` and, when it has values, jsonFields()
/// (labels, or "_0", "_1" for unlabelled values). It is stored as {"name": {values}}.
///
/// encode() returns an undefined QJsonValue for a value the stored form cannot hold (a
/// non-finite number, an invalid date, an empty or invalid URL): such a value is not written
/// rather than written in a form that cannot be read back.
template <typename T>
struct JsonCodec;

namespace Json::Detail {

// Errors, coding paths and the number rules live out of line, compiled once.
[[nodiscard]] QJsonValue unstorable();
[[nodiscard]] DecodeError mismatch(const char *expected, const QJsonValue &found);
[[nodiscard]] DecodeError missingKey(QLatin1StringView key);
[[nodiscard]] DecodeError unknownRawValue();
[[nodiscard]] DecodeError invalidCaseCount();
[[nodiscard]] DecodeError atKey(DecodeError error, QAnyStringView key);
[[nodiscard]] DecodeError atIndex(DecodeError error, qsizetype index);
[[nodiscard]] Result<qint64> decodeInteger(const QJsonValue &json, qint64 min, qint64 max);
/// Puts encoded set elements in one fixed order, so equal sets give equal bytes.
void sortSetElements(QJsonArray &elements);
/// Compact JSON text of any value, top-level fragments included; empty for undefined.
[[nodiscard]] QByteArray toBytes(const QJsonValue &json);
[[nodiscard]] Result<QJsonValue> parse(QByteArrayView bytes);

template <typename T>
inline constexpr bool unsupported = false;

template <typename T>
concept DeclaresFields = requires { T::jsonFields(); };

template <typename T>
concept DeclaresCoding = requires(const T &value, const QJsonValue &json) {
    { T::jsonEncode(value) } -> std::convertible_to<QJsonValue>;
    { T::jsonDecode(json) } -> std::same_as<Result<T>>;
};

template <typename T>
concept DeclaresDidDecode = requires(T &value) { value.jsonDidDecode(); };

template <typename T>
concept EnumCase = requires {
    { T::jsonCase } -> std::convertible_to<const char *>;
};

template <typename T>
concept StoredInteger = std::integral<T> && !std::same_as<T, bool>
    && (std::signed_integral<T> || sizeof(T) < sizeof(qint64));

template <typename T>
inline constexpr bool isOptional = false;
template <typename T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <typename F, typename Object>
bool encodeField(QJsonObject &json, const Object &value, const F &field)
{
    using Member = typename F::MemberType;
    const Member &member = value.*(field.member);
    QJsonValue encoded;
    if constexpr (isOptional<Member>) {
        if (!member)
            return true;
        encoded = JsonCodec<typename Member::value_type>::encode(*member);
    } else {
        encoded = JsonCodec<Member>::encode(member);
    }
    if (encoded.isUndefined())
        return false;
    json.insert(QLatin1StringView(field.name), encoded);
    return true;
}

template <typename F, typename Object>
bool decodeField(const QJsonObject &json, Object &out, const F &field, std::optional<DecodeError> &error)
{
    using Member = typename F::MemberType;
    const QLatin1StringView key(field.name);
    const QJsonValue member = json.value(key);
    Member &target = out.*(field.member);
    if constexpr (F::hasFallback) {
        if (member.isUndefined() || member.isNull()) {
            field.applyFallback(target);
            return true;
        }
    } else if constexpr (isOptional<Member>) {
        if (member.isUndefined() || member.isNull()) {
            target = std::nullopt;
            return true;
        }
    } else if (member.isUndefined()) {
        error = missingKey(key);
        return false;
    }
    Result<Member> decoded = JsonCodec<Member>::decode(member);
    if (!decoded) {
        error = atKey(decoded.error(), key);
        return false;
    }
    target = std::move(decoded).value();
    return true;
}

template <DeclaresFields T>
QJsonValue encodeFields(const T &value)
{
    QJsonObject json;
    const bool stored = std::apply(
        [&](const auto &...fields) { return (encodeField(json, value, fields) && ...); },
        T::jsonFields());
    if (!stored)
        return unstorable();
    return json;
}

template <DeclaresFields T>
Result<T> decodeFields(const QJsonValue &json)
{
    if (!json.isObject())
        return mismatch("an object", json);
    const QJsonObject object = json.toObject();
    T out{};
    std::optional<DecodeError> error;
    std::apply(
        [&](const auto &...fields) {
            static_cast<void>((decodeField(object, out, fields, error) && ...)); // stops at the first failure
        },
        T::jsonFields());
    if (error)
        return std::move(*error);
    if constexpr (DeclaresDidDecode<T>)
        out.jsonDidDecode();
    return out;
}

template <typename Case>
inline constexpr bool caseHasValues = DeclaresFields<Case> || DeclaresCoding<Case>;

template <typename Case>
QJsonValue encodeCaseValues(const Case &value)
{
    if constexpr (caseHasValues<Case>)
        return JsonCodec<Case>::encode(value);
    else
        return QJsonObject();
}

template <typename Case>
Result<Case> decodeCaseValues(const QJsonValue &json)
{
    if constexpr (caseHasValues<Case>) {
        return JsonCodec<Case>::decode(json);
    } else {
        if (!json.isObject())
            return mismatch("an object", json);
        return Case{};
    }
}

} // namespace Json::Detail

template <typename T>
struct JsonCodec {
    static QJsonValue encode(const T &value)
    {
        if constexpr (Json::Detail::DeclaresCoding<T>) {
            return T::jsonEncode(value);
        } else if constexpr (RawEnum<T>) {
            if constexpr (TextEnum<T>)
                return toRaw(value);
            else
                return QJsonValue(qint64(toRaw(value)));
        } else if constexpr (Json::Detail::DeclaresFields<T>) {
            return Json::Detail::encodeFields(value);
        } else {
            static_assert(Json::Detail::unsupported<T>,
                          "declare jsonFields(), jsonEncode/jsonDecode or an EnumTable, "
                          "or specialise JsonCodec for this type");
        }
    }

    static Json::Result<T> decode(const QJsonValue &json)
    {
        if constexpr (Json::Detail::DeclaresCoding<T>) {
            return T::jsonDecode(json);
        } else if constexpr (TextEnum<T>) {
            if (!json.isString())
                return Json::Detail::mismatch("text", json);
            if (const std::optional<T> value = fromRaw<T>(json.toString()))
                return *value;
            return Json::Detail::unknownRawValue();
        } else if constexpr (IntegerEnum<T>) {
            using Raw = RawType<T>;
            static_assert(Json::Detail::StoredInteger<Raw>);
            const Json::Result<qint64> raw = Json::Detail::decodeInteger(
                json, std::numeric_limits<Raw>::min(), std::numeric_limits<Raw>::max());
            if (!raw)
                return raw.error();
            if (const std::optional<T> value = fromRaw<T>(Raw(*raw)))
                return *value;
            return Json::Detail::unknownRawValue();
        } else if constexpr (Json::Detail::DeclaresFields<T>) {
            return Json::Detail::decodeFields<T>(json);
        } else {
            static_assert(Json::Detail::unsupported<T>,
                          "declare jsonFields(), jsonEncode/jsonDecode or an EnumTable, "
                          "or specialise JsonCodec for this type");
        }
    }
};

template <>
struct JsonCodec<bool> {
    static QJsonValue encode(bool value);
    static Json::Result<bool> decode(const QJsonValue &json);
};

/// Any JSON number with an integral value in the type's range.
template <Json::Detail::StoredInteger T>
struct JsonCodec<T> {
    static QJsonValue encode(T value) { return QJsonValue(qint64(value)); }
    static Json::Result<T> decode(const QJsonValue &json)
    {
        const Json::Result<qint64> value = Json::Detail::decodeInteger(
            json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (!value)
            return value.error();
        return T(*value);
    }
};

template <>
struct JsonCodec<double> {
    static QJsonValue encode(double value);
    static Json::Result<double> decode(const QJsonValue &json);
};

template <>
struct JsonCodec<QString> {
    static QJsonValue encode(const QString &value);
    static Json::Result<QString> decode(const QJsonValue &json);
};

/// Seconds, with fraction, since 2001-01-01 00:00:00 UTC; read as UTC, to the nearest millisecond.
template <>
struct JsonCodec<QDateTime> {
    static QJsonValue encode(const QDateTime &value);
    static Json::Result<QDateTime> decode(const QJsonValue &json);
};

/// 36-character upper-case hyphenated text; either case reads.
template <>
struct JsonCodec<QUuid> {
    static QJsonValue encode(const QUuid &value);
    static Json::Result<QUuid> decode(const QJsonValue &json);
};

/// The fully encoded URL text.
template <>
struct JsonCodec<QUrl> {
    static QJsonValue encode(const QUrl &value);
    static Json::Result<QUrl> decode(const QJsonValue &json);
};

/// Absent is null inside a container; struct members left out are handled by their field.
template <typename T>
struct JsonCodec<std::optional<T>> {
    static QJsonValue encode(const std::optional<T> &value)
    {
        return value ? JsonCodec<T>::encode(*value) : QJsonValue(QJsonValue::Null);
    }
    static Json::Result<std::optional<T>> decode(const QJsonValue &json)
    {
        if (json.isNull() || json.isUndefined())
            return std::optional<T>();
        Json::Result<T> value = JsonCodec<T>::decode(json);
        if (!value)
            return value.error();
        return std::optional<T>(std::move(value).value());
    }
};

namespace Json::Detail {

/// Lists and sets share one array form; only how elements go in differs.
template <typename Container>
struct ArrayCodec {
    using Element = typename Container::value_type;

    static QJsonValue encode(const Container &value)
    {
        QJsonArray json;
        for (const Element &element : value) {
            const QJsonValue encoded = JsonCodec<Element>::encode(element);
            if (encoded.isUndefined())
                return encoded;
            json.append(encoded);
        }
        return json;
    }
    static Json::Result<Container> decode(const QJsonValue &json)
    {
        if (!json.isArray())
            return mismatch("an array", json);
        const QJsonArray array = json.toArray();
        Container out;
        out.reserve(array.size());
        for (qsizetype index = 0; index < array.size(); ++index) {
            Json::Result<Element> element = JsonCodec<Element>::decode(array.at(index));
            if (!element)
                return atIndex(element.error(), index);
            out.insert(out.end(), std::move(element).value());
        }
        return out;
    }
};

} // namespace Json::Detail

template <typename T>
struct JsonCodec<QList<T>> : Json::Detail::ArrayCodec<QList<T>> {
};

/// An array in a fixed order (by encoded value), so equal sets store equal bytes.
template <typename T>
struct JsonCodec<QSet<T>> : Json::Detail::ArrayCodec<QSet<T>> {
    static QJsonValue encode(const QSet<T> &value)
    {
        QJsonValue json = Json::Detail::ArrayCodec<QSet<T>>::encode(value);
        if (json.isArray()) {
            QJsonArray elements = json.toArray();
            Json::Detail::sortSetElements(elements);
            json = elements;
        }
        return json;
    }
};

namespace Json::Detail {

template <typename Map>
struct TextKeyedMapCodec {
    using Value = typename Map::mapped_type;

    static QJsonValue encode(const Map &value)
    {
        QJsonObject json;
        for (auto it = value.cbegin(); it != value.cend(); ++it) {
            const QJsonValue encoded = JsonCodec<Value>::encode(it.value());
            if (encoded.isUndefined())
                return encoded;
            json.insert(it.key(), encoded);
        }
        return json;
    }
    static Result<Map> decode(const QJsonValue &json)
    {
        if (!json.isObject())
            return mismatch("an object", json);
        const QJsonObject object = json.toObject();
        Map out;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            Result<Value> element = JsonCodec<Value>::decode(it.value());
            if (!element)
                return atKey(element.error(), it.key());
            out.insert(it.key(), std::move(element).value());
        }
        return out;
    }
};

} // namespace Json::Detail

template <typename V>
struct JsonCodec<QMap<QString, V>> : Json::Detail::TextKeyedMapCodec<QMap<QString, V>> {
};

template <typename V>
struct JsonCodec<QHash<QString, V>> : Json::Detail::TextKeyedMapCodec<QHash<QString, V>> {
};

/// An enumeration whose cases carry values: {"caseName": {values}}. Keys naming no case are
/// ignored on reading; exactly one case key must remain.
template <typename... Cases>
struct JsonCodec<std::variant<Cases...>> {
    static_assert((Json::Detail::EnumCase<Cases> && ...),
                  "every case struct of a stored variant declares its jsonCase name");
    using Variant = std::variant<Cases...>;

    static QJsonValue encode(const Variant &value)
    {
        return std::visit(
            [](const auto &selected) -> QJsonValue {
                using Case = std::remove_cvref_t<decltype(selected)>;
                const QJsonValue values = Json::Detail::encodeCaseValues(selected);
                if (values.isUndefined())
                    return values;
                QJsonObject json;
                json.insert(QLatin1StringView(Case::jsonCase), values);
                return json;
            },
            value);
    }

    static Json::Result<Variant> decode(const QJsonValue &json)
    {
        if (!json.isObject())
            return Json::Detail::mismatch("an object", json);
        const QJsonObject object = json.toObject();
        std::size_t found = 0;
        int count = 0;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((object.contains(QLatin1StringView(Cases::jsonCase)) ? (found = I, ++count) : 0), ...);
        }(std::index_sequence_for<Cases...>());
        if (count != 1)
            return Json::Detail::invalidCaseCount();
        return decodeCase(object, found, std::index_sequence_for<Cases...>());
    }

private:
    template <std::size_t I>
    static Json::Result<Variant> decodeAlternative(const QJsonObject &object)
    {
        using Case = std::variant_alternative_t<I, Variant>;
        const QLatin1StringView key(Case::jsonCase);
        Json::Result<Case> values = Json::Detail::decodeCaseValues<Case>(object.value(key));
        if (!values)
            return Json::Detail::atKey(values.error(), key);
        return Variant(std::in_place_index<I>, std::move(values).value());
    }

    template <std::size_t... I>
    static Json::Result<Variant> decodeCase(const QJsonObject &object, std::size_t index,
                                            std::index_sequence<I...>)
    {
        using Decoder = Json::Result<Variant> (*)(const QJsonObject &);
        static constexpr Decoder decoders[] = {&decodeAlternative<I>...};
        return decoders[index](object);
    }
};
