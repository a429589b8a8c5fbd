#pragma once

#include "AgentError.h"
#include "AgentTool.h"
#include "CuaDriverTiming.h"

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvanePlatform/Core/Expected.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <map>
#include <memory>
#include <optional>

class CuaDriverOutput;
class QProcess;

/// The agent's client of the desktop driver: starts the driver's executable with "mcp" as a
/// child process and speaks JSON-RPC 2.0 to it, one JSON object a line, over its standard input
/// and output. Several requests may wait at once; each fails on its own after
/// `CuaDriverTiming::requestSeconds`, which also ends the connection. Every way the connection
/// ends (a new connect, a deadline, the driver's exit or bad output, the caller) fails the
/// waiting requests and lets the driver go: told to terminate, killed after the grace.
///
/// GUI thread only. Results never throw: a request gives its result or an AgentError.
class CuaMCPClient : public QObject
{
    Q_OBJECT

public:
    using Result = Expected<QJsonValue, AgentError>;

    /// The most output the driver may have sent without its line being finished.
    static constexpr qsizetype maxUnconsumedBytes = 25'165'824;
    /// A connect fails when the driver lists this many tools or more.
    static constexpr qsizetype maxTools = 512;

    explicit CuaMCPClient(SleepClock &clock = SleepClock::system(), CuaDriverTiming timing = {},
                          QObject *parent = nullptr);
    ~CuaMCPClient() override;

    /// Starts the driver at the absolute `path` and completes the handshake and the tool
    /// listing; none when connected. On failure nothing stays running.
    QCoro::Task<std::optional<AgentError>> connect(QString path, CancellationToken token = {});

    /// Calls one driver tool; its MCP tool result as the driver gave it.
    QCoro::Task<Result> call(QString name, QJsonValue arguments = QJsonObject(), CancellationToken token = {});

    /// Ends the connection; every waiting request fails with `error`. Safe while disconnected.
    void disconnect(const AgentError &error = AgentError::cancelled());

    /// The driver's tools from the last completed handshake; empty while disconnected.
    [[nodiscard]] const QList<AgentTool> &tools() const { return m_tools; }
    /// The driver's version from the last initialize answer ("unknown" when it gave none).
    [[nodiscard]] QString version() const { return m_version; }
    [[nodiscard]] bool isConnected() const { return m_process != nullptr; }

    /// The places a driver is looked for, in order: the user's own and the system's local
    /// programs, then the driver that comes with Corvane, beside its executable.
    [[nodiscard]] static QStringList candidatePaths();
    /// The first of `candidates` that is an executable file; none when there is none.
    [[nodiscard]] static std::optional<QString> installedPath(const QStringList &candidates = candidatePaths());

    /// Runs the driver's permission flow ("permissions", "grant") and waits for it, with no
    /// limit; none when it ended with status 0, else the last line it printed as the failure.
    static QCoro::Task<std::optional<AgentError>> grantPermissions(QString path);

    /// Whether `path` is absolute and names an executable file.
    [[nodiscard]] static bool isUsableExecutable(const QString &path);

private:
    struct Waiter;
    struct Pending {
        std::shared_ptr<Waiter> waiter;
        std::unique_ptr<SleepClock::Wake> deadline;
    };

    QCoro::Task<Result> request(QString method, QJsonObject params, CancellationToken token);
    QCoro::Task<std::optional<AgentError>> handshake(CancellationToken token);
    [[nodiscard]] std::optional<AgentError> send(const QJsonObject &message);
    void receive(const QByteArray &chunk, QUuid generation);
    void handleLine(QByteArrayView line);
    /// Takes the request `id` out of the waiting ones and answers it; false when it was not waiting.
    bool finish(qint64 id, Result answer);
    void failAllWaiting(const AgentError &error);

    SleepClock &m_clock;
    CuaDriverTiming m_timing;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<CuaDriverOutput> m_output;
    QByteArray m_buffer;        ///< output not yet taken as lines
    qsizetype m_scanned = 0;    ///< the buffer's first bytes known to hold no line feed
    qint64 m_sequence = 0;      ///< the last request id; never reset, so ids stay unique
    QUuid m_generation = QUuid::createUuid();
    std::map<qint64, Pending> m_pending;
    QList<AgentTool> m_tools;
    QString m_version;
    LivenessGuard m_liveness;
};
