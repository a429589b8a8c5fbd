#pragma once

#include "AgentHookEvent.h"
#include "AgentHookServer.h"

#include "CorvaneModels/AgentHooks/AgentHookSession.h"
#include "CorvanePlatform/Concurrency/BackgroundJobs.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtCore/QVariant>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class SleepClock;

/// Tells the user what their coding assistants are doing: runs the local hook server while
/// enabled, turns its posts into a short-lived list of sessions, chooses the one the notch
/// shows, and keeps the bearer token (in the keyring) and the two snippets to paste into the
/// assistants' settings. The model owns one for the whole run and keeps it enabled exactly
/// while the agent-status module is. Lives on the GUI thread; nothing in it blocks.
///
/// The snippets never carry the token: curl reads the header that holds it from a file only
/// the user can read, which the centre writes whenever the token changes, and reach the server
/// through its socket beside that file. Without a Secret Service the token lasts one run.
class AgentHookCenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(QList<AgentHookSession> sessions READ sessions NOTIFY sessionsChanged FINAL)
    /// The session the pill shows; an empty one while `hasCurrent` is false.
    Q_PROPERTY(AgentHookSession current READ qmlCurrent NOTIFY sessionsChanged FINAL)
    Q_PROPERTY(bool hasCurrent READ qmlHasCurrent NOTIFY sessionsChanged FINAL)
    Q_PROPERTY(bool hasCompactStatus READ hasCompactStatus NOTIFY hasCompactStatusChanged FINAL)
    /// Why the server cannot listen; empty while it listens.
    Q_PROPERTY(QString serverError READ qmlServerError NOTIFY serverErrorChanged FINAL)
    Q_PROPERTY(QString token READ token NOTIFY tokenChanged FINAL)
    Q_PROPERTY(QString endpoint READ endpoint CONSTANT FINAL)
    Q_PROPERTY(QString claudeHooksJSON READ claudeHooksJSON NOTIFY tokenChanged FINAL)
    Q_PROPERTY(QString codexNotifyTOML READ codexNotifyTOML NOTIFY tokenChanged FINAL)
    /// Why the hooks must be installed again; empty when nothing tells.
    Q_PROPERTY(QString retiredSnippetNotice READ qmlRetiredSnippetNotice NOTIFY retiredSnippetNoticeChanged FINAL)

