#pragma once

#include "JsonCodec.h"

/// Reading and writing stored values; how each type is stored is described at JsonCodec.
///
///     const QByteArray bytes = Json::encodeBytes(app);
///     if (const Json::Result<QuickLaunchApp> read = Json::decodeBytes<QuickLaunchApp>(bytes))
///         use(*read);
///     else
///         qCWarning(lcArea) << read.error().codingPath << read.error().description;
namespace Json {

/// The stored form of `value`; undefined when the value cannot be stored (see JsonCodec).
template <typename T>
[[nodiscard]] QJsonValue encode(const T &value)
{
    return JsonCodec<T>::encode(value);
}

/// Compact JSON text of `value`; empty when the value cannot be stored.
template <typename T>
[[nodiscard]] QByteArray encodeBytes(const T &value)
{
    return Detail::toBytes(JsonCodec<T>::encode(value));
}

template <typename T>
[[nodiscard]] Result<T> decode(const QJsonValue &json)
{
    return JsonCodec<T>::decode(json);
}

/// Reads JSON text (UTF-8); text that is not JSON fails as dataCorrupted.
template <typename T>
[[nodiscard]] Result<T> decodeBytes(QByteArrayView bytes)
{
    const Result<QJsonValue> json = Detail::parse(bytes);
    if (!json)
        return json.error();
    return JsonCodec<T>::decode(*json);
}

} // namespace Json
