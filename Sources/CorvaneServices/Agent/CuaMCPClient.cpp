#include "CuaMCPClient.h"

#include "CuaDriverOutput.h"
#include "CuaDriverReaper.h"
#include "CuaToolsPage.h"

#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Json/JsonValue.h"

#include <algorithm>

#include <QCoro/QCoroSignal>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStringDecoder>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString protocolVersion = u"2025-06-18"_s;

const QString notInstalledText = u"Install Cua Driver, then choose its executable in Agent settings."_s;
const QString unsupportedProtocolText = u"This Cua Driver uses an unsupported MCP protocol. Install a compatible release."_s;
const QString tooManyToolsText = u"Cua returned too many tools."_s;
const QString missingToolsText = u"Cua Driver is missing required desktop tools. Update the installed driver."_s;
const QString timedOutText = u"Cua Driver timed out. The last action may have completed; inspect the app before retrying."_s;
const QString closedText = u"Cua Driver closed the connection."_s;
const QString exitedText = u"Cua Driver disconnected. Check its installation and permissions."_s;
const QString oversizedText = u"Cua Driver returned an oversized response."_s;
const QString malformedText = u"Cua Driver returned malformed MCP data."_s;
const QString rejectedText = u"Cua rejected the request. Check driver compatibility and permissions."_s;
const QString invalidResponseText = u"Cua returned an invalid response."_s;
const QString notConnectedText = u"Cua Driver is not connected."_s;
const QString writeFailedText = u"Could not write to Cua Driver."_s;
const QString permissionFlowText = u"Could not run CuaDriver's permission flow."_s;
const QString unconfirmedText = u"CuaDriver could not confirm permissions."_s;

/// The home folder of the account, not of $HOME.
QString accountHome()
{
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return QString::fromLocal8Bit(entry->pw_dir);
    return QDir::homePath();
}

} // namespace

struct CuaMCPClient::Waiter {
    OneShotEvent done;
    std::optional<Result> answer;
};

CuaMCPClient::CuaMCPClient(SleepClock &clock, CuaDriverTiming timing, QObject *parent)
    : QObject(parent), m_clock(clock), m_timing(timing)
{
}

CuaMCPClient::~CuaMCPClient()
{
    m_liveness.end();
    disconnect();
}

bool CuaMCPClient::isUsableExecutable(const QString &path)
{
    const QFileInfo info(path);
    return path.startsWith(u'/') && info.isFile() && info.isExecutable();
}

QStringList CuaMCPClient::candidatePaths()
{
    QStringList paths{accountHome() + u"/.local/bin/cua-driver"_s, u"/usr/local/bin/cua-driver"_s};
    if (QCoreApplication::instance())
        paths.append(QCoreApplication::applicationDirPath() + u"/corvane-agent-driver"_s);
    return paths;
}

std::optional<QString> CuaMCPClient::installedPath(const QStringList &candidates)
{
    for (const QString &path : candidates)
        if (isUsableExecutable(path))
            return path;
    return std::nullopt;
}

QCoro::Task<std::optional<AgentError>> CuaMCPClient::connect(QString path, CancellationToken token)
{
    disconnect();
    if (!isUsableExecutable(path))
        co_return AgentError::failure(notInstalledText);

    const QUuid generation = m_generation;
    m_output = std::make_unique<CuaDriverOutput>();
    if (!m_output->isOpen()) {
        m_output.reset();
        co_return AgentError::other(u"No pipe could be made for the driver's output."_s);
    }
    m_process = std::make_unique<QProcess>();
    QProcess *process = m_process.get();
    process->setProgram(path);
    process->setArguments({u"mcp"_s});
    // Read and thrown away by the system, so the driver never blocks on a full pipe.
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setChildProcessModifier(m_output->childSetup());
    QObject::connect(m_output.get(), &CuaDriverOutput::received, this, [this, generation](const QByteArray &chunk) {
        receive(chunk, generation);
    });
    QObject::connect(m_output.get(), &CuaDriverOutput::ended, this, [this, generation] {
        receive(QByteArray(), generation);
    });
    QObject::connect(process, &QProcess::finished, this, [this, generation] {
        if (generation == m_generation)
            disconnect(AgentError::failure(exitedText));
    });
    QObject::connect(process, &QProcess::errorOccurred, this, [this, process, generation](QProcess::ProcessError error) {
        if (generation != m_generation)
            return;
        if (error == QProcess::FailedToStart)
            disconnect(AgentError::other(process->errorString()));
        else if (error == QProcess::WriteError)
            // Writes are buffered, so which request's bytes were lost is unknown: every request
            // still waiting may be unsent. The connection stays, as its end is told apart.
            failAllWaiting(AgentError::failure(writeFailedText));
    });
    process->start(QIODevice::WriteOnly);
    if (m_generation != generation) // it failed at once and ended the connection already
        co_return AgentError::other(process->errorString());
    m_output->start();
    if (process->state() == QProcess::NotRunning) {
        const QString reason = process->errorString();
        disconnect();
        co_return AgentError::other(reason);
    }

    const LivenessToken alive = m_liveness.token();
    std::optional<AgentError> failure = co_await handshake(std::move(token));
    // A connect made meanwhile has ended this one already, and its own must stay.
    if (failure && alive && m_generation == generation)
        disconnect();
    co_return failure;
}

