#pragma once

#include "AgentError.h"

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Core/Expected.h"
#include "CorvaneServices/Networking/NetResponse.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QUrl>

/// How the agent's outside services are asked: one JSON POST through the web-client kit.
namespace AgentWeb {

/// POSTs `body` as JSON to `url` with the secret header `credential` (name, value) and a limit
/// of `seconds`; the answer whatever its status. No answer is another fault, a cancelled
/// `token` (also once the answer has come) the cancellation.
QCoro::Task<Expected<NetResponse, AgentError>> post(QUrl url, std::pair<QByteArray, QByteArray> credential,
                                                    QByteArray body, int seconds, CancellationToken token);

} // namespace AgentWeb
