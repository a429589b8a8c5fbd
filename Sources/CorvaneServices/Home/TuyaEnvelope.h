#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <optional>

/// The envelope every answer of the smart-home cloud shares: a Boolean "success", the payload
/// in "result" on success, "msg" and "code" on failure. Bytes that are no JSON object give each
/// reader its empty answer.
namespace TuyaEnvelope {

/// "result" when "success" is true (a JSON null included); none otherwise or without "result".
[[nodiscard]] std::optional<QJsonValue> successResult(QByteArrayView bytes);
/// "success" when it is a Boolean, else false.
[[nodiscard]] bool succeeded(QByteArrayView bytes);
/// Only when "success" is false: "msg" when it is a string, else "Error " and "code" (0 when
/// missing or not integral).
[[nodiscard]] std::optional<QString> errorMessage(QByteArrayView bytes);

} // namespace TuyaEnvelope
