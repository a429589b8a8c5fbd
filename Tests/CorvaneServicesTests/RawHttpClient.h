#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpSocket>

#include <sys/socket.h>

// Raw HTTP exchanges with a server in the same thread: every wait runs the event loop.
namespace {

/// Runs the event loop until `done` holds; the limit only keeps a broken test from hanging.
template<class Condition>
bool spinUntil(Condition done)
{
    QDeadlineTimer limit(10000);
    while (!done()) {
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Objects deleted later from outside any event loop (a fake clock's callback) go here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

/// One raw client connection, recording every byte the server sends until it closes.
class RawHttpClient
{
public:
    explicit RawHttpClient(quint16 port, const QHostAddress &address = QHostAddress::LocalHost)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, [this] { m_received += m_socket.readAll(); });
        m_socket.connectToHost(address, port);
    }

    bool connected()
    {
        return spinUntil([this] { return m_socket.state() == QAbstractSocket::ConnectedState || closed(); })
            && m_socket.state() == QAbstractSocket::ConnectedState;
    }

    /// Sends `bytes` and lets the server read them before anything else is sent.
    void send(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        spinUntil([this] { return m_socket.bytesToWrite() == 0; });
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
    }

    /// Ends the sending half of the stream; answers can still come back.
    void endStream() { ::shutdown(int(m_socket.socketDescriptor()), SHUT_WR); }

    [[nodiscard]] bool closed() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }

    /// Everything received once the server closed the connection.
    QByteArray answer()
    {
        spinUntil([this] { return closed(); });
        return m_received;
    }

    [[nodiscard]] QByteArray receivedSoFar() const { return m_received; }
    [[nodiscard]] QAbstractSocket::SocketError error() const { return m_socket.error(); }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

/// Sends `request` on a fresh connection to 127.0.0.1:`port` and gives the whole answer.
inline QByteArray exchange(quint16 port, const QByteArray &request)
{
    RawHttpClient client(port);
    if (!client.connected())
        return {};
    client.send(request);
    return client.answer();
}

/// A hook post with `token` (none: no Authorization header), as the assistants' curl sends it.
inline QByteArray hookPost(const QByteArray &path, const QByteArray &body, const QString &token)
{
    QByteArray request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    if (!token.isEmpty())
        request += "Authorization: Bearer " + token.toUtf8() + "\r\n";
    return request + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace
