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
    for (qsizetype index = 0; index < count; ++index) {
        const Slot &slot = table[index];
        const QLatin1StringView key(slot.key);
        const QJsonValue member = object.value(key);
        if (member.isUndefined() || member.isNull()) {
            if (slot.presence == Presence::fallback)
                continue;
            if (member.isUndefined() && slot.presence == Presence::required) {
                error = Json::Detail::missingKey(key);
                return false;
            }
        }
        if (!slot.read(member, slot.target, error)) {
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

template <>
bool read<bool>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readThroughCodec<bool>(json, target, error);
}

template <>
bool read<int>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readThroughCodec<int>(json, target, error);
}

template <>
bool read<qint64>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readThroughCodec<qint64>(json, target, error);
}

template <>
bool read<double>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readThroughCodec<double>(json, target, error);
}

template <>
bool read<QString>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readThroughCodec<QString>(json, target, error);
}

template <>
bool read<QUrl>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readThroughCodec<QUrl>(json, target, error);
}

template <>
bool read<QDateTime>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readThroughCodec<QDateTime>(json, target, error);
}

template <>
bool read<QJsonValue>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readThroughCodec<QJsonValue>(json, target, error);
}

template <>
bool read<QJsonObject>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readThroughCodec<QJsonObject>(json, target, error);
}

template <>
bool read<Json::Lenient<QString>>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readLenient<QString>(json, target, error);
}

template <>
bool read<Json::Lenient<int>>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readLenient<int>(json, target, error);
}

template <>
bool read<Json::Lenient<qint64>>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readLenient<qint64>(json, target, error);
}

template <>
bool read<Json::Lenient<double>>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readLenient<double>(json, target, error);
}

template <>
bool read<Json::Lenient<bool>>(const QJsonValue &json, void *target, Json::DecodeError &error)
{
    return readLenient<bool>(json, target, error);
}

} // namespace ReplyJson::Detail
