/*
 * Runs the store's read, write and remove coroutines to completion with QCoro::waitFor, against an
 * in-memory backend and a SecretCache. Each test builds its own backend and cache, so nothing
 * carries over from one test to the next. The tests look at both sides: the raw bytes held by the
 * backend, and what a later read returns through the cache. The backend's read count shows which
 * of the two answered.
 */
#include "CorvaneServices/Secrets/DeliveryTokenStore.h"

#include "CorvaneServices/Secrets/InMemorySecretBackend.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryTokenStoreTest {

namespace {

// Spelled out literally, so a change to the key under which the GitHub credential is stored fails
// these tests instead of passing unnoticed.
const SecretItem gitHubTokenItem{u"com.corvane.native.delivery"_s, u"github"_s};

} // namespace

/// The delivery and ClickUp credentials in the secret store: one item per account name, read
/// through the cache, and writes that never lose the stored credential when the store refuses.
class tst_DeliveryTokenStore : public QObject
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

void tst_DeliveryTokenStore::missingItemIsRememberedAbsent()
{
    InMemorySecretBackend backend;
    SecretCache cache;
    QCOMPARE(QCoro::waitFor(DeliveryTokenStore::read(DeliveryTokenStore::gitHub, backend, cache)), std::nullopt);
    QCOMPARE(QCoro::waitFor(DeliveryTokenStore::read(DeliveryTokenStore::gitHub, backend, cache)), std::nullopt);
    // Two reads but one trip to the backend: the absence itself is cached. A cache that kept only
    // found values would give 2 here.
    QCOMPARE(backend.readCount(), 1);
}

void tst_DeliveryTokenStore::writeThenReadFromTheCache()
{
    InMemorySecretBackend backend;
    SecretCache cache;
    QVERIFY(QCoro::waitFor(DeliveryTokenStore::write(DeliveryTokenStore::gitHub, u"ghp_t\u00f6ken"_s, backend, cache)));
    // The stored bytes are UTF-8: U+00F6 becomes the two bytes c3 b6.
    QCOMPARE(backend.item(gitHubTokenItem), std::optional<QByteArray>("ghp_t\xc3\xb6ken"_ba));
    QCOMPARE(QCoro::waitFor(DeliveryTokenStore::read(DeliveryTokenStore::gitHub, backend, cache)), u"ghp_t\u00f6ken"_s);
    // The write filled the cache, so the read never reached the backend. Looking at the backend
    // with item() does not add to the count.
    QCOMPARE(backend.readCount(), 0);
}

void tst_DeliveryTokenStore::emptyTextIsAnEmptyItem()
{
    InMemorySecretBackend backend;
    SecretCache cache;
    QVERIFY(QCoro::waitFor(DeliveryTokenStore::write(DeliveryTokenStore::clickUp, QString(), backend, cache)));
    // Writing a null QString still creates an item with no bytes, which is not the same as having
    // no item.
    QCOMPARE(backend.item({u"com.corvane.native.delivery"_s, u"clickup"_s}), std::optional<QByteArray>(QByteArray()));
    const std::optional<QString> read =
        QCoro::waitFor(DeliveryTokenStore::read(DeliveryTokenStore::clickUp, backend, cache));
    // Both halves matter: the optional must hold a value, and that value must be empty.
    QVERIFY(read && read->isEmpty());

    // Read back from the store in a later run, too.
    SecretCache later;
    // The fresh cache knows nothing, so this answer has to come from the backend's empty item.
    const std::optional<QString> reread =
        QCoro::waitFor(DeliveryTokenStore::read(DeliveryTokenStore::clickUp, backend, later));
    QVERIFY(reread && reread->isEmpty());
}

void tst_DeliveryTokenStore::secondWriteReplacesTheFirst()
{
    InMemorySecretBackend backend;
    SecretCache cache;
    QVERIFY(QCoro::waitFor(DeliveryTokenStore::write(DeliveryTokenStore::jiraToken, u"first"_s, backend, cache)));
    QVERIFY(QCoro::waitFor(DeliveryTokenStore::write(DeliveryTokenStore::jiraToken, u"second"_s, backend, cache)));
    QCOMPARE(backend.itemCount(), 1);
    QCOMPARE(backend.item({u"com.corvane.native.delivery"_s, u"jiraToken"_s}), std::optional<QByteArray>("second"));
}

