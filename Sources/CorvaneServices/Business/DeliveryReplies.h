#pragma once

#include "CorvaneModels/Business/CredentialCheck.h"
#include "CorvaneServices/Networking/ReplyJson.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>

#include <optional>

/// What the delivery client's requests share: reading reply bodies and the answers of calls
/// refused before anything is sent.
namespace DeliveryReplies {

/// Any one JSON value, read and dropped: the elements of a list that is only counted.
struct AnyValue {
    static QJsonValue jsonEncode(const AnyValue &) { return QJsonValue(QJsonValue::Null); }
    static Json::Result<AnyValue> jsonDecode(const QJsonValue &) { return AnyValue{}; }
};

/// No value, without a request.
template<typename T>
QCoro::Task<std::optional<T>> nothing()
{
    co_return std::nullopt;
}

/// A refused credential check, without a request.
inline QCoro::Task<CredentialCheck> refused()
{
    co_return CredentialCheck::refused;
}

/// The body `reply` gives, read as a T; none when there is no body or it does not read as one
/// (one malformed element spoils a whole list).
template<typename T>
QCoro::Task<std::optional<T>> decodedAs(QCoro::Task<std::optional<QByteArray>> reply)
{
    const std::optional<QByteArray> body = co_await std::move(reply);
    if (!body)
        co_return std::nullopt;
    Json::Result<T> decoded = ReplyJson::decodeBytes<T>(*body);
    if (!decoded)
        co_return std::nullopt;
    co_return std::move(decoded).value();
}

} // namespace DeliveryReplies
