#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QProcess>
#include <QtCore/QString>

/// Openbox on a test's X server, started and ready to manage windows. Openbox names itself on
/// the root window before it has finished starting, and a window mapped in that moment is
/// never managed, so start() returns only once a probe window of its own has been framed.
/// The window manager ends with this object.
class PrivateWindowManager
{
public:
    PrivateWindowManager() = default;
    ~PrivateWindowManager();
    PrivateWindowManager(const PrivateWindowManager &) = delete;
    PrivateWindowManager &operator=(const PrivateWindowManager &) = delete;

    /// Whether openbox is installed.
    [[nodiscard]] static bool isInstalled();

    /// Starts openbox on `display` (":3"; empty: the test's own DISPLAY) and waits until it
    /// manages windows. On failure, error() says why.
    [[nodiscard]] bool start(const QByteArray &display = {});
    [[nodiscard]] QString error() const { return m_error; }

    void stop();

private:
    QProcess m_process;
    QString m_error;
};