void tst_DeliveryTokenStore::removedItemReadsAbsent()
{
    InMemorySecretBackend backend;
    SecretCache cache;
    // Placed straight into the backend, past the cache, so the first read below is the one counted
    // backend read.
    backend.setItem(gitHubTokenItem, "ghp_old");
    QCOMPARE(QCoro::waitFor(DeliveryTokenStore::read(DeliveryTokenStore::gitHub, backend, cache)), u"ghp_old"_s);
    QVERIFY(QCoro::waitFor(DeliveryTokenStore::remove(DeliveryTokenStore::gitHub, backend, cache)));
    QCOMPARE(backend.itemCount(), 0);
    QCOMPARE(QCoro::waitFor(DeliveryTokenStore::read(DeliveryTokenStore::gitHub, backend, cache)), std::nullopt);
    // Still 1 after the second read: the removal left a remembered absence in the cache. Merely
    // dropping the cached value would have sent that read to the backend and given 2.
    QCOMPARE(backend.readCount(), 1);
    // A missing item counts as removed.
    QVERIFY(QCoro::waitFor(DeliveryTokenStore::remove(DeliveryTokenStore::gitHub, backend, cache)));
}

void tst_DeliveryTokenStore::refusedWriteKeepsTheStoredCredential_data()
{
    QTest::addColumn<SecretStatus>("refusal");
    QTest::newRow("locked keyring") << SecretStatus::locked;
    QTest::newRow("no secret service") << SecretStatus::unavailable;
    QTest::newRow("failed") << SecretStatus::failed;
}

void tst_DeliveryTokenStore::refusedWriteKeepsTheStoredCredential()
{
    QFETCH(SecretStatus, refusal);
    InMemorySecretBackend backend;
    SecretCache cache;
    backend.setItem(gitHubTokenItem, "ghp_old");
    // Reading first puts the old value in the cache, so the refused write below could spoil either
    // copy.
    QCOMPARE(QCoro::waitFor(DeliveryTokenStore::read(DeliveryTokenStore::gitHub, backend, cache)), u"ghp_old"_s);

    backend.setWriteFailure(refusal);
    QVERIFY(!QCoro::waitFor(DeliveryTokenStore::write(DeliveryTokenStore::gitHub, u"ghp_new"_s, backend, cache)));
    QCOMPARE(backend.item(gitHubTokenItem), std::optional<QByteArray>("ghp_old"));
    // Would return ghp_new if the cache were updated before the backend had accepted the write.
    QCOMPARE(QCoro::waitFor(DeliveryTokenStore::read(DeliveryTokenStore::gitHub, backend, cache)), u"ghp_old"_s);
}

void tst_DeliveryTokenStore::refusedRemovalKeepsTheCredential()
{
    InMemorySecretBackend backend;
    SecretCache cache;
    QVERIFY(QCoro::waitFor(DeliveryTokenStore::write(DeliveryTokenStore::gitLab, u"glpat"_s, backend, cache)));
    // Set only after the write above, which it would otherwise refuse as well; the same setting
    // makes removals fail.
    backend.setWriteFailure(SecretStatus::locked);
    QVERIFY(!QCoro::waitFor(DeliveryTokenStore::remove(DeliveryTokenStore::gitLab, backend, cache)));
    QCOMPARE(QCoro::waitFor(DeliveryTokenStore::read(DeliveryTokenStore::gitLab, backend, cache)), u"glpat"_s);
    QCOMPARE(backend.itemCount(), 1);
}

} // namespace DeliveryTokenStoreTest

QTEST_GUILESS_MAIN(DeliveryTokenStoreTest::tst_DeliveryTokenStore)
#include "tst_DeliveryTokenStore.moc"
