#include "AgentHookClient.h"

#include <QtCore/QDeadlineTimer>
#include <QtNetwork/QLocalSocket>

#include <QCoro/QCoroLocalSocket>

namespace AgentHookClient {

QCoro::Task<std::optional<int>> post(QString socketFile, QByteArray path, QString token, QByteArray body,
                                     std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    if (!co_await qCoro(socket).connectToServer(socketFile, QIODevice::ReadWrite, timeout))
        co_return std::nullopt;
    socket.write("POST " + path + " HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer " + token.toUtf8()
                 + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
                 + "\r\nConnection: close\r\n\r\n" + body);
    // The server answers once and closes: everything up to the close is the answer.
    QByteArray answer;
    while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
        answer += socket.readAll();
        if (answer.contains("\r\n"))
            break;
        const auto left = std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime()));
        if (!co_await qCoro(socket).waitForReadyRead(left))
            break;
    }
    answer += socket.readAll();
    // "HTTP/1.1 204 No Content"
    const QList<QByteArray> status = answer.left(answer.indexOf("\r\n")).split(' ');
    bool isNumber = false;
    const int code = status.size() >= 2 && status.front().startsWith("HTTP/") ? status.at(1).toInt(&isNumber) : 0;
    co_return isNumber ? std::optional(code) : std::nullopt;
}

} // namespace AgentHookClient
