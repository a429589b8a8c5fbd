#pragma once

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/Lenient.h"

#include <concepts>
#include <optional>
#include <tuple>

/// Reading the JSON of outside answers into structs that declare their fields, with exactly
/// the rules and errors of Json::decode (JsonCodec): the same members required or optional,
/// the same defaults, the same coding paths.
///
/// Json::decode builds each reply type's reader from nested per-field templates that the
/// optimiser then inlines into one large function per type, again at every layer; answers have
/// many types, so that costs most of a service's compile time. Here a struct's fields become a
/// small table (key, where the member is, how to read it, whether it may be absent) walked by one
/// loop compiled once, and the readers of plain members (text, numbers, addresses) are compiled
/// once too, so a reply type costs one short function.
///
///     const Json::Result<ItemsReply> reply = ReplyJson::decodeBytes<ItemsReply>(body);
namespace ReplyJson {

namespace Detail {

/// Reads `json` into the value at `target`; on failure sets `error` as Json::decode would give
/// it for that value alone (the caller adds the key or index).
using Reader = bool (*)(const QJsonValue &json, void *target, Json::DecodeError &error);

/// What an absent (or null) key means for a field.
enum class Presence : quint8 {
    required, ///< absent fails; null is read (and fails unless the member takes null)
    optional, ///< a std::optional member: absent or null reads as none
    fallback, ///< absent or null keeps the default already set in the member
};

/// One field of a struct being read.
struct Slot {
    const char *key;
    void *target;
    Reader read;
    Presence presence;
};

/// Reads the table from `json`, which must be an object, in order; stops at the first failure.
[[nodiscard]] bool readSlots(const QJsonValue &json, const Slot *table, qsizetype count,
                             Json::DecodeError &error);
/// Parses `bytes` (text that is not JSON fails as dataCorrupted) and reads it with `read`.
[[nodiscard]] bool readBytes(QByteArrayView bytes, void *target, Reader read, Json::DecodeError &error);
/// Reads `json`, which must be an array, into the empty list at `target` element by element:
/// `append` adds a fresh element (first reserving room for `reserve` when not 0) and gives its
/// address, `read` reads it.
[[nodiscard]] bool readArray(const QJsonValue &json, void *target, void *(*append)(void *list, qsizetype reserve),
                             Reader read, Json::DecodeError &error);
/// Reads `json` into the std::optional at `target`: null and absent as none (`reset`), anything
/// else with `read` into a fresh value (`engage` makes it and gives its address).
[[nodiscard]] bool readOptional(const QJsonValue &json, void *target, void *(*engage)(void *optional),
                                void (*reset)(void *optional), Reader read, Json::DecodeError &error);

template <typename T>
inline constexpr bool isList = false;
template <typename T>
inline constexpr bool isList<QList<T>> = true;

template <typename T>
inline constexpr bool isLenient = false;
template <typename T>
inline constexpr bool isLenient<Json::Lenient<T>> = true;

/// Types read by the table, as opposed to their JsonCodec.
template <typename T>
concept TableRead = Json::Detail::DeclaresFields<T> && !Json::Detail::DeclaresCoding<T> && !RawEnum<T>
    && std::default_initializable<T>;

/// Lists, optionals and lenient members whose values the table's readers read.
template <typename T>
concept ListRead = isList<T> && std::default_initializable<typename T::value_type>;
template <typename T>
concept OptionalRead = Json::Detail::isOptional<T> && std::default_initializable<typename T::value_type>;
template <typename T>
concept LenientRead = isLenient<T> && std::default_initializable<typename decltype(T::value)::value_type>;

template <typename T, typename... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

/// The plain members, read once for every reply type (ReplyJson.cpp).
template <typename T>
concept PlainRead = OneOf<T, bool, int, qint64, double, QString, QUrl, QDateTime, QJsonValue, QJsonObject,
                          Json::Lenient<QString>, Json::Lenient<int>, Json::Lenient<qint64>, Json::Lenient<double>,
                          Json::Lenient<bool>>;

template <PlainRead T>
bool readPlain(const QJsonValue &json, void *target, Json::DecodeError &error);

template <typename T>
bool read(const QJsonValue &json, void *target, Json::DecodeError &error);

template <typename T, typename Owner, typename Member>
Slot slot(T &out, const Json::Field<Owner, Member> &field)
{
    constexpr Presence presence = Json::Detail::isOptional<Member> ? Presence::optional : Presence::required;
    return {field.name, &(out.*field.member), &read<Member>, presence};
}

template <typename T, typename Owner, typename Member, typename Fallback>
Slot slot(T &out, const Json::FieldOr<Owner, Member, Fallback> &field)
{
    // Set now: a present value replaces it, and a failure drops the whole struct.
    field.applyFallback(out.*field.member);
    return {field.name, &(out.*field.member), &read<Member>, Presence::fallback};
}

template <TableRead T>
bool readFields(const QJsonValue &json, T &target, Json::DecodeError &error)
{
    T out{};
    const bool complete = std::apply(
        [&](const auto &...fields) {
            if constexpr (sizeof...(fields) == 0) {
                return readSlots(json, nullptr, 0, error);
            } else {
                const Slot table[] = {slot(out, fields)...};
                return readSlots(json, table, qsizetype(sizeof...(fields)), error);
            }
        },
        T::jsonFields());
    if (!complete)
        return false;
    if constexpr (Json::Detail::DeclaresDidDecode<T>)
        out.jsonDidDecode();
    target = std::move(out);
    return true;
}

template <typename Element>
void *appendElement(void *list, qsizetype reserve)
{
    auto &elements = *static_cast<QList<Element> *>(list);
    if (reserve > 0)
        elements.reserve(reserve);
    return &elements.emplaceBack();
}

template <typename Value>
void *engageOptional(void *optional)
{
    return &static_cast<std::optional<Value> *>(optional)->emplace();
}

template <typename Value>
void resetOptional(void *optional)
{
    static_cast<std::optional<Value> *>(optional)->reset();
}

template <typename T>
bool read(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    T &out = *static_cast<T *>(target);
    if constexpr (PlainRead<T>) {
        return readPlain<T>(json, target, error);
    } else if constexpr (TableRead<T>) {
        return readFields<T>(json, out, error);
    } else if constexpr (ListRead<T>) {
        out = T();
        return readArray(json, target, &appendElement<typename T::value_type>, &read<typename T::value_type>,
                         error);
    } else if constexpr (OptionalRead<T>) {
        using Value = typename T::value_type;
        return readOptional(json, target, &engageOptional<Value>, &resetOptional<Value>, &read<Value>, error);
    } else if constexpr (LenientRead<T>) {
        // Taken when it reads, otherwise none: never a failure.
        using Value = typename decltype(T::value)::value_type;
        Value value{};
        Json::DecodeError ignored;
        out = T{};
        if (read<Value>(json, &value, ignored))
            out.value = std::move(value);
        return true;
    } else {
        Json::Result<T> decoded = JsonCodec<T>::decode(json);
        if (!decoded) {
            error = decoded.error();
            return false;
        }
        out = std::move(decoded).value();
        return true;
    }
}

} // namespace Detail

/// `json` read as a T, or why it does not read as one (see Json::decode).
template <typename T>
[[nodiscard]] Json::Result<T> decode(const QJsonValue &json)
{
    if constexpr (std::default_initializable<T>) {
        T out{};
        Json::DecodeError error;
        if (!Detail::read<T>(json, &out, error))
            return error;
        return out;
    } else {
        return JsonCodec<T>::decode(json);
    }
}

/// JSON text (UTF-8) read as a T; text that is not JSON fails as dataCorrupted (see
/// Json::decodeBytes).
template <typename T>
[[nodiscard]] Json::Result<T> decodeBytes(QByteArrayView bytes)
{
    if constexpr (std::default_initializable<T>) {
        T out{};
        Json::DecodeError error;
        if (!Detail::readBytes(bytes, &out, &Detail::read<T>, error))
            return error;
        return out;
    } else {
        return Json::decodeBytes<T>(bytes);
    }
}

} // namespace ReplyJson
