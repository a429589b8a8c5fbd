#pragma once

#include "ForwardedLaunch.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

/// Keeps Corvane to one running instance per user. The first launch listens on a socket
/// that only its user may open, in the user's runtime folder; a later launch hands it its
/// links and startup id and ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Role {
        primary,   ///< this process is the running instance and listens
        forwarded, ///< another instance took the launch; this process ends with status 0
        failed,    ///< neither listening nor forwarding worked
    };

    /// `socketPath` empty: socketPathFor() of the environment.
    explicit SingleInstance(QString socketPath = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    /// `$XDG_RUNTIME_DIR/com.corvane.native.socket`, or the platform's runtime folder.
    [[nodiscard]] static QString defaultSocketPath();

    /// Hands `launch` to a running instance, or becomes the running instance. Blocks for a
    /// short while at most: it runs before the application's windows exist.
    [[nodiscard]] Role claim(const ForwardedLaunch &launch);
    [[nodiscard]] QString socketPath() const { return m_socketPath; }
    [[nodiscard]] QString errorString() const { return m_error; }

Q_SIGNALS:
    /// A later launch, with the links it was given (none: it asks for the Dashboard).
    void launched(const ForwardedLaunch &launch);

private:
    enum class Forward { delivered, nobody, failed };
    [[nodiscard]] Forward forward(const ForwardedLaunch &launch);
    [[nodiscard]] bool listen();
    void accept();
    void readFrom(QLocalSocket *socket);

    QString m_socketPath;
    std::unique_ptr<QLocalServer> m_server;
    QString m_error;
};
