#include "CorvaneServices/Secrets/KeychainSecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"
#include "CorvaneServices/Secrets/SecretSlot.h"

#include "PrivateKeyring.h"

#include <QCoro/QCoroTask>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SecretServiceKeyringTest {

/// The secret store against a real Secret Service: gnome-keyring in this test's private
/// session bus, with a fresh keyring unlocked by a test password.
class tst_SecretServiceKeyring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString failure = m_keyring.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void writesReadsReplacesAndDeletesOneItem()
    {
        KeychainSecretBackend backend;
        SecretCache cache;
        const QString service = u"com.corvane.native.test"_s;
        const SecretSlot keychain{service, {}, {}};
        const QUuid identifier = QUuid::createUuid();
        const QString secret = u"s3cret p\u00E4ss\nsecond line "_s;

        QVERIFY(QCoro::waitFor(keychain.write(identifier, secret, backend, cache)));
        const SecretLookup stored = QCoro::waitFor(backend.read(keychain.item(identifier)));
        QCOMPARE(stored.status, SecretStatus::success);
        QCOMPARE(stored.data, secret.toUtf8());

        // A fresh cache has to ask the keyring.
        SecretCache freshCache;
        QCOMPARE(QCoro::waitFor(keychain.read(identifier, backend, freshCache)),
                 std::optional(secret));
        QCOMPARE(freshCache.cached(keychain.cacheKey(identifier)), (CachedSecret{CachedSecret::State::value, secret}));

        QVERIFY(QCoro::waitFor(keychain.write(identifier, u"replacement"_s, backend, cache)));
        SecretCache thirdCache;
        QCOMPARE(QCoro::waitFor(keychain.read(identifier, backend, thirdCache)),
                 std::optional(u"replacement"_s));

        QVERIFY(QCoro::waitFor(keychain.remove(identifier, backend, cache)));
        QCOMPARE(QCoro::waitFor(backend.read(keychain.item(identifier))).status, SecretStatus::notFound);
        QCOMPARE(cache.cached(keychain.cacheKey(identifier)).state, CachedSecret::State::absent);
        // Deleting what is gone still counts as deleted.
        QVERIFY(QCoro::waitFor(keychain.remove(identifier, backend, cache)));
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

    // Last: it leaves the keyring locked.
    void deleteFromALockedKeyringFails()
    {
        KeychainSecretBackend backend;
        SecretCache cache;
        const SecretSlot keychain{u"com.corvane.native.test", {}, {}};
        const QUuid identifier = QUuid::createUuid();
        QVERIFY(QCoro::waitFor(keychain.write(identifier, u"kept"_s, backend, cache)));

        // Locking asks nobody; only unlocking would.
        QDBusMessage lock = QDBusMessage::createMethodCall(u"org.freedesktop.secrets"_s, u"/org/freedesktop/secrets"_s,
                                                           u"org.freedesktop.Secret.Service"_s, u"Lock"_s);
        lock << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(u"/org/freedesktop/secrets/aliases/default"_s)});
        const QDBusMessage locked = QDBusConnection::sessionBus().call(lock);
        QVERIFY2(locked.type() == QDBusMessage::ReplyMessage, qPrintable(locked.errorMessage()));

        const SecretStatus removed = QCoro::waitFor(backend.remove(keychain.item(identifier)));
        QVERIFY2(removed != SecretStatus::success && removed != SecretStatus::notFound,
                 qPrintable(QString::number(int(removed))));
        QVERIFY(!QCoro::waitFor(keychain.remove(identifier, backend, cache)));
    }

private:
    PrivateKeyring m_keyring;
};

} // namespace SecretServiceKeyringTest

QTEST_GUILESS_MAIN(SecretServiceKeyringTest::tst_SecretServiceKeyring)
#include "tst_SecretServiceKeyring.moc"
