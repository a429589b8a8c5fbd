#pragma once

#include "AgentApproval.h"
#include "AgentEndpoints.h"
#include "AgentCall.h"
#include "AgentError.h"
#include "AgentRunState.h"
#include "AgentTool.h"
#include "AgentTranscriptEntry.h"
#include "ComputerAgentSession.h"
#include "CuaDriverTiming.h"
#include "GeminiAgentClient.h"
#include "JevClient.h"

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/ChangeEvent.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvanePlatform/Core/Expected.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUuid>

#include <memory>
#include <optional>
#include <utility>

class CuaMCPClient;
class SecretBackend;
class SecretCache;
class SettingsStore;

/// The computer-use agent: its settings, the composer's state, and the one task that carries a
/// request from the desktop driver's connection to the model's final answer, waiting wherever
/// the user must look, consent or continue. Every action the model proposes passes the action
/// policy; a refused or failed one goes back to the model as its result. A stop reaches the
/// request in flight and the driver, and nothing of the task runs afterwards.
///
/// GUI thread only; nothing in it blocks. `changed` tells that an observable value changed
/// (an equal value stores silently; the transcript and the approval tell on every assignment).
class AgentSession : public QObject, public ComputerAgentSession
{
    Q_OBJECT

public:
    /// Task limits: executed calls and seconds of working time between two continuations.
    static constexpr qint64 maxActions = 50;
    static constexpr double maxActiveSeconds = 600;
    /// A task's text is refused past this many characters.
    static constexpr qsizetype maxTaskCharacters = 16'000;
    /// A conversation whose JSON reaches this many bytes is not sent.
    static constexpr qsizetype maxConversationBytes = 25'165'824;
    /// The transcript keeps this many last entries.
    static constexpr qsizetype maxTranscriptEntries = 200;

    /// Reads the model and driver settings from `defaults` (writing nothing back); the secrets
    /// live in `backend` through `cache`. Waits and working time run on `clock`. All must
    /// outlive the session.
    AgentSession(SettingsStore &defaults, SecretBackend &backend, SecretCache &cache, AgentEndpoints endpoints = {},
                 SleepClock &clock = SleepClock::system(), CuaDriverTiming timing = {}, QObject *parent = nullptr);
    ~AgentSession() override;

    [[nodiscard]] bool isEnabled() const override { return m_enabled; }
    /// Every false stops a task (and clears what a stopped task leaves); every call tells
    /// `configurationChanged`.
    void setEnabled(bool enabled) override;

    [[nodiscard]] QString modelID() const { return m_modelID; }
    /// Stored under "agentGeminiModel" on every call.
    void setModelID(const QString &modelID);
    [[nodiscard]] QString driverPath() const { return m_driverPath; }
    /// Stored under "agentCuaPath" on every call.
    void setDriverPath(const QString &driverPath);
    [[nodiscard]] QString draft() const { return m_draft; }
    void setDraft(const QString &draft);
    [[nodiscard]] QString shortcutStatus() const { return m_shortcutStatus; }
    void setShortcutStatus(const QString &status);

    [[nodiscard]] AgentRunState state() const { return m_state; }
    [[nodiscard]] const QList<AgentTranscriptEntry> &transcript() const { return m_transcript; }
    [[nodiscard]] const std::optional<AgentApproval> &approval() const { return m_approval; }
    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] QString setupStatus() const { return m_setupStatus; }
    [[nodiscard]] bool isCheckingSetup() const { return m_checkingSetup; }
    [[nodiscard]] bool isComposerVisible() const { return m_composerVisible; }
    [[nodiscard]] bool needsContinuation() const { return m_needsContinuation; }

    /// A task exists.
    [[nodiscard]] bool isActive() const { return m_work.has_value(); }
    /// The notch shows the agent's compact pill.
    [[nodiscard]] bool hasCompactStatus() const;
    /// The composer's height in points: 360 with a transcript or an approval, else 200.
    [[nodiscard]] int composerHeight() const;

    /// Shows the composer (only while enabled); a task without a pending approval pauses at
    /// its next wait. A failed task's flag in the notch goes (its sentence stays in the
    /// composer), and the status follows whether a Gemini key is saved.
    void open();
    /// Hides the composer; a task goes on at its next wait.
    void dismiss();
    /// Starts a task from the draft, when enabled, idle, not checking and the text is usable.
    void submit();
    /// Stops the task in flight and clears what it leaves; with a task, ends it as cancelled
    /// with `reason` as its last line.
    void cancel(const QString &reason = defaultStopReason());
    /// Clears the conversation and the transcript while no task exists.
    void newTask();
    /// Without a task: says where to add the Gemini key while none is saved, and "Ready" again
    /// once one is. Reads the keyring.
    void refreshKeyStatus();
    /// Adds a transcript line, keeping the last 200.
    void append(const QString &role, const QString &text);

    /// The user's answer to the pending approval `id`: allowing hides the composer and lets the
    /// action run; refusing stops the task before the action is sent.
    void resolveApproval(QUuid id, bool allow);
    /// The user's permission to go on after a task limit, with fresh limits.
    void continueRun();

    /// Tests the driver, its permissions and the model with the stored key; the outcome is
    /// `setupStatus`. Ignored while a check or a task runs.
    void checkSetup(bool promptForPermissions = false);

    [[nodiscard]] static QString defaultStopReason();
    /// The sentence the user sees for `error`: a failure's own words, the stop sentence for a
    /// cancellation, the connection sentence for anything else.
    [[nodiscard]] static QString safeError(const AgentError &error);
    /// A refused call's result for the model: {"isError": true, "content": [{text}]}.
    [[nodiscard]] static QJsonValue toolError(const QString &message);
    /// "pid:window_id" of a call's arguments, each 0 when not a whole non-negative number.
    [[nodiscard]] static QString targetKey(const QJsonValue &arguments);
    /// None when the driver's permission report grants both permissions.
    [[nodiscard]] static std::optional<AgentError> requirePermissions(const QJsonValue &result);
    /// "get_window_state" → "Get Window State".
    [[nodiscard]] static QString displayName(const QString &tool);
    /// `contents` without the inline images of user turns before the last entry.
    [[nodiscard]] static QJsonArray trimImages(QJsonArray contents);
    [[nodiscard]] static QString systemInstruction();
    [[nodiscard]] static QString classifierInstruction();

