/*
 * Drives one child process through Qt signals. Starting it sends the request, arriving output is
 * cut into lines and offered to the parser, and the first usable line settles the shared answer
 * and begins the shutdown. Settling and shutting down are separate: waiters get their answer at
 * once, while the object lives on until the process has finished or failed to start.
 */
#include "CodexAppServerRun.h"

#include "CodexRateLimits.h"

#include <algorithm>
#include <cmath>

namespace {

int milliseconds(double seconds)
{
    // Rounding up keeps a tiny positive time from becoming 0: 0.0004 seconds gives 1 ms. The upper
    // limit of one day, 86,400,000 ms, fits an int.
    return int(std::clamp(std::ceil(seconds * 1000.0), 0.0, 24.0 * 3600 * 1000));
}

} // namespace

CodexAppServerRun::CodexAppServerRun(const QString &program, CodexToolTiming timing, QObject *parent)
    : QObject(parent)
{
    m_process.setProgram(program);
    m_process.setArguments(CodexRateLimits::arguments());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(milliseconds(timing.watchdogSeconds));
    m_grace.setSingleShot(true);
    m_grace.setInterval(milliseconds(timing.terminateGraceSeconds));

    connect(&m_process, &QProcess::started, this, [this] { m_process.write(CodexRateLimits::request()); });
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &CodexAppServerRun::readOutput);
    connect(&m_process, &QProcess::errorOccurred, this, &CodexAppServerRun::onError);
    connect(&m_process, &QProcess::finished, this, &CodexAppServerRun::onFinished);
    connect(&m_watchdog, &QTimer::timeout, this, &CodexAppServerRun::end);
    connect(&m_grace, &QTimer::timeout, this, [this] { m_process.kill(); });
}

CodexAppServerRun::~CodexAppServerRun()
{
    // Anyone still waiting holds the answer through its shared pointer and must be woken before
    // this object goes.
    settle(std::nullopt);
    if (m_process.state() != QProcess::NotRunning) {
        // Waiting below can emit the process's signals, and the handlers must not run on an object
        // being destroyed.
        disconnect(&m_process, nullptr, this, nullptr);
        m_process.kill();
        // After SIGKILL only the kernel's clean-up remains: reap the child here.
        m_process.waitForFinished(5000);
    }
}

void CodexAppServerRun::start()
{
    // The watchdog first: a start that fails at once stops it again.
    m_watchdog.start();
    m_process.start(QIODevice::ReadWrite);
}

void CodexAppServerRun::readOutput()
{
    const QByteArray chunk = m_process.readAllStandardOutput();
    qsizetype start = 0;
    // Once the answer is set, the rest of the chunk is dropped.
    while (start < chunk.size() && !m_answer->ready.isSet()) {
        const qsizetype end = chunk.indexOf('\n', start);
        const QByteArrayView segment = QByteArrayView(chunk).sliced(start, (end < 0 ? chunk.size() : end) - start);
        if (!m_skippingLine) {
            // Chunks can end anywhere in a line, so pieces collect here: `{"id"` followed by `:2}`
            // and a line feed are parsed as one line.
            m_line.append(segment);
            if (m_line.size() > maxLineLength) {
                m_skippingLine = true;
                m_line.clear();
            }
        }
        if (end < 0)
            break;
        if (!m_skippingLine)
            tryAnswer(m_line);
        m_line.clear();
        // A line feed ends the overlong line, so parsing resumes with the next one.
        m_skippingLine = false;
        start = end + 1;
    }
    // The last line may already be whole without its line feed.
    if (!m_answer->ready.isSet() && !m_skippingLine && m_line.trimmed().endsWith('}'))
        tryAnswer(m_line);
}

void CodexAppServerRun::tryAnswer(QByteArrayView line)
{
    if (line.isEmpty())
        return;
    if (std::optional<AIUsageSnapshot> snapshot = CodexRateLimits::parseAnswer(line)) {
        settle(std::move(snapshot));
        end();
    }
}

void CodexAppServerRun::onError(QProcess::ProcessError error)
{
    switch (error) {
    // QProcess does not emit finished after a failed start, so the deletion that onFinished
    // normally does has to happen here.
    case QProcess::FailedToStart:
        // Nothing was started, so nothing is left to reap.
        m_watchdog.stop();
        settle(std::nullopt);
        deleteLater();
        break;
    case QProcess::WriteError:
        // The tool left before reading its request.
        settle(std::nullopt);
        end();
        break;
    default:
        break;
    }
}

void CodexAppServerRun::onFinished()
{
    // Output may still be buffered when the process exits. It is read first, and then a last line
    // without a line feed gets its try.
    readOutput();
    if (!m_skippingLine)
        tryAnswer(m_line);
    m_watchdog.stop();
    m_grace.stop();
    // Has no effect when an answer was already found.
    settle(std::nullopt);
    deleteLater();
}

// The first call decides and later ones are ignored. The snapshot is stored before the event is
// set, so whoever the event wakes finds it in place.
void CodexAppServerRun::settle(std::optional<AIUsageSnapshot> snapshot)
{
    if (m_answer->ready.isSet())
        return;
    m_answer->snapshot = std::move(snapshot);
    m_answer->ready.set();
}

void CodexAppServerRun::end()
{
    m_watchdog.stop();
    // A running grace timer means the tool was already told to terminate. Returning here keeps a
    // second call from restarting the grace and putting off the kill.
    if (m_process.state() == QProcess::NotRunning || m_grace.isActive())
        return;
    m_process.terminate();
    m_grace.start();
}

#include "moc_CodexAppServerRun.cpp"