public:
    using Now = std::function<QDateTime()>;

    /// Starts nothing. The token lives in `backend` through `cache`, and its header in the file
    /// `headerFile` for the snippets' curl; the server listens on the socket "hooks.socket" in
    /// the same folder; prune passes sleep on `clock` and age sessions by `now`. The assistants'
    /// settings in `assistantSettings` are looked at for snippets of the retired loopback port.
    /// All must outlive the centre.
    AgentHookCenter(SecretBackend &backend, SecretCache &cache, SleepClock &clock, Now now, QString headerFile,
                    QStringList assistantSettings = defaultAssistantSettings(), QObject *parent = nullptr);
    ~AgentHookCenter() override;

    [[nodiscard]] virtual bool isEnabled() const;
    /// A change to true starts the server, a change to false stops it and empties the list;
    /// the current value again does nothing more.
    virtual void setEnabled(bool enabled);

    /// Known sessions, in order of first appearance.
    [[nodiscard]] QList<AgentHookSession> sessions() const;
    /// The session to show: waiting before running before done, then the latest update, then
    /// the earlier in the list; none when there is none.
    [[nodiscard]] std::optional<AgentHookSession> current() const;
    [[nodiscard]] bool hasCompactStatus() const;
    /// Why the server is not listening; none while it listens or before the first start.
    [[nodiscard]] std::optional<QString> serverError() const;
    /// 48 lowercase hexadecimal digits once enabled, empty before.
    [[nodiscard]] QString token() const;
    /// "http://localhost/hook", the address of the posts sent through the socket, whatever the
    /// server's state.
    [[nodiscard]] static QString endpoint();
    /// The server's socket: "hooks.socket" beside the header file.
    [[nodiscard]] QString socketFile() const;
    /// Claude Code's and Codex's settings files under the user's home folder.
    [[nodiscard]] static QStringList defaultAssistantSettings();
    /// What to tell the user while an assistant's settings still post to the retired loopback
    /// port: to install the hooks again. Told once; none when nothing is left to tell.
    [[nodiscard]] std::optional<QString> retiredSnippetNotice() const;
    /// Where the application keeps the token's header: its own folder under the user's
    /// configuration folder.
    [[nodiscard]] static QString defaultHeaderFile();
    /// The file holding "Authorization: Bearer " and the token, mode 0600, that the snippets'
    /// curl reads; written whenever the token changes.
    [[nodiscard]] QString headerFile() const;
    /// Why the header file could not be written; none once it was (or before any token).
    [[nodiscard]] std::optional<QString> headerFileError() const;
    /// Claude Code's hooks setting, posting each hook's input with the current token.
    [[nodiscard]] QString claudeHooksJSON() const;
    /// Codex's notify setting, posting each finished turn with the current token.
    [[nodiscard]] QString codexNotifyTOML() const;

    /// Empties the list, every session at once.
    Q_INVOKABLE void dismiss();
    /// Makes and stores a fresh token and, while enabled, restarts the server with it: commands
    /// pasted earlier stop working.
    Q_INVOKABLE void regenerateToken();
    /// The user has read the retired-port notice: it goes, and is not told again.
    Q_INVOKABLE void dismissRetiredSnippetNotice();
    /// Applies one update to the list; posts arrive here while enabled.
    void apply(const AgentHookEvent::Update &update);

    /// The socket the server listens on, empty when none does.
    [[nodiscard]] QString listeningSocket() const;

    [[nodiscard]] AgentHookSession qmlCurrent() const;
    [[nodiscard]] bool qmlHasCurrent() const;
    [[nodiscard]] QString qmlRetiredSnippetNotice() const;
    [[nodiscard]] QString qmlServerError() const;

Q_SIGNALS:
    void enabledChanged();
    void sessionsChanged();
    void hasCompactStatusChanged();
    void serverErrorChanged();
    void tokenChanged();
    void headerFileErrorChanged();
    void retiredSnippetNoticeChanged();

private:
    void start();
    void stop();
    QCoro::Task<> startWithStoredToken(quint64 generation);
    void createServer();
    void storeFreshToken();
    void setToken(const QString &token);
    void writeHeaderFile();
    void setServerError(const std::optional<QString> &error);
    /// Stores `sessions`, notifying when `always` or when they changed.
    void setSessions(QList<AgentHookSession> sessions, bool always);
    void schedulePrune();
    QCoro::Task<> pruneLoop(CancellationToken cancel);
    void pruneOnce();
    QCoro::Task<> lookForRetiredSnippets();
    /// The file whose presence says the retired-port notice was told.
    [[nodiscard]] QString retiredNoticeMarker() const;

    SecretBackend &m_secrets;
    SecretCache &m_cache;
    SleepClock &m_clock;
    Now m_now;
    QStringList m_assistantSettings;
    bool m_enabled = false;
    QList<AgentHookSession> m_sessions;
    std::optional<QString> m_serverError;
    QString m_token;
    QString m_headerFile;
    std::optional<QString> m_headerFileError;
    std::optional<QString> m_retiredSnippetNotice;
    std::unique_ptr<AgentHookServer> m_server;
    /// The running prune loop's cancellation, none while none runs.
    std::optional<CancellationToken> m_pruning;
    /// Counts starts and stops, so a token read overtaken by either creates no server.
    quint64 m_generation = 0;
    BackgroundJobs m_files; ///< reads the assistants' settings off the GUI thread
    LivenessGuard m_liveness; ///< last: the first member gone
};
