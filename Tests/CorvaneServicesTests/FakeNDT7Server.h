#pragma once

#include "TestCertificateAuthority.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>

#include <memory>

/// An ndt7 server on 127.0.0.1 for the speed test's tests: it accepts only clients that offer
/// the ndt7 subprotocol, sends a scripted download and records what an upload sends.
class FakeNDT7Server : public QObject
{
public:
    /// What each download connection is sent, at once after the handshake.
    struct Script {
        int messages = 20;
        qsizetype messageBytes = 64 * 1024;
        /// Sent after `textAfter` binary messages (none when empty).
        QString text;
        int textAfter = 0;
        /// Closes the connection after all is sent.
        bool closeAfter = false;
    };

    explicit FakeNDT7Server(QWebSocketServer::SslMode mode = QWebSocketServer::NonSecureMode)
        : m_server(QStringLiteral("fake ndt7"), mode)
    {
        m_server.setSupportedSubprotocols({QStringLiteral("net.measurementlab.ndt.v7")});
        connect(&m_server, &QWebSocketServer::newConnection, this, &FakeNDT7Server::accept);
    }

    [[nodiscard]] bool listen(const TestCertificateAuthority *authority = nullptr)
    {
        if (authority)
            m_server.setSslConfiguration(authority->serverConfiguration());
        return m_server.listen(QHostAddress::LocalHost);
    }

    /// The address of `path` (with any query) on this server.
    [[nodiscard]] QUrl url(const QString &path) const
    {
        const QString scheme = m_server.secureMode() == QWebSocketServer::SecureMode ? QStringLiteral("wss")
                                                                                     : QStringLiteral("ws");
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(m_server.serverPort()).arg(path));
    }

    Script script;
    /// Upload: closes a connection once it received this many binary messages (0: never).
    int closeUploadAfter = 0;

    // What happened, over all connections.
    int connections = 0;
    int refused = 0;    ///< clients that did not offer the subprotocol
    int disconnects = 0;
    qint64 downloadBytesSent = 0;
    qint64 uploadBytesReceived = 0;
    int uploadMessagesReceived = 0;
    QStringList uploadTexts;
    QList<QByteArray> userAgents;
    QStringList paths;

private:
    void accept()
    {
        while (QWebSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QWebSocket::disconnected, this, [this, socket] {
                ++disconnects;
                socket->deleteLater();
            });
            if (socket->subprotocol() != QStringLiteral("net.measurementlab.ndt.v7")) {
                ++refused;
                socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
                continue;
            }
            ++connections;
            userAgents.append(socket->request().rawHeader("User-Agent"));
            paths.append(socket->requestUrl().path() + u'?' + socket->requestUrl().query());
            if (socket->requestUrl().path().endsWith(QStringLiteral("/upload")))
                receiveUpload(socket);
            else
                sendDownload(socket);
        }
    }

    void sendDownload(QWebSocket *socket)
    {
        const QByteArray message(script.messageBytes, 'x');
        for (int i = 0; i < script.messages; ++i) {
            if (!script.text.isEmpty() && i == script.textAfter)
                socket->sendTextMessage(script.text);
            downloadBytesSent += socket->sendBinaryMessage(message);
        }
        if (!script.text.isEmpty() && script.textAfter >= script.messages)
            socket->sendTextMessage(script.text);
        // Once the client has read everything, which its answer to a ping sent behind the data
        // shows. Closing sooner can find the client's own ping still unread, and a connection
        // closed with unread data is reset, which throws away what the client had not yet read.
        if (script.closeAfter) {
            connect(socket, &QWebSocket::pong, socket, [socket] { socket->close(); });
            socket->ping();
        }
    }

    void receiveUpload(QWebSocket *socket)
    {
        connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) { uploadTexts.append(text); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray &message) {
            uploadBytesReceived += message.size();
            ++uploadMessagesReceived;
            if (closeUploadAfter > 0 && uploadMessagesReceived == closeUploadAfter)
                socket->abort();
        });
    }

    QWebSocketServer m_server;
};
