#include "AgentHookClient.h"

#include "CorvanePlatform/Concurrency/NextTurn.h"

#include <QtCore/QDeadlineTimer>
#include <QtNetwork/QLocalSocket>

#include <QCoro/QCoroLocalSocket>

namespace AgentHookClient {

QCoro::Task<std::optional<int>> post(QString socketFile, QByteArray path, QString token, QByteArray body,
                                     std::chrono::milliseconds timeout)
{
    // The answer always comes later than the call, whether or not anything listens.
    co_await NextTurn();
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // A socket file that is missing or has no server refuses at once.
    socket.connectToServer(socketFile);
    if (socket.state() == QLocalSocket::ConnectingState)
        co_await qCoro(socket).waitForConnected(timeout);
    if (socket.state() != QLocalSocket::ConnectedState)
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
