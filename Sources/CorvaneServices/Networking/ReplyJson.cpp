/*
 * Walks a table of slots over a JSON object and stores each member through the slot's type-erased
 * reader. Nested values come back through the same functions, since the header's read() calls
 * readArray(), readOptional() or, for a struct, readSlots() again. A failure returns false with
 * the error set, and the levels above add their key or index on the way out.
 */
#include "ReplyJson.h"

#include "CorvanePlatform/Json/JsonValueCodec.h"

#include <QtCore/QDateTime>
#include <QtCore/QUrl>

namespace ReplyJson::Detail {

namespace {

/// Reads a plain member through its codec, compiled here once.
template <typename T>
bool readThroughCodec(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    // `target` must point to a T: the void pointer drops the type and nothing here checks it. On
    // failure it is left untouched.
    Json::Result<T> decoded = JsonCodec<T>::decode(json);
    if (!decoded) {
        error = decoded.error();
        return false;
    }
    *static_cast<T *>(target) = std::move(decoded).value();
    return true;
}

/// A Lenient member: its value when it reads, otherwise none, never a failure.
template <typename T>
bool readLenient(const QJsonValue &json, void *target, Json::DecodeError &)
{
    Json::Result<T> decoded = JsonCodec<T>::decode(json);
    auto &out = *static_cast<Json::Lenient<T> *>(target);
    out.value = decoded ? std::optional<T>(std::move(decoded).value()) : std::nullopt;
    return true;
}

} // namespace

bool readSlots(const QJsonValue &json, const Slot *table, qsizetype count, Json::DecodeError &error)
{
    if (!json.isObject()) {
        error = Json::Detail::mismatch("an object", json);
        return false;
    }
    const QJsonObject object = json.toObject();
    // Slots before a failing one are already written; readFields() fills a local struct, so its
    // caller never sees a half-read one.
    for (qsizetype index = 0; index < count; ++index) {
        const Slot &slot = table[index];
        const QLatin1StringView key(slot.key);
        const QJsonValue member = object.value(key);
        if (member.isUndefined() || member.isNull()) {
            if (slot.presence == Presence::fallback)
                continue;
            // An absent optional member goes on as undefined, which readOptional() takes as none.
            // A null required member goes on too, and its reader decides.
            if (member.isUndefined() && slot.presence == Presence::required) {
                error = Json::Detail::missingKey(key);
                return false;
            }
        }
        if (!slot.read(member, slot.target, error)) {
            // The path grows from the inside out: a failure at index 2 of a list gets the index in
            // readArray() and then the list's key here.
            error = Json::Detail::atKey(std::move(error), key);
            return false;
        }
    }
    return true;
}

bool readBytes(QByteArrayView bytes, void *target, Reader read, Json::DecodeError &error)
{
    const Json::Result<QJsonValue> json = Json::Detail::parse(bytes);
    if (!json) {
        error = json.error();
        return false;
    }
    return read(*json, target, error);
}

bool readArray(const QJsonValue &json, void *target, void *(*append)(void *list, qsizetype reserve), Reader read,
               Json::DecodeError &error)
{
    if (!json.isArray()) {
        error = Json::Detail::mismatch("an array", json);
        return false;
    }
    const QJsonArray array = json.toArray();
    for (qsizetype index = 0; index < array.size(); ++index) {
        // Three elements pass 3, 0, 0, so the list reserves once. Each element is read before the
        // next is appended, so its address need not survive growth of the list.
        void *element = append(target, index == 0 ? array.size() : 0);
        if (!read(array.at(index), element, error)) {
            error = Json::Detail::atIndex(std::move(error), index);
            return false;
        }
    }
    return true;
}

bool readOptional(const QJsonValue &json, void *target, void *(*engage)(void *optional),
                  void (*reset)(void *optional), Reader read, Json::DecodeError &error)
{
    if (json.isNull() || json.isUndefined()) {
        reset(target);
        return true;
    }
    return read(json, engage(target), error);
}

template <PlainRead T>
bool readPlain(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    // Lenient<int> is unwrapped to int, the type inside its optional `value`, because
    // readLenient() asks the codec for the inner type.
    if constexpr (isLenient<T>)
        return readLenient<typename decltype(T::value)::value_type>(json, target, error);
    else
        return readThroughCodec<T>(json, target, error);
}

// One instantiation for each type named by PlainRead; the header only declares readPlain(). A type
// added there needs a line here, or its users fail to link.
template bool readPlain<bool>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<int>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<qint64>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<double>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<QString>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<QUrl>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<QDateTime>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<QJsonValue>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<QJsonObject>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<Json::Lenient<QString>>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<Json::Lenient<int>>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<Json::Lenient<qint64>>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<Json::Lenient<double>>(const QJsonValue &, void *, Json::DecodeError &);
template bool readPlain<Json::Lenient<bool>>(const QJsonValue &, void *, Json::DecodeError &);

} // namespace ReplyJson::Detail
