#pragma once

#include "ForwardedLaunch.h"

#include "CorvanePlatform/Core/BuildSlowdown.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

/// Keeps Corvane to one running instance per user. The first launch takes a lock file beside
/// the socket and holds it while it runs, then listens on a socket that only its user may open,
/// in the user's runtime folder; a later launch finds the lock taken, waits for the first one
/// to answer (it may still be starting) and hands it its links and startup id.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Role {
        primary,    ///< this process is the running instance and listens
        forwarded,  ///< another instance took the launch; this process ends with status 0
        unanswered, ///< another instance runs but did not take the launch in time
        failed,     ///< the runtime folder allows neither lock nor socket
    };

    /// How long a later launch waits for the running instance to take it, which may be busy
    /// starting, in milliseconds (a sanitizer build starts several times slower).
    static constexpr int answerTimeoutMs = 30'000 * buildSlowdown;

    /// `socketPath` empty: defaultSocketPath(). The lock file is the socket's path with
    /// ".lock" in place of ".socket".
    explicit SingleInstance(QString socketPath = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    /// `$XDG_RUNTIME_DIR/com.corvane.native.socket`, or the platform's runtime folder.
    [[nodiscard]] static QString defaultSocketPath();

    /// Hands `launch` to a running instance, or becomes the running instance. A later launch
    /// blocks until the running one answers, at most answerTimeoutMs: it runs before the
    /// application's windows exist.
    [[nodiscard]] Role claim(const ForwardedLaunch &launch);
    [[nodiscard]] QString socketPath() const { return m_socketPath; }
    [[nodiscard]] QString lockPath() const;
    [[nodiscard]] QString errorString() const { return m_error; }

Q_SIGNALS:
    /// A later launch, with the links it was given (none: it asks for the Dashboard).
    void launched(const ForwardedLaunch &launch);

private:
    enum class Lock { taken, held, unusable };
    enum class Forward { delivered, nobody, failed };
    [[nodiscard]] Lock takeLock();
    /// `timeoutMs` bounds the wait for the connection and for the answer.
    [[nodiscard]] Forward forward(const ForwardedLaunch &launch, int timeoutMs);
    [[nodiscard]] bool listen();
    void accept();
    /// Adds what `socket` has sent to `buffer`, the message so far, and answers it once whole.
    void readFrom(QLocalSocket *socket, QByteArray &buffer);

    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    QString m_error;
};