QCoro::Task<std::optional<AgentError>> CuaMCPClient::handshake(CancellationToken token)
{
    const LivenessToken alive = m_liveness.token();
    const QJsonObject initialize{{u"protocolVersion"_s, protocolVersion},
                                 {u"capabilities"_s, QJsonObject()},
                                 {u"clientInfo"_s, QJsonObject{{u"name"_s, u"Corvane"_s}, {u"version"_s, u"1.0"_s}}}};
    const Result answer = co_await request(u"initialize"_s, initialize, token);
    if (!alive)
        co_return AgentError::cancelled();
    if (!answer)
        co_return answer.error();
    if (Json::string((*answer)[u"protocolVersion"_s]) != protocolVersion)
        co_return AgentError::failure(unsupportedProtocolText);
    m_version = Json::string((*answer)[u"serverInfo"_s][u"version"_s]).value_or(u"unknown"_s);

    const QJsonObject initialized{{u"jsonrpc"_s, u"2.0"_s}, {u"method"_s, u"notifications/initialized"_s}};
    if (std::optional<AgentError> failure = send(initialized))
        co_return failure;

    QJsonObject params;
    for (;;) {
        const Result page = co_await request(u"tools/list"_s, params, token);
        if (!alive)
            co_return AgentError::cancelled();
        if (!page)
            co_return page.error();
        const CuaToolsPage read = CuaToolsPage::read(*page);
        m_tools.append(read.usableTools());
        if (m_tools.size() >= maxTools)
            co_return AgentError::failure(tooManyToolsText);
        if (!read.nextCursor.value)
            break;
        params = QJsonObject{{u"cursor"_s, *read.nextCursor.value}};
    }

    const auto has = [this](const QString &name) {
        return std::any_of(m_tools.cbegin(), m_tools.cend(), [&name](const AgentTool &tool) { return tool.name == name; });
    };
    if (!has(u"get_window_state"_s) || !has(u"check_permissions"_s))
        co_return AgentError::failure(missingToolsText);
    co_return std::nullopt;
}

QCoro::Task<CuaMCPClient::Result> CuaMCPClient::call(QString name, QJsonValue arguments, CancellationToken token)
{
    const QJsonObject params{{u"name"_s, std::move(name)}, {u"arguments"_s, Json::orNull(arguments)}};
    co_return co_await request(u"tools/call"_s, params, std::move(token));
}

QCoro::Task<CuaMCPClient::Result> CuaMCPClient::request(QString method, QJsonObject params, CancellationToken token)
{
    if (token.isCancelled())
        co_return AgentError::cancelled();
    const LivenessToken alive = m_liveness.token();
    const qint64 id = ++m_sequence;
    auto waiter = std::make_shared<Waiter>();
    Pending pending{waiter, nullptr};
    pending.deadline = m_clock.wakeAt(
        SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(m_timing.requestSeconds)), [this, id] {
            if (m_pending.contains(id))
                disconnect(AgentError::failure(timedOutText));
        });
    m_pending.emplace(id, std::move(pending));

    const QJsonObject message{{u"jsonrpc"_s, u"2.0"_s}, {u"id"_s, id}, {u"method"_s, std::move(method)},
                              {u"params"_s, std::move(params)}};
    if (std::optional<AgentError> failure = send(message))
        finish(id, *failure);

    // The caller's cancellation withdraws only this request; a late answer to it is ignored.
    const CancellationRegistration withdrawal = token.onCancelled([this, alive, id] {
        if (alive)
            QMetaObject::invokeMethod(
                this, [this, id] { finish(id, AgentError::cancelled()); }, Qt::QueuedConnection);
    });
    co_await waiter->done.wait();
    co_return std::move(*waiter->answer);
}

std::optional<AgentError> CuaMCPClient::send(const QJsonObject &message)
{
    if (!m_process)
        return AgentError::failure(notConnectedText);
    std::optional<QByteArray> line = Json::compactText(message);
    if (!line)
        return AgentError::other(u"The message holds a number that JSON cannot write."_s);
    line->append('\n');
    // Buffered by the process object and written as the pipe takes it: the GUI thread never
    // blocks on a driver that does not read.
    if (m_process->write(*line) != line->size())
        return AgentError::failure(writeFailedText);
    return std::nullopt;
}

