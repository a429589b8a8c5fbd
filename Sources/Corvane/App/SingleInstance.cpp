#include "SingleInstance.h"

#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QThread>
#include <QtCore/QtEndian>
#include <QtCore/QStandardPaths>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <algorithm>

#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcInstance, "App")

namespace {

constexpr int connectTimeoutMs = 1000;
/// How often a later launch looks again while the running instance is not listening yet.
constexpr int retryIntervalMs = 50;
/// The running instance's answer once it has read a launch.
constexpr char acknowledgement = '\n';

/// The peer runs as this user. The socket's folder and mode already keep others out; this
/// holds even where the runtime folder is shared.
bool peerIsThisUser(const QLocalSocket &socket)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject *parent)
    : QObject(parent)
    , m_socketPath(socketPath.isEmpty() ? defaultSocketPath() : std::move(socketPath))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultSocketPath()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(folder).filePath(u"com.corvane.native.socket"_s);
}

QString SingleInstance::lockPath() const
{
    const QLatin1StringView suffix(".socket");
    const QString stem = m_socketPath.endsWith(suffix) ? m_socketPath.chopped(suffix.size()) : m_socketPath;
    return stem + u".lock"_s;
}

SingleInstance::Role SingleInstance::claim(const ForwardedLaunch &launch)
{
    QElapsedTimer waited;
    waited.start();
    while (true) {
        switch (takeLock()) {
        case Lock::taken:
            if (listen())
                return Role::primary;
            // A live instance listens without holding the lock: one started by an older build.
            if (forward(launch, connectTimeoutMs) == Forward::delivered)
                return Role::forwarded;
            if (m_error.isEmpty())
                m_error = u"Could not listen on %1 nor reach the instance there."_s.arg(m_socketPath);
            return Role::failed;
        case Lock::unusable:
            return Role::failed;
        case Lock::held:
            break;
        }
        // The running instance may still be starting: not listening yet, or not reading.
        const qint64 left = answerTimeoutMs - waited.elapsed();
        if (left <= 0)
            break;
        if (forward(launch, int(left)) == Forward::delivered)
            return Role::forwarded;
        // Not listening yet, or gone meanwhile, which frees the lock.
        QThread::msleep(ulong(std::clamp<qint64>(answerTimeoutMs - waited.elapsed(), 0, retryIntervalMs)));
    }
    m_error = u"The running instance did not answer."_s;
    return Role::unanswered;
}

SingleInstance::Lock SingleInstance::takeLock()
{
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(lockPath());
        // Held for the whole run, so never stale by age; it is stale once its process is gone.
        m_lock->setStaleLockTime(0);
    }
    if (m_lock->tryLock(0))
        return Lock::taken;
    if (m_lock->error() == QLockFile::LockFailedError)
        return Lock::held;
    m_error = u"Could not take the lock %1."_s.arg(lockPath());
    return Lock::unusable;
}

SingleInstance::Forward SingleInstance::forward(const ForwardedLaunch &wanted, int timeoutMs)
{
    // The running instance refuses a longer message whole: send what it takes.
    ForwardedLaunch launch = wanted;
    if (launch.urls.size() > ForwardedLaunch::maxLinks)
        launch.urls.resize(ForwardedLaunch::maxLinks);
    while (!launch.urls.isEmpty() && launch.encode().size() > ForwardedLaunch::maxBytes)
        launch.urls.removeLast();
    if (launch.encode().size() > ForwardedLaunch::maxBytes)
        launch.startupId.clear();
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(std::min(connectTimeoutMs, timeoutMs))) {
        const auto error = socket.error();
        if (error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError)
            return Forward::nobody;
        m_error = socket.errorString();
        return Forward::failed;
    }
    const QByteArray message = launch.encode();
    QByteArray length(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(message.size()), length.data());
    socket.write(length + message);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) {
        m_error = socket.errorString();
        return Forward::failed;
    }
    while (!socket.bytesAvailable()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime()))) {
            m_error = u"The running instance did not answer."_s;
            return Forward::failed;
        }
    }
    return Forward::delivered;
}

bool SingleInstance::listen()
{
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_socketPath)) {
        if (server->serverError() != QAbstractSocket::AddressInUseError) {
            m_error = server->errorString();
            return false;
        }
        // Nobody answered on it just now: a socket left by an instance that did not end
        // cleanly. A live instance that started meanwhile is found by the next forward().
        QLocalSocket probe;
        probe.connectToServer(m_socketPath);
        if (probe.waitForConnected(connectTimeoutMs))
            return false;
        QLocalServer::removeServer(m_socketPath);
        if (!server->listen(m_socketPath)) {
            m_error = server->errorString();
            return false;
        }
    }
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::accept);
    m_server = std::move(server);
    return true;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            qCWarning(lcInstance) << "refused a launch message from another user";
            socket->abort();
            continue;
        }
        // What has come of the message so far, kept with the connection's reader.
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] { readFrom(socket, *received); });
    }
}

void SingleInstance::readFrom(QLocalSocket *socket, QByteArray &buffer)
{
    // A message is its length (4 bytes, big-endian) and then its bytes.
    buffer += socket->readAll();
    if (buffer.size() < 4)
        return;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    if (length > quint32(ForwardedLaunch::maxBytes)) {
        qCWarning(lcInstance) << "dropped a launch message over" << ForwardedLaunch::maxBytes << "bytes";
        socket->disconnect(this);
        socket->abort();
        return;
    }
    if (buffer.size() < qsizetype(4 + length))
        return;
    socket->disconnect(this);
    const std::optional<ForwardedLaunch> launch = ForwardedLaunch::decode(buffer.mid(4, length));
    if (launch)
        qCDebug(lcInstance) << "launched again with" << launch->urls;
    socket->write(&acknowledgement, 1);
    socket->disconnectFromServer();
    if (!launch) {
        qCWarning(lcInstance) << "dropped a launch message that is not one";
        return;
    }
    Q_EMIT launched(*launch);
}

#include "moc_SingleInstance.cpp"
