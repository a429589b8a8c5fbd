#pragma once

#include "CodexToolTiming.h"

#include "CorvaneModels/AIUsage/AIUsageSnapshot.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QTimer>

#include <memory>
#include <optional>

/// One run of Codex's app server, asked for the rate limits: started, sent the three request
/// lines at once, its output parsed as it arrives. The answer is ready as soon as a usable
/// line arrives, or when the output ends (the tool exited, or was ended by the watchdog).
///
/// After the answer the run goes on by itself until the tool has exited and been reaped: told
/// to terminate, killed when it is still running after the grace, then it deletes itself.
/// Destroying it kills and reaps a tool still running. GUI thread only.
class CodexAppServerRun : public QObject
{
    Q_OBJECT

public:
    struct Answer {
        OneShotEvent ready;
        std::optional<AIUsageSnapshot> snapshot;
    };

    CodexAppServerRun(const QString &program, CodexToolTiming timing, QObject *parent);
    ~CodexAppServerRun() override;

    /// Set once, also when the run is destroyed before answering (then with none).
    [[nodiscard]] std::shared_ptr<Answer> answer() const { return m_answer; }

    void start();

private:
    /// An output line longer than this is not an answer; it is skipped without being kept.
    static constexpr qsizetype maxLineLength = 1024 * 1024;

    void readOutput();
    void tryAnswer(QByteArrayView line);
    void onError(QProcess::ProcessError error);
    void onFinished();
    void settle(std::optional<AIUsageSnapshot> snapshot);
    /// Terminates the tool, and kills it when the grace passes.
    void end();

    QProcess m_process;
    QTimer m_watchdog;
    QTimer m_grace;
    QByteArray m_line;          ///< the unfinished output line
    bool m_skippingLine = false; ///< the unfinished line grew too long
    std::shared_ptr<Answer> m_answer = std::make_shared<Answer>();
};
