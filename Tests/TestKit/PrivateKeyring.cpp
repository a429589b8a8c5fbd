#include "PrivateKeyring.h"

#include "TestEnvironment.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

PrivateKeyring::~PrivateKeyring()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(3000))
        m_daemon.kill();
    m_daemon.waitForFinished(3000);
}

QString PrivateKeyring::start()
{
    const QString home = TestEnvironment::isolateUserFolders();
    // The desktop decides which wallet QtKeychain picks; the Secret Service is wanted here.
    for (const char *variable : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION"})
        qunsetenv(variable);
    const QString runtime = home + u"/run"_s;
    if (!QDir().mkpath(runtime) || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return u"no private runtime folder"_s;
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());

    const QString daemon = QStandardPaths::findExecutable(u"gnome-keyring-daemon"_s);
    if (daemon.isEmpty())
        return u"gnome-keyring-daemon is missing; scripts/install-deps.sh installs it"_s;
    if (!QDBusConnection::sessionBus().isConnected())
        return u"run inside dbus-run-session"_s;
    m_daemon.setProgram(daemon);
    m_daemon.setArguments({u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
    m_daemon.start();
    if (!m_daemon.waitForStarted(5000))
        return u"gnome-keyring-daemon did not start"_s;
    // --unlock reads the keyring password from standard input up to its end.
    m_daemon.write("corvane-test-password");
    m_daemon.closeWriteChannel();
    const QDeadlineTimer deadline(10000);
    while (!QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.secrets"_s)) {
        if (deadline.hasExpired())
            return QString::fromLocal8Bit(m_daemon.readAllStandardError());
        QTest::qWait(20);
    }
    return QString();
}
