/*
 * Serves scripted HTTP replies on a loopback port, plain or over TLS, and records the requests it
 * accepts. Each connection has its own reading state, which the reader in serve() feeds with
 * incoming bytes until the head is parsed and the announced body is there. The request is then
 * recorded, announced, matched by responseFor() and answered by respond(), which may hold it,
 * delay it or stall it midway. A refused request is not recorded and goes straight to respond()
 * with an error status. One connection carries one request.
 */
#include "LoopbackHttpServer.h"

#include "TestCertificateAuthority.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcServer, "com.corvane.native.TestKit.LoopbackHttpServer")

/// Where the reading of one connection stands.
struct Connection
{
    QByteArray buffer;
    LoopbackRequest request;
    bool headParsed = false;
    // Set once the request is complete or refused; bytes that come after that are read and
    // dropped.
    bool finished = false;
    qsizetype contentLength = 0;
};

bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar);
}

bool hasControlChars(QByteArrayView text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, a byte such as 0xC3 would be negative and pass for a control
        // character without the cast.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7f;
    });
}

// Strips spaces and tabs alone, so a stray carriage return stays in the value, where
// hasControlChars() finds it.
QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

/// Reads the request line and headers into `request`. Returns 0, or the status that refuses them.
int parseHead(QByteArrayView head, LoopbackRequest &request, qsizetype &contentLength)
{
    // `lines` owns the bytes that the views in `clean` point into. split() gives at least one
    // element, so front() below has a line even for an empty head, which then fails the three-part
    // test.
    const QList<QByteArray> lines = head.toByteArray().split('\n');
    QList<QByteArrayView> clean;
    for (const QByteArray &line : lines) {
        QByteArrayView view(line);
        if (view.endsWith('\r'))
            view.chop(1);
        clean.append(view);
    }

    const QList<QByteArray> parts = clean.front().toByteArray().split(' ');
    if (parts.size() != 3 || !isToken(parts[0]) || parts[1].isEmpty() || hasControlChars(parts[1]))
        return 400;
    if (!parts[2].startsWith("HTTP/"))
        return 400;
    // The prefix is tested first: "FTP/1.0" gets 400, while "HTTP/2.0" gets 505.
    if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")
        return 505;
    request.method = parts[0];
    request.path = QString::fromUtf8(parts[1]);

    std::optional<qsizetype> length;
    for (qsizetype i = 1; i < clean.size(); ++i) {
        const QByteArrayView line = clean[i];
        const qsizetype colon = line.indexOf(':');
        // Folded continuation lines are obsolete and a classic smuggling vector: refuse them.
        if (colon <= 0 || !isToken(line.first(colon)))
            return 400;
        const QByteArrayView value = trimmed(line.sliced(colon + 1));
        if (hasControlChars(value))
            return 400;
        const QByteArrayView name = line.first(colon);
        request.headers.append({name.toByteArray(), value.toByteArray()});

        // The body is measured by Content-Length alone, so a request with a transfer coding is
        // refused.
        if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
            return 501;
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            // Digits alone are taken, so a sign does not pass, and eighteen of them fit in 64
            // bits, so the conversion cannot overflow.
            if (value.isEmpty() || value.size() > 18
                || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return 400;
            const qsizetype parsed = value.toLongLong();
            // A repeated length is accepted if it is equal: 5 and 5 pass, 5 and 6 give 400.
            if (length && *length != parsed)
                return 400;
            length = parsed;
        }
    }
    contentLength = length.value_or(0);
    if (contentLength > LoopbackHttpServer::maxBodyBytes)
        return 413;
    return 0;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QObject(parent)
{
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::listen()
{
    return startListening(std::make_unique<QTcpServer>(), u"http"_s);
}

bool LoopbackHttpServer::listenTls(const TestCertificateAuthority &authority)
{
    if (!authority.isValid()) {
        qCWarning(lcServer) << "No TLS without a valid authority:" << authority.errorString();
        return false;
    }
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(authority.serverConfiguration());
    return startListening(std::move(server), u"https"_s);
}

bool LoopbackHttpServer::startListening(std::unique_ptr<QTcpServer> server, QString scheme)
{
    // One server per object: a second call fails and leaves the first one running. m_server is set
    // after listen() has succeeded, so a failed attempt can be repeated.
    if (m_server)
        return false;
    if (!server->listen(QHostAddress::LocalHost, 0)) {
        qCWarning(lcServer) << "Cannot listen on 127.0.0.1:" << server->errorString();
        return false;
    }
    connect(server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &LoopbackHttpServer::acceptConnections);
    m_server = std::move(server);
    m_scheme = std::move(scheme);
    return true;
}

bool LoopbackHttpServer::isListening() const
{
    return m_server && m_server->isListening();
}

quint16 LoopbackHttpServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QUrl LoopbackHttpServer::url(QStringView path) const
{
    const QString slash = path.startsWith(u'/') ? QString() : u"/"_s;
    // The path goes in with the last arg() call, so a "%20" in it is not taken for a place marker.
    // A path of "status" becomes "/status".
    return QUrl(u"%1://127.0.0.1:%2%3%4"_s.arg(m_scheme).arg(port()).arg(slash, path));
}

void LoopbackHttpServer::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

void LoopbackHttpServer::route(const QByteArray &method, const QString &path, const Response &response)
{
    m_routes.insert({method, path}, response);
}

void LoopbackHttpServer::holdAnswers()
{
    m_holding = true;
}

void LoopbackHttpServer::releaseAnswers()
{
    // Cleared first, or respond() would put each answer back on hold. The list is taken out before
    // the loop, so an answer held anew meanwhile does not change the list being walked.
    m_holding = false;
    const QList<std::function<void()>> held = std::exchange(m_held, {});
    for (const std::function<void()> &send : held)
        send();
}

QList<LoopbackRequest> LoopbackHttpServer::requests() const
{
    return m_requests;
}

void LoopbackHttpServer::clearRequests()
{
    m_requests.clear();
}

void LoopbackHttpServer::acceptConnections()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server->nextPendingConnection())
        serve(socket);
}

