#include "CorvaneServices/Secrets/IntegrationSecretKeychain.h"
#include "CorvaneServices/Secrets/KeychainSecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"

#include "TestEnvironment.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

/// The secret store against a real Secret Service: gnome-keyring in this test's private
/// session bus, with a fresh keyring unlocked by a test password.
class tst_SecretServiceKeyring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString home = TestEnvironment::isolateUserFolders();
        // The desktop decides which wallet QtKeychain picks; the Secret Service is wanted here.
        for (const char *variable : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION"})
            qunsetenv(variable);
        const QString runtime = home + u"/run"_s;
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());

        const QString daemon = QStandardPaths::findExecutable(u"gnome-keyring-daemon"_s);
        if (daemon.isEmpty())
            QFAIL("gnome-keyring-daemon is missing; scripts/install-deps.sh installs it");
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run inside dbus-run-session");

        m_daemon.setProgram(daemon);
        m_daemon.setArguments({u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
        m_daemon.start();
        QVERIFY(m_daemon.waitForStarted(5000));
        // --unlock reads the keyring password from standard input up to its end.
        m_daemon.write("corvane-test-password");
        m_daemon.closeWriteChannel();
        QTRY_VERIFY2_WITH_TIMEOUT(
            QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.secrets"_s),
            m_daemon.readAllStandardError().constData(), 10000);
    }

    void cleanupTestCase()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000))
            m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }

    void writesReadsReplacesAndDeletesOneItem()
    {
        KeychainSecretBackend backend;
        SecretCache cache;
        const QString service = u"com.corvane.native.test"_s;
        const IntegrationSecretKeychain keychain(service, backend, cache);
        const QUuid identifier = QUuid::createUuid();
        const QString secret = u"s3cret p\u00E4ss\nsecond line "_s;

        QVERIFY(QCoro::waitFor(keychain.write(identifier, secret)));
        const SecretLookup stored = QCoro::waitFor(backend.read(keychain.item(identifier)));
        QCOMPARE(stored.status, SecretStatus::success);
        QCOMPARE(stored.data, secret.toUtf8());

        // A fresh cache has to ask the keyring.
        SecretCache freshCache;
        QCOMPARE(QCoro::waitFor(IntegrationSecretKeychain(service, backend, freshCache).read(identifier)),
                 std::optional(secret));
        QCOMPARE(freshCache.cached(keychain.cacheKey(identifier)), (CachedSecret{CachedSecret::State::value, secret}));

        QVERIFY(QCoro::waitFor(keychain.write(identifier, u"replacement"_s)));
        SecretCache thirdCache;
        QCOMPARE(QCoro::waitFor(IntegrationSecretKeychain(service, backend, thirdCache).read(identifier)),
                 std::optional(u"replacement"_s));

        QVERIFY(QCoro::waitFor(keychain.remove(identifier)));
        QCOMPARE(QCoro::waitFor(backend.read(keychain.item(identifier))).status, SecretStatus::notFound);
        QCOMPARE(cache.cached(keychain.cacheKey(identifier)).state, CachedSecret::State::absent);
        // Deleting what is gone still counts as deleted.
        QVERIFY(QCoro::waitFor(keychain.remove(identifier)));
    }

    void valuesThatWouldBeCutShortAreRefused_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("zero byte inside") << QByteArray("before\0after", 12);
        QTest::newRow("not UTF-8") << QByteArray("\xFF\xFE");
    }

    void valuesThatWouldBeCutShortAreRefused()
    {
        QFETCH(QByteArray, data);
        KeychainSecretBackend backend;
        const SecretItem item{u"com.corvane.native.test"_s, u"refused"_s};
        QCOMPARE(QCoro::waitFor(backend.write(item, data)), SecretStatus::failed);
        QCOMPARE(QCoro::waitFor(backend.read(item)).status, SecretStatus::notFound);
    }

private:
    QProcess m_daemon;
};

QTEST_GUILESS_MAIN(tst_SecretServiceKeyring)
#include "tst_SecretServiceKeyring.moc"