void CuaMCPClient::receive(const QByteArray &chunk, QUuid generation)
{
    if (generation != m_generation)
        return;
    if (chunk.isEmpty()) {
        disconnect(AgentError::failure(closedText));
        return;
    }
    m_buffer.append(chunk);
    if (m_buffer.size() > maxUnconsumedBytes) {
        disconnect(AgentError::failure(oversizedText));
        return;
    }
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n', std::max(start, m_scanned));
        if (end < 0)
            break;
        handleLine(QByteArrayView(m_buffer).sliced(start, end - start));
        if (generation != m_generation)
            return; // the line ended the connection, which emptied the buffer
        start = end + 1;
    }
    m_buffer.remove(0, start);
    m_scanned = m_buffer.size();
}

void CuaMCPClient::handleLine(QByteArrayView line)
{
    if (line.isEmpty())
        return;
    const std::optional<QJsonValue> parsed = Json::parseValue(line);
    if (!parsed || Json::string((*parsed)[u"jsonrpc"_s]) != u"2.0"_s) {
        disconnect(AgentError::failure(malformedText));
        return;
    }
    const QJsonValue &message = *parsed;
    if (const std::optional<QString> method = Json::string(message[u"method"_s])) {
        // A request of the driver's own is refused; a notification needs no answer.
        if (Json::hasValue(message[u"id"_s])) {
            const QJsonObject refusal{
                {u"jsonrpc"_s, u"2.0"_s},
                {u"id"_s, message[u"id"_s]},
                {u"error"_s, QJsonObject{{u"code"_s, -32601}, {u"message"_s, u"Unsupported: "_s + *method}}}};
            (void)send(refusal);
        }
        return;
    }
    const std::optional<qint64> id = Json::wholeNumber(message[u"id"_s]);
    if (!id)
        return;
    if (Json::hasValue(message[u"error"_s]))
        finish(*id, AgentError::failure(rejectedText));
    else if (Json::hasValue(message[u"result"_s]))
        finish(*id, message[u"result"_s]);
    else
        finish(*id, AgentError::failure(invalidResponseText));
}

bool CuaMCPClient::finish(qint64 id, Result answer)
{
    const auto found = m_pending.find(id);
    if (found == m_pending.end())
        return false;
    Pending pending = std::move(found->second);
    pending.deadline.reset();
    m_pending.erase(found);
    pending.waiter->answer = std::move(answer);
    pending.waiter->done.set();
    return true;
}

void CuaMCPClient::failAllWaiting(const AgentError &error)
{
    std::map<qint64, Pending> waiting;
    waiting.swap(m_pending);
    for (auto &[id, pending] : waiting) {
        pending.deadline.reset();
        pending.waiter->answer = error;
        pending.waiter->done.set();
    }
}

void CuaMCPClient::disconnect(const AgentError &error)
{
    m_generation = QUuid::createUuid();
    if (m_output) {
        // This may run inside the pipe's own signal: it goes once that has returned.
        QObject::disconnect(m_output.get(), nullptr, this, nullptr);
        m_output.release()->deleteLater();
    }
    if (m_process) {
        QObject::disconnect(m_process.get(), nullptr, this, nullptr);
        new CuaDriverReaper(std::move(m_process), m_clock, m_timing.terminateGraceSeconds, this);
    }
    m_buffer.clear();
    m_scanned = 0;
    m_tools.clear();
    failAllWaiting(error);
}

QCoro::Task<std::optional<AgentError>> CuaMCPClient::grantPermissions(QString path)
{
    if (!isUsableExecutable(path))
        co_return AgentError::failure(notInstalledText);
    QProcess process;
    process.setProgram(path);
    process.setArguments({u"permissions"_s, u"grant"_s});
    process.setStandardErrorFile(QProcess::nullDevice());
    // The flow may ask the user for as long as it likes: nothing is written to it.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (process.state() == QProcess::NotRunning)
        co_return AgentError::failure(permissionFlowText);
    const auto failed = [&process] { return process.error() == QProcess::FailedToStart; };
    if (process.state() == QProcess::Starting) {
        // Told through a functor that takes the state alone: the signal's private tag reaches
        // a queued receiver of every argument as a reference to nothing.
        OneShotEvent startSettled;
        const QMetaObject::Connection told = QObject::connect(
            &process, &QProcess::stateChanged, &process, [&startSettled](QProcess::ProcessState) { startSettled.set(); });
        co_await startSettled.wait();
        QObject::disconnect(told);
        if (failed())
            co_return AgentError::failure(permissionFlowText);
    }
    if (process.state() != QProcess::NotRunning)
        co_await qCoro(&process, &QProcess::finished);
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        co_return std::nullopt;
    const QByteArray output = process.readAllStandardOutput();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(output);
    const QStringList lines = decoder.hasError() ? QStringList() : text.split(u'\n', Qt::SkipEmptyParts);
    co_return AgentError::failure(lines.isEmpty() ? unconfirmedText : lines.constLast());
}

#include "moc_CuaMCPClient.cpp"