void LoopbackHttpServer::serve(QTcpSocket *socket)
{
    // The socket is a child of the listening server, so it never outlives it.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto connection = std::make_shared<Connection>();

    auto refuse = [this, socket, connection](int status) {
        connection->finished = true;
        connection->buffer.clear();
        respond(socket, Response{.status = status}, false);
    };

    auto read = [this, socket, connection, refuse] {
        if (connection->finished) {
            socket->readAll();
            return;
        }
        connection->buffer += socket->readAll();
        if (!connection->headParsed) {
            const qsizetype end = connection->buffer.indexOf("\r\n\r\n");
            // With the end found, the head alone is measured, since body bytes may have come in
            // the same read; without it, all that has arrived counts as head.
            if (end < 0 ? connection->buffer.size() > maxHeaderBytes : end > maxHeaderBytes)
                return refuse(431);
            if (end < 0)
                return;
            if (const int status = parseHead(QByteArrayView(connection->buffer).first(end),
                                             connection->request, connection->contentLength))
                return refuse(status);
            // The 4 covers the two line ends that close the head; what stays is the start of the
            // body.
            connection->buffer.remove(0, end + 4);
            connection->headParsed = true;
        }
        if (connection->buffer.size() < connection->contentLength)
            return;

        // Bytes past the body (a pipelined request) are ignored: one request per connection.
        connection->finished = true;
        LoopbackRequest request = std::move(connection->request);
        request.body = connection->buffer.first(connection->contentLength);
        connection->buffer.clear();
        // Recorded and announced before the answer is chosen, so a slot called directly can still
        // add a route or hold the answers for this very request.
        m_requests.append(request);
        Q_EMIT requestReceived(request);
        respond(socket, responseFor(request), request.method == "HEAD");
    };
    connect(socket, &QTcpSocket::readyRead, this, read);
    // Bytes that arrived before the connect above may have had their readyRead already, so they
    // are read here.
    if (socket->bytesAvailable() > 0)
        read();
}

LoopbackResponse LoopbackHttpServer::responseFor(const Request &request) const
{
    // The exact path, query included, wins over the path without it, and routes win over the
    // handler. For "/a?x=1" a route for "/a?x=1" is tried first, then one for "/a".
    if (auto it = m_routes.find({request.method, request.path}); it != m_routes.end())
        return *it;
    const QString path = request.path.section(u'?', 0, 0);
    if (auto it = m_routes.find({request.method, path}); it != m_routes.end())
        return *it;
    if (m_handler)
        return m_handler(request);
    return Response{.status = 404};
}

// Called again when held answers are released, so a response's delay starts at the release, not at
// the request.
void LoopbackHttpServer::respond(QTcpSocket *socket, const Response &response, bool headOnly)
{
    if (m_holding) {
        // A client that gave up meanwhile has taken its socket with it.
        m_held.append([this, socket = QPointer<QTcpSocket>(socket), response, headOnly] {
            if (socket)
                respond(socket, response, headOnly);
        });
        return;
    }

    auto send = [socket, response, headOnly] {
        switch (response.behaviour) {
        // No byte is sent and the connection stays open, so the client waits until it gives up.
        case Response::Behaviour::Hang:
            return;
        case Response::Behaviour::Close:
            socket->disconnectFromHost();
            return;
        case Response::Behaviour::Answer:
            break;
        }

        const int status = response.status;
        // These statuses carry no body in HTTP, so a scripted one is dropped and no length is
        // added for it.
        const bool bodyAllowed = status >= 200 && status != 204 && status != 304;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
        bool hasLength = false;
        bool hasConnection = false;
        for (const auto &[name, value] : response.headers) {
            // A scripted Transfer-Encoding frames the body itself (chunked replies).
            hasLength = hasLength || name.compare("Content-Length", Qt::CaseInsensitive) == 0
                || name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0;
            hasConnection = hasConnection || name.compare("Connection", Qt::CaseInsensitive) == 0;
            head += name + ": " + value + "\r\n";
        }
        // Added for HEAD as well, where it gives the length of the body that is left out.
        if (!hasLength && bodyAllowed)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        if (!hasConnection)
            head += "Connection: close\r\n";
        head += "\r\n";

        const QByteArray body = bodyAllowed && !headOnly ? response.body : QByteArray();
        // Bytes to send before the stall, kept within the body. For a body of ten bytes, a
        // stallAfter of 4 sends 4 now and 6 later; 50 becomes 10, which means no stall.
        const qsizetype first = std::clamp<qsizetype>(response.stallAfter.value_or(body.size()), 0, body.size());
        socket->write(head + body.first(first));
        if (first == body.size()) {
            socket->disconnectFromHost();
            return;
        }
        QTimer::singleShot(response.stallFor, socket, [socket, rest = body.sliced(first)] {
            socket->write(rest);
            socket->disconnectFromHost();
        });
    };

    // The socket is the timer's context: a client that gives up cancels what is still due.
    if (response.delay.count() > 0)
        QTimer::singleShot(response.delay, socket, send);
    else
        send();
}
