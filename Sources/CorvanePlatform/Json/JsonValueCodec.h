#pragma once

#include "JsonCodec.h"

/// A member kept as the JSON value it is: for a value whose type the reader decides later
/// (a device reading that may be a Boolean, a number or text) or an element of a mixed list.
/// Undefined reads as null.
template <>
struct JsonCodec<QJsonValue> {
    static QJsonValue encode(const QJsonValue &value) { return value; }
    static Json::Result<QJsonValue> decode(const QJsonValue &json)
    {
        return json.isUndefined() ? QJsonValue(QJsonValue::Null) : json;
    }
};

/// An object kept whole, unknown members included: for an outside document that is changed in
/// a few members and sent back.
template <>
struct JsonCodec<QJsonObject> {
    static QJsonValue encode(const QJsonObject &value) { return value; }
    static Json::Result<QJsonObject> decode(const QJsonValue &json)
    {
        if (!json.isObject())
            return Json::Detail::mismatch("an object", json);
        return json.toObject();
    }
};
