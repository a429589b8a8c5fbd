/*
 * Checks how a Google Play account is made and decoded from JSON, and how a secret slot stores one
 * key per account id. The account tests use no storage. The slot test gets a new in-memory backend
 * and cache for each row, so no key passes between rows, and waits for each coroutine before
 * starting the next.
 */
#include "CorvaneServices/Secrets/SecretSlots.h"

#include "CorvaneModels/Stores/GooglePlayAccount.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SecretSlot)

namespace GPAccountTest {

class tst_GPAccount : public QObject
{
    Q_OBJECT

private slots:
    void makeTrimsOnlyTheName()
    {
        // Blanks, an empty entry and a duplicate in the package list must all survive; only the
        // name loses its outer whitespace, newline included.
        const GooglePlayAccount account = GooglePlayAccount::make(u"  Team \n"_s, {u" a "_s, u""_s, u" a "_s});
        QCOMPARE(account.name, u"Team"_s);
        QCOMPARE(account.packageNames, (QList<QString>{u" a "_s, u""_s, u" a "_s}));
        QVERIFY(!account.id.isNull());
        QVERIFY(GooglePlayAccount::make(u"Team"_s).id != account.id);
    }

    void decodes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<GooglePlayAccount>>("account");
        const QUuid id(u"0F8E2D1C-3B4A-4C5D-9E6F-7A8B9C0D1E2F"_s);
        // Decoding does not trim as make() does, and the unknown member "x" is ignored.
        QTest::newRow("blanks kept when decoded")
            << R"({"id":"0f8e2d1c-3b4a-4c5d-9e6f-7a8b9c0d1e2f","name":" Team ","packageNames":["com.a"],"x":1})"_ba
            << std::optional(GooglePlayAccount{id, u" Team "_s, {u"com.a"_s}});
        QTest::newRow("no packages tracked")
            << R"({"id":"0f8e2d1c-3b4a-4c5d-9e6f-7a8b9c0d1e2f","name":"T","packageNames":[]})"_ba
            << std::optional(GooglePlayAccount{id, u"T"_s, {}});
        // An empty list is a valid account, as in the row above, but an absent one fails the
        // decode.
        QTest::newRow("package names missing")
            << R"({"id":"0f8e2d1c-3b4a-4c5d-9e6f-7a8b9c0d1e2f","name":"T"})"_ba << std::optional<GooglePlayAccount>();
        QTest::newRow("name a number")
            << R"({"id":"0f8e2d1c-3b4a-4c5d-9e6f-7a8b9c0d1e2f","name":1,"packageNames":[]})"_ba
            << std::optional<GooglePlayAccount>();
    }

    void decodes()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<GooglePlayAccount>, account);
        const Json::Result<GooglePlayAccount> decoded = Json::decodeBytes<GooglePlayAccount>(json);
        // Success is compared first, so the dereference below happens only when decoding worked.
        QCOMPARE(bool(decoded), account.has_value());
        if (account)
            QCOMPARE(*decoded, *account);
    }

    void keyStoredReadAndDeleted_data()
    {
        QTest::addColumn<SecretSlot>("ops");
        QTest::newRow("Google Play") << SecretSlots::googlePlay;
        QTest::newRow("Firebase") << SecretSlots::firebase;
        QTest::newRow("AppGallery") << SecretSlots::appGallery;
    }

    void keyStoredReadAndDeleted()
    {
        QFETCH(SecretSlot, ops);
        InMemorySecretBackend backend;
        SecretCache cache;
        const QUuid id = QUuid::createUuid();
        const QString key = uR"({"client_email":"a@b","private_key":"k"})"_s;
        QVERIFY(QCoro::waitFor(ops.write(id, key, backend, cache)));
        QCOMPARE(QCoro::waitFor(ops.read(id, backend, cache)), key);

        // Writing a null string succeeds and acts as a removal: the next read gives nullopt, not
        // an empty string.
        QVERIFY(QCoro::waitFor(ops.write(id, QString(), backend, cache)));
        QCOMPARE(QCoro::waitFor(ops.read(id, backend, cache)), std::nullopt);
        QVERIFY(QCoro::waitFor(ops.remove(id, backend, cache))); // nothing there: no error
        QCOMPARE(QCoro::waitFor(ops.read(QUuid::createUuid(), backend, cache)), std::nullopt);
        QVERIFY(QCoro::waitFor(ops.write(id, u"again"_s, backend, cache)));
        QVERIFY(QCoro::waitFor(ops.remove(id, backend, cache)));
        // The same cache is passed throughout, so a cached "again" that outlived the removal would
        // show here.
        QCOMPARE(QCoro::waitFor(ops.read(id, backend, cache)), std::nullopt);
    }
};

} // namespace GPAccountTest

QTEST_GUILESS_MAIN(GPAccountTest::tst_GPAccount)
#include "tst_GPAccount.moc"
