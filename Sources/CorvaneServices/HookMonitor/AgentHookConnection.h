#pragma once

#include "AgentHookRequestReader.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>

#include <memory>

class AgentHookServer;
class QSocketNotifier;

/// One accepted connection of the hook server: reads until a whole request (or a head the
/// server refuses), answers once and closes. Owns its socket descriptor; a child of its server,
/// which it outlives never. Deletes itself once answered.
///
/// It reads the descriptor itself rather than through QTcpSocket, which closes a socket as soon
/// as the peer ends its half of the stream: a peer that sent too little still gets its answer.
class AgentHookConnection : public QObject
{
    Q_OBJECT

public:
    /// Takes `descriptor` (non-blocking from here on); answers "400 Bad Request" once
    /// `headSeconds` pass on `clock` without a whole head, or `idleSeconds` without a whole
    /// request.
    AgentHookConnection(qintptr descriptor, AgentHookServer &server, SleepClock &clock, double idleSeconds,
                        double headSeconds);
    ~AgentHookConnection() override;

    /// When it was accepted or last received bytes, on its server's count of marks.
    [[nodiscard]] quint64 lastActivity() const { return m_lastActivity; }
    /// Answers "400 Bad Request" and closes, as when its time is up.
    void refuse();

Q_SIGNALS:
    /// The socket is closed: answered, refused, or gone with the server.
    void closed();

private:
    void readChunk();
    void respond(QByteArrayView status);
    void closeSocket();

    AgentHookServer &m_server;
    int m_descriptor;
    quint64 m_lastActivity;
    qsizetype m_received = 0;
    AgentHookRequestReader m_reader;
    std::unique_ptr<QSocketNotifier> m_readable;
    std::unique_ptr<SleepClock::Wake> m_idle;
    std::unique_ptr<SleepClock::Wake> m_headDeadline;
};
