#include "AgentHookServer.h"

#include "AgentHookConnection.h"
#include "AgentHookRequest.h"
#include "HookText.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtNetwork/QLocalServer>

#include <algorithm>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

/// Hands each accepted descriptor to the server instead of wrapping it in a QLocalSocket.
class AgentHookServer::Listener final : public QLocalServer
{
public:
    explicit Listener(AgentHookServer &server) : m_server(server) {}

protected:
    void incomingConnection(quintptr descriptor) override { m_server.accept(qintptr(descriptor)); }

private:
    AgentHookServer &m_server;
};

AgentHookServer::AgentHookServer(QString token, SleepClock &clock, QString socketFile, Limits limits, QObject *parent)
    : QObject(parent)
    , m_expectedAuthorization("Bearer " + token.toUtf8())
    , m_clock(clock)
    , m_socketFile(std::move(socketFile))
    , m_limits(limits)
    , m_listener(std::make_unique<Listener>(*this))
{
}

AgentHookServer::AgentHookServer(QString token, SleepClock &clock, QString socketFile, QObject *parent)
    : AgentHookServer(std::move(token), clock, std::move(socketFile), Limits{}, parent)
{
}

AgentHookServer::~AgentHookServer()
{
    stop();
    m_listener.reset();
    // Connections go with their parent; none calls back while the server is going.
    const QList<AgentHookConnection *> connections = findChildren<AgentHookConnection *>(Qt::FindDirectChildrenOnly);
    for (AgentHookConnection *connection : connections) {
        connection->disconnect(this);
        delete connection;
    }
}

void AgentHookServer::start()
{
    const auto fail = [this](const QString &reason) {
        Q_EMIT stateChanged(u"Socket "_s + m_socketFile + u" unavailable: "_s + reason);
    };
    // The folder is what keeps other users out: they can neither reach the socket nor put one
    // of theirs in its place. One that is not the user's own is not used at all.
    const QString folder = QFileInfo(m_socketFile).absolutePath();
    struct stat status{};
    if (!QDir().mkpath(folder) || ::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return fail(u"its folder could not be made."_s);
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return fail(u"its folder belongs to another user."_s);
    if (::chmod(QFile::encodeName(folder).constData(), S_IRWXU) != 0)
        return fail(u"its folder could not be made private."_s);
    // A socket left by an earlier run would refuse the address; only ours can be in there.
    QLocalServer::removeServer(m_socketFile);
    m_listener->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_listener->listen(m_socketFile))
        return fail(m_listener->errorString());
    Q_EMIT stateChanged(std::nullopt);
}

void AgentHookServer::stop()
{
    if (m_listener && m_listener->isListening())
        m_listener->close(); // removes the socket file too
}

QString AgentHookServer::listeningSocket() const
{
    return m_listener->isListening() ? m_listener->fullServerName() : QString();
}

bool AgentHookServer::isOwnUser(int descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
        && peer.uid == ::geteuid();
}

int AgentHookServer::openConnections() const
{
    return int(m_connections.size());
}

void AgentHookServer::accept(qintptr descriptor)
{
    if (!isOwnUser(int(descriptor))) {
        // Another user's process, through a folder someone opened up: it learns nothing.
        ::close(int(descriptor));
        return;
    }
    if (!m_connections.isEmpty() && m_connections.size() >= m_limits.maxConnections) {
        // The newcomer is most likely a hook about to post; connections that sit silent are
        // the ones to go, or a program holding them would keep every post out.
        const auto idlest = std::min_element(m_connections.cbegin(), m_connections.cend(),
                                             [](const AgentHookConnection *a, const AgentHookConnection *b) {
                                                 return a->lastActivity() < b->lastActivity();
                                             });
        (*idlest)->refuse();
    }
    auto *connection = new AgentHookConnection(descriptor, *this, m_clock, m_limits.idleSeconds, m_limits.headSeconds);
    m_connections.append(connection);
    connect(connection, &AgentHookConnection::closed, this, [this, connection] { m_connections.removeOne(connection); });
}

QByteArray AgentHookServer::answer(QByteArrayView status)
{
    return "HTTP/1.1 " + status.toByteArray() + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

std::optional<QString> AgentHookServer::sourceOf(const QString &path)
{
    const QStringList beforeQuery = path.split(u'?', Qt::SkipEmptyParts);
    const QString route = beforeQuery.isEmpty() ? QString() : beforeQuery.front();
    const QStringList pieces = route.split(u'/', Qt::SkipEmptyParts);
    if (pieces.size() != 2 || pieces[0] != "hook"_L1)
        return std::nullopt;
    if (HookText::length(pieces[1]) > 32 || !HookText::isLettersDigitsOrHyphens(pieces[1]))
        return std::nullopt;
    return pieces[1].toLower();
}

bool AgentHookServer::constantTimeEquals(QByteArrayView given, QByteArrayView expected)
{
    // Every byte of the expected text is compared, so the time tells nothing of the prefix
    // that matched; only the length (public: "Bearer " and 48 digits) shows.
    unsigned difference = given.size() == expected.size() ? 0u : 1u;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const char mine = i < given.size() ? given[i] : char(0);
        difference |= unsigned(static_cast<unsigned char>(mine ^ expected[i]));
    }
    return difference == 0;
}

std::optional<QByteArray> AgentHookServer::refusal(const AgentHookRequest &head) const
{
    if (head.method != "POST"_L1)
        return "405 Method Not Allowed";
    const auto authorization = head.headers.constFind(u"authorization"_s);
    if (authorization == head.headers.cend() || !constantTimeEquals(authorization->toUtf8(), m_expectedAuthorization))
        return "401 Unauthorized";
    if (!sourceOf(head.path))
        return "404 Not Found";
    return std::nullopt;
}

QByteArray AgentHookServer::handle(const AgentHookRequest &request)
{
    if (std::optional<QByteArray> refused = refusal(request))
        return *std::move(refused);
    Q_EMIT eventReceived(*sourceOf(request.path), request.body);
    return "204 No Content";
}

#include "moc_AgentHookServer.cpp"
