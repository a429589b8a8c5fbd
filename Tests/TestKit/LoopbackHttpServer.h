#pragma once

#include "LoopbackRequest.h"
#include "LoopbackResponse.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;
class TestCertificateAuthority;

/// An HTTP/1.1 server on 127.0.0.1 with scripted answers, so clients are tested against a real
/// peer: time-outs, size caps, repeated headers, TLS. One request per connection; every
/// well-formed request is recorded. Malformed input gets a 4xx/5xx answer, never a crash.
///
/// The answer to a request is the route for its method and full target, else the route for
/// its method and path without query, else the handler's, else 404.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    using Request = LoopbackRequest;
    using Response = LoopbackResponse;
    using Handler = std::function<Response(const Request &)>;

    /// Bounds on what a client may send, so a broken one cannot grow the server without limit.
    static constexpr qsizetype maxHeaderBytes = 64 * 1024;
    static constexpr qsizetype maxBodyBytes = 64 * 1024 * 1024;

    explicit LoopbackHttpServer(QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    /// Starts plain HTTP on a free port. False if already listening or the bind failed.
    [[nodiscard]] bool listen();
    /// Starts HTTPS on a free port with a certificate for "localhost" and 127.0.0.1 issued by
    /// `authority`; clients trust it through `authority.clientConfiguration()`.
    [[nodiscard]] bool listenTls(const TestCertificateAuthority &authority);

    [[nodiscard]] bool isListening() const;
    [[nodiscard]] quint16 port() const;
    /// The address of `path` (which may carry a query) on this server, e.g. url(u"/a?b=1").
    [[nodiscard]] QUrl url(QStringView path = u"/") const;

    void setHandler(Handler handler);
    /// Answers `method` requests for `path` with `response`; `path` with a query matches only
    /// that query, without one it matches any. A later route for the same key replaces it.
    void route(const QByteArray &method, const QString &path, const Response &response);

    /// From now on answers wait (requests are still read and recorded) until releaseAnswers(),
    /// so a test decides when a client's call completes instead of racing a delay.
    void holdAnswers();
    /// Sends every held answer (each still after its own `delay`) and stops holding.
    void releaseAnswers();

    [[nodiscard]] QList<Request> requests() const;
    void clearRequests();

Q_SIGNALS:
    /// A complete request arrived; emitted before it is answered.
    void requestReceived(const LoopbackRequest &request);

private:
    [[nodiscard]] bool startListening(std::unique_ptr<QTcpServer> server, QString scheme);
    void acceptConnections();
    void serve(QTcpSocket *socket);
    [[nodiscard]] Response responseFor(const Request &request) const;
    void respond(QTcpSocket *socket, const Response &response, bool headOnly);

    std::unique_ptr<QTcpServer> m_server;
    QString m_scheme;
    Handler m_handler;
    QMap<std::pair<QByteArray, QString>, Response> m_routes;
    QList<Request> m_requests;
    bool m_holding = false;
    QList<std::function<void()>> m_held;
};
