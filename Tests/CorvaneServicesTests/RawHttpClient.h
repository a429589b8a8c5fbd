#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtNetwork/QLocalSocket>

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

/// One raw client connection to the server's socket, recording every byte the server sends
/// until it closes.
class RawHttpClient
{
public:
    explicit RawHttpClient(const QString &socketFile)
    {
        QObject::connect(&m_socket, &QLocalSocket::readyRead, &m_socket, [this] { m_received += m_socket.readAll(); });
        m_socket.connectToServer(socketFile);
    }

    bool connected()
    {
        return spinUntil([this] { return m_socket.state() == QLocalSocket::ConnectedState || closed(); })
            && m_socket.state() == QLocalSocket::ConnectedState;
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

    [[nodiscard]] bool closed() const { return m_socket.state() == QLocalSocket::UnconnectedState; }

    /// Everything received once the server closed the connection.
    QByteArray answer()
    {
        spinUntil([this] { return closed(); });
        return m_received;
    }

    [[nodiscard]] QByteArray receivedSoFar() const { return m_received; }
    [[nodiscard]] QLocalSocket::LocalSocketError error() const { return m_socket.error(); }

private:
    QLocalSocket m_socket;
    QByteArray m_received;
};

/// Sends `request` on a fresh connection to the socket `socketFile` and gives the whole answer.
inline QByteArray exchange(const QString &socketFile, const QByteArray &request)
{
    RawHttpClient client(socketFile);
    if (!client.connected())
        return {};
    client.send(request);
    return client.answer();
}

/// A hook post with `token` (none: no Authorization header), as the assistants' curl sends it.
inline QByteArray hookPost(const QByteArray &path, const QByteArray &body, const QString &token)
{
    QByteArray request = "POST " + path + " HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n";
    if (!token.isEmpty())
        request += "Authorization: Bearer " + token.toUtf8() + "\r\n";
    return request + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace
