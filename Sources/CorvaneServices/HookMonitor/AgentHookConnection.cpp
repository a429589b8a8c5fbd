#include "AgentHookConnection.h"

#include "AgentHookServer.h"

#include <QtCore/QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView badRequest = "400 Bad Request";

std::unique_ptr<SleepClock::Wake> wakeAfter(SleepClock &clock, double seconds, std::function<void()> callback)
{
    return clock.wakeAt(SleepClock::deadlineAfter(clock.now(), SleepClock::fromSeconds(seconds)), std::move(callback));
}

} // namespace

AgentHookConnection::AgentHookConnection(qintptr descriptor, AgentHookServer &server, SleepClock &clock,
                                         double idleSeconds, double headSeconds)
    : QObject(&server)
    , m_server(server)
    , m_descriptor(int(descriptor))
    , m_lastActivity(server.nextActivity())
{
    ::fcntl(m_descriptor, F_SETFL, ::fcntl(m_descriptor, F_GETFL) | O_NONBLOCK);
    m_readable = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(m_readable.get(), &QSocketNotifier::activated, this, &AgentHookConnection::readChunk);
    m_idle = wakeAfter(clock, idleSeconds, [this] { respond(badRequest); });
    m_headDeadline = wakeAfter(clock, headSeconds, [this] { respond(badRequest); });
}

AgentHookConnection::~AgentHookConnection()
{
    closeSocket();
}

void AgentHookConnection::refuse()
{
    respond(badRequest);
}

void AgentHookConnection::readChunk()
{
    char chunk[AgentHookServer::readSize];
    const ssize_t received = ::recv(m_descriptor, chunk, sizeof chunk, 0);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (received <= 0) {
        // An error, or the peer ended the stream before a whole request.
        respond(badRequest);
        return;
    }
    m_lastActivity = m_server.nextActivity();
    m_received += received;

    const bool headWasWhole = m_reader.stage() != AgentHookRequestReader::Stage::head;
    switch (m_reader.take(QByteArrayView(chunk, received))) {
    case AgentHookRequestReader::Stage::complete:
        respond(m_server.handle(m_reader.request()));
        return;
    case AgentHookRequestReader::Stage::noRequestLine:
    case AgentHookRequestReader::Stage::negativeLength:
        // No more bytes can make this a request.
        respond(badRequest);
        return;
    case AgentHookRequestReader::Stage::body:
        if (!headWasWhole) {
            m_headDeadline.reset();
            // A request the head already refuses gets its answer now: its body cannot change it.
            if (const std::optional<QByteArray> refusal = m_server.refusal(m_reader.request())) {
                respond(*refusal);
                return;
            }
        }
        break;
    case AgentHookRequestReader::Stage::head:
        break;
    }
    if (m_received > AgentHookServer::maxBuffered)
        respond(badRequest);
}

void AgentHookConnection::respond(QByteArrayView status)
{
    if (m_descriptor < 0)
        return;
    const QByteArray text = AgentHookServer::answer(status);
    // A fresh socket's send buffer holds the few bytes at once; a peer that is gone misses them.
    static_cast<void>(::send(m_descriptor, text.constData(), size_t(text.size()), MSG_NOSIGNAL));
    ::shutdown(m_descriptor, SHUT_WR);
    // Closing with unread bytes would reset the connection, which can take the answer with it
    // on the peer's side: read what the peer has already sent (an unread body) first.
    char scratch[4096];
    for (qsizetype drained = 0; drained <= AgentHookServer::maxBuffered;) {
        const ssize_t got = ::recv(m_descriptor, scratch, sizeof scratch, MSG_DONTWAIT);
        if (got <= 0)
            break;
        drained += got;
    }
    closeSocket();
    deleteLater();
}

void AgentHookConnection::closeSocket()
{
    m_idle.reset();
    m_headDeadline.reset();
    if (m_descriptor < 0)
        return;
    // The notifier may be the one whose signal is running: disable it now, delete it later.
    m_readable->setEnabled(false);
    m_readable.release()->deleteLater();
    ::close(m_descriptor);
    m_descriptor = -1;
    Q_EMIT closed();
}

#include "moc_AgentHookConnection.cpp"
