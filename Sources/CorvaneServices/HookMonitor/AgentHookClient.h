#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

/// Posts one hook event to the hook server through its socket, as the assistants' curl does.
namespace AgentHookClient {

/// Posts `body` (JSON) to `path` ("/hook/test") with `token` through the socket `socketFile`;
/// the answer's status code, none when no answer came within `timeout`.
QCoro::Task<std::optional<int>> post(QString socketFile, QByteArray path, QString token, QByteArray body,
                                     std::chrono::milliseconds timeout);

} // namespace AgentHookClient
