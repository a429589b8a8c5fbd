#pragma once

#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

/// A sound server of the test's own: pulseaudio with a null output ("speaker", described
/// "Speaker") and, when asked, a null input ("microphone") and further modules, reached
/// through a socket in a temporary runtime folder. A child of the test; it also exits by
/// itself once idle should the test die first.
class PrivateSoundServer
{
public:
    explicit PrivateSoundServer(const QString &runtimeFolder);
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    /// The pulseaudio program; empty when it is not installed.
    [[nodiscard]] static QString program();
    /// The server every client of this process is to use, started: PULSE_SERVER points at it
    /// before anything connects to a sound server. Null where pulseaudio is not installed or
    /// does not start.
    [[nodiscard]] static std::unique_ptr<PrivateSoundServer> startForProcess(const QString &runtimeFolder,
                                                                             bool withMicrophone);
    /// Why a test that also drives the server with pactl cannot run here; empty when it can.
    [[nodiscard]] static QString missingToolsWithPactl();

    /// The address libpulse reads from PULSE_SERVER.
    [[nodiscard]] QByteArray address() const;

    /// Starts the server with `modules` (each a module name and its arguments) loaded after
    /// the speaker; it is ready when this returns true, having said so in its log.
    bool start(bool withMicrophone, const QStringList &modules = {});
    void stop();

    /// Why start() failed.
    [[nodiscard]] QString error() const { return m_error; }

    /// What pactl, another client, prints.
    [[nodiscard]] QString pactl(const QStringList &arguments) const;
    /// pactl with `arguments`, started and left running: "subscribe" reports the server's
    /// events as they happen, where a look at a list can miss what came and went between two.
    [[nodiscard]] std::unique_ptr<QProcess> startPactl(const QStringList &arguments) const;

private:
    [[nodiscard]] QString socket() const;
    [[nodiscard]] QProcessEnvironment environment() const;

    QString m_runtimeFolder;
    QString m_error;
    QProcess m_process;
};
