#include "AgentHookConnection.h"

#include "AgentHookRequest.h"
#include "AgentHookServer.h"

#include <QtCore/QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView badRequest = "400 Bad Request";

} // namespace

AgentHookConnection::AgentHookConnection(qintptr descriptor, AgentHookServer &server, SleepClock &clock,
                                         double idleSeconds)
    : QObject(&server)
    , m_server(server)
    , m_descriptor(int(descriptor))
{
    ::fcntl(m_descriptor, F_SETFL, ::fcntl(m_descriptor, F_GETFL) | O_NONBLOCK);
    m_readable = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(m_readable.get(), &QSocketNotifier::activated, this, &AgentHookConnection::readChunk);
    m_idle = clock.wakeAt(SleepClock::deadlineAfter(clock.now(), SleepClock::fromSeconds(idleSeconds)),
                          [this] { respond(badRequest); });
}

AgentHookConnection::~AgentHookConnection()
{
    closeSocket();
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
    m_buffer.append(chunk, received);

    const Expected<AgentHookRequest, AgentHookRequest::Failure> request = AgentHookRequest::read(m_buffer);
    if (request) {
        respond(m_server.handle(*request));
        return;
    }
    if (request.error() == AgentHookRequest::Failure::malformed || m_buffer.size() > AgentHookServer::maxBuffered)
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
    closeSocket();
    deleteLater();
}

void AgentHookConnection::closeSocket()
{
    m_idle.reset();
    if (m_descriptor < 0)
        return;
    // The notifier may be the one whose signal is running: disable it now, delete it later.
    m_readable->setEnabled(false);
    m_readable.release()->deleteLater();
    ::close(m_descriptor);
    m_descriptor = -1;
}
