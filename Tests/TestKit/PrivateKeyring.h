#pragma once

#include <QtCore/QProcess>
#include <QtCore/QString>

/// gnome-keyring's Secret Service in the test's private session bus, with a fresh keyring in
/// isolated user folders unlocked by a test password. Call start() once per test program; the
/// daemon ends with this object.
class PrivateKeyring
{
public:
    PrivateKeyring() = default;
    ~PrivateKeyring();
    PrivateKeyring(const PrivateKeyring &) = delete;
    PrivateKeyring &operator=(const PrivateKeyring &) = delete;

    /// Isolates the user folders, starts the daemon and waits until "org.freedesktop.secrets"
    /// is on the bus. Empty on success, else why not.
    [[nodiscard]] QString start();

private:
    QProcess m_daemon;
};
