#pragma once

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>

#include <memory>

class AgentHookServer;
class QSocketNotifier;

/// One accepted connection of the hook server: reads until a whole request, answers once and
/// closes. Owns its socket descriptor; a child of its server, which it outlives never. Deletes
/// itself once answered.
///
/// It reads the descriptor itself rather than through QTcpSocket, which closes a socket as soon
/// as the peer ends its half of the stream: a peer that sent too little still gets its answer.
class AgentHookConnection : public QObject
{
    Q_OBJECT

public:
    /// Takes `descriptor` (non-blocking from here on); answers "400 Bad Request" once
    /// `idleSeconds` pass on `clock` without a whole request.
    AgentHookConnection(qintptr descriptor, AgentHookServer &server, SleepClock &clock, double idleSeconds);
    ~AgentHookConnection() override;

private:
    void readChunk();
    void respond(QByteArrayView status);
    void closeSocket();

    AgentHookServer &m_server;
    int m_descriptor;
    QByteArray m_buffer;
    std::unique_ptr<QSocketNotifier> m_readable;
    std::unique_ptr<SleepClock::Wake> m_idle;
};