Q_SIGNALS:
    void changed();
    /// Asks the shell to present the composer.
    void opened();
    /// Asks the shell to take the composer away.
    void closed();
    /// `enabled` was assigned or a setup check ended.
    void configurationChanged();
    /// The composer's content changed: a transcript line, the end of a run, a new task.
    void presentationChanged();

private:
    using Result = Expected<QJsonValue, AgentError>;

    template<typename T>
    void assign(T &field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        Q_EMIT changed();
    }
    void setState(AgentRunState state) { assign(m_state, state); }
    void setStatus(const QString &status) { assign(m_status, status); }
    void setComposerVisible(bool visible) { assign(m_composerVisible, visible); }
    void setNeedsContinuation(bool needs) { assign(m_needsContinuation, needs); }
    void setApproval(std::optional<AgentApproval> approval);

    /// The run may go on: not cancelled, still the current run, still enabled.
    [[nodiscard]] bool isCurrent(QUuid token, const CancellationToken &cancel) const;
    /// Ends the waits of the task, which then look at their conditions again.
    void wakeWaits() { m_changes.notify(); }

    QCoro::Task<void> start(QString task);
    QCoro::Task<void> followKey();
    /// Where the Gemini key is added.
    [[nodiscard]] static QString missingKeyStatus();
    QCoro::Task<void> run(QUuid token, GeminiAgentClient client, QString prompt, CancellationToken cancel);
    QCoro::Task<std::optional<AgentError>> steps(QUuid token, GeminiAgentClient client, QString prompt,
                                                 CancellationToken cancel);
    QCoro::Task<std::optional<AgentError>> waitUntilRunnable(QUuid token, CancellationToken cancel);
    QCoro::Task<Result> execute(AgentCall call, QList<AgentTool> tools, GeminiAgentClient client, QUuid token,
                                QString prompt, CancellationToken cancel);
    QCoro::Task<Result> act(AgentCall call, AgentTool tool, GeminiAgentClient client, QUuid token, QString prompt,
                            CancellationToken cancel);
    QCoro::Task<Result> classify(QJsonObject request, GeminiAgentClient client, CancellationToken cancel);
    QCoro::Task<std::optional<AgentError>> awaitApproval(AgentApproval approval, QUuid token, CancellationToken cancel);
    QCoro::Task<Result> observe(QJsonValue arguments, CancellationToken cancel);
    QCoro::Task<void> runSetupCheck(bool promptForPermissions);
    QCoro::Task<QString> setupOutcome(bool promptForPermissions);

    SettingsStore &m_defaults;
    SecretBackend &m_backend;
    SecretCache &m_cache;
    AgentEndpoints m_endpoints;
    SleepClock &m_clock;
    std::unique_ptr<CuaMCPClient> m_driver;

    bool m_enabled = false;
    QString m_modelID;
    QString m_driverPath;
    QString m_draft;
    AgentRunState m_state = AgentRunState::idle;
    QList<AgentTranscriptEntry> m_transcript;
    std::optional<AgentApproval> m_approval;
    QString m_status;
    QString m_setupStatus;
    bool m_checkingSetup = false;
    bool m_composerVisible = false;
    bool m_needsContinuation = false;
    QString m_shortcutStatus;

    bool m_starting = false;                ///< submit() waits for the key
    std::optional<CancellationToken> m_work; ///< the task in flight
    QUuid m_runID = QUuid::createUuid();
    QJsonArray m_contents;
    QMap<QString, QJsonValue> m_observations;
    std::optional<std::pair<QUuid, bool>> m_approvalAnswer;
    qint64 m_actions = 0;
    double m_activeSeconds = 0;
    std::optional<SleepClock::Duration> m_stepStarted;
    ChangeEvent m_changes; ///< what the task's waits wait for; its end ends them
    LivenessGuard m_liveness; ///< last: the first member gone
};
