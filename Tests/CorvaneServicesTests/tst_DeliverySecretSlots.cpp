#include "CorvaneServices/Secrets/SecretSlots.h"

#include "CorvaneServices/Secrets/InMemorySecretBackend.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliverySecretSlotsTest {

namespace {

const SecretItem gitHubTokenItem{u"com.corvane.native.delivery"_s, u"github"_s};

} // namespace

/// The delivery and ClickUp credentials in the secret store: one item per account name, read
/// through the cache, and writes that never lose the stored credential when the store refuses.
class tst_DeliverySecretSlots : public QObject
{
    Q_OBJECT

private slots:
    void missingItemIsRememberedAbsent();
    void writeThenReadFromTheCache();
    void emptyTextIsAnEmptyItem();
    void secondWriteReplacesTheFirst();
    void removedItemReadsAbsent();
    void refusedWriteKeepsTheStoredCredential_data();
    void refusedWriteKeepsTheStoredCredential();
    void refusedRemovalKeepsTheCredential();
};

void tst_DeliverySecretSlots::missingItemIsRememberedAbsent()
{
    InMemorySecretBackend backend;
    SecretCache cache;
    QCOMPARE(QCoro::waitFor(SecretSlots::gitHub.read(backend, cache)), std::nullopt);
    QCOMPARE(QCoro::waitFor(SecretSlots::gitHub.read(backend, cache)), std::nullopt);
    QCOMPARE(backend.readCount(), 1);
}

void tst_DeliverySecretSlots::writeThenReadFromTheCache()
{
    InMemorySecretBackend backend;
    SecretCache cache;
    QVERIFY(QCoro::waitFor(SecretSlots::gitHub.write(u"ghp_t\u00f6ken"_s, backend, cache)));
    QCOMPARE(backend.item(gitHubTokenItem), std::optional<QByteArray>("ghp_t\xc3\xb6ken"_ba));
    QCOMPARE(QCoro::waitFor(SecretSlots::gitHub.read(backend, cache)), u"ghp_t\u00f6ken"_s);
    QCOMPARE(backend.readCount(), 0);
}

void tst_DeliverySecretSlots::emptyTextIsAnEmptyItem()
{
    InMemorySecretBackend backend;
    SecretCache cache;
    QVERIFY(QCoro::waitFor(SecretSlots::clickUp.write(QString(), backend, cache)));
    QCOMPARE(backend.item({u"com.corvane.native.delivery"_s, u"clickup"_s}), std::optional<QByteArray>(QByteArray()));
    const std::optional<QString> read =
        QCoro::waitFor(SecretSlots::clickUp.read(backend, cache));
    QVERIFY(read && read->isEmpty());

    // Read back from the store in a later run, too.
    SecretCache later;
    const std::optional<QString> reread =
        QCoro::waitFor(SecretSlots::clickUp.read(backend, later));
    QVERIFY(reread && reread->isEmpty());
}

void tst_DeliverySecretSlots::secondWriteReplacesTheFirst()
{
    InMemorySecretBackend backend;
    SecretCache cache;
    QVERIFY(QCoro::waitFor(SecretSlots::jiraToken.write(u"first"_s, backend, cache)));
    QVERIFY(QCoro::waitFor(SecretSlots::jiraToken.write(u"second"_s, backend, cache)));
    QCOMPARE(backend.itemCount(), 1);
    QCOMPARE(backend.item({u"com.corvane.native.delivery"_s, u"jiraToken"_s}), std::optional<QByteArray>("second"));
}

void tst_DeliverySecretSlots::removedItemReadsAbsent()
{
    InMemorySecretBackend backend;
    SecretCache cache;
    backend.setItem(gitHubTokenItem, "ghp_old");
    QCOMPARE(QCoro::waitFor(SecretSlots::gitHub.read(backend, cache)), u"ghp_old"_s);
    QVERIFY(QCoro::waitFor(SecretSlots::gitHub.remove(backend, cache)));
    QCOMPARE(backend.itemCount(), 0);
    QCOMPARE(QCoro::waitFor(SecretSlots::gitHub.read(backend, cache)), std::nullopt);
    QCOMPARE(backend.readCount(), 1);
    // A missing item counts as removed.
    QVERIFY(QCoro::waitFor(SecretSlots::gitHub.remove(backend, cache)));
}

void tst_DeliverySecretSlots::refusedWriteKeepsTheStoredCredential_data()
{
    QTest::addColumn<SecretStatus>("refusal");
    QTest::newRow("locked keyring") << SecretStatus::locked;
    QTest::newRow("no secret service") << SecretStatus::unavailable;
    QTest::newRow("failed") << SecretStatus::failed;
}

void tst_DeliverySecretSlots::refusedWriteKeepsTheStoredCredential()
{
    QFETCH(SecretStatus, refusal);
    InMemorySecretBackend backend;
    SecretCache cache;
    backend.setItem(gitHubTokenItem, "ghp_old");
    QCOMPARE(QCoro::waitFor(SecretSlots::gitHub.read(backend, cache)), u"ghp_old"_s);

    backend.setWriteFailure(refusal);
    QVERIFY(!QCoro::waitFor(SecretSlots::gitHub.write(u"ghp_new"_s, backend, cache)));
    QCOMPARE(backend.item(gitHubTokenItem), std::optional<QByteArray>("ghp_old"));
    QCOMPARE(QCoro::waitFor(SecretSlots::gitHub.read(backend, cache)), u"ghp_old"_s);
}

void tst_DeliverySecretSlots::refusedRemovalKeepsTheCredential()
{
    InMemorySecretBackend backend;
    SecretCache cache;
    QVERIFY(QCoro::waitFor(SecretSlots::gitLab.write(u"glpat"_s, backend, cache)));
    backend.setWriteFailure(SecretStatus::locked);
    QVERIFY(!QCoro::waitFor(SecretSlots::gitLab.remove(backend, cache)));
    QCOMPARE(QCoro::waitFor(SecretSlots::gitLab.read(backend, cache)), u"glpat"_s);
    QCOMPARE(backend.itemCount(), 1);
}

} // namespace DeliverySecretSlotsTest

QTEST_GUILESS_MAIN(DeliverySecretSlotsTest::tst_DeliverySecretSlots)
#include "tst_DeliverySecretSlots.moc"
