#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"

#include "CorvaneModels/Stores/ASCAccount.h"
#include "CorvanePlatform/Json/Json.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ASCAccountTest {

namespace {

const QUuid teamID = QUuid::fromString(u"{6f9619ff-8b86-d011-b42d-00cf4fc964ff}"_s);
const SecretItem teamItem{u"com.corvane.native.asc"_s, u"secret-6F9619FF-8B86-D011-B42D-00CF4FC964FF"_s};
const QString teamPEM = u"-----BEGIN PRIVATE KEY-----\nMIGH\n-----END PRIVATE KEY-----\n"_s;

} // namespace

class tst_ASCAccount : public QObject
{
    Q_OBJECT

private slots:
    void madeFromTypedTextIsTrimmed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("issuerID");
        QTest::addColumn<QString>("keyID");
        QTest::addColumn<ASCAccount>("expected");

        QTest::newRow("spaces, tabs and line breaks at both ends")
            << u"  My Studio\t"_s << u"\n57246542-96fe\r\n"_s << u" \t2X9R4HXF34 \u2028"_s
            << ASCAccount{teamID, u"My Studio"_s, u"57246542-96fe"_s, u"2X9R4HXF34"_s};
        QTest::newRow("blanks inside stay") << u" My  Studio "_s << u"a b"_s << u"k\tk"_s
                                            << ASCAccount{teamID, u"My  Studio"_s, u"a b"_s, u"k\tk"_s};
    }

    void madeFromTypedTextIsTrimmed()
    {
        QFETCH(QString, name);
        QFETCH(QString, issuerID);
        QFETCH(QString, keyID);
        QFETCH(ASCAccount, expected);
        QCOMPARE(ASCAccount::make(name, issuerID, keyID, teamID), expected);
        QVERIFY(!ASCAccount::make(name, issuerID, keyID).id.isNull());
        QVERIFY(ASCAccount::make(name, issuerID, keyID).id != ASCAccount::make(name, issuerID, keyID).id);
    }

    void validWithIssuerAndKey_data()
    {
        QTest::addColumn<ASCAccount>("account");
        QTest::addColumn<bool>("valid");
        QTest::newRow("all three") << ASCAccount::make(u"Studio"_s, u"iss"_s, u"key"_s) << true;
        QTest::newRow("no name") << ASCAccount::make(QString(), u"iss"_s, u"key"_s) << true;
        QTest::newRow("no key identifier") << ASCAccount::make(u"Studio"_s, u"iss"_s, QString()) << false;
        QTest::newRow("key identifier of blanks") << ASCAccount::make(u"Studio"_s, u"iss"_s, u" \n"_s) << false;
        QTest::newRow("no issuer") << ASCAccount::make(u"Studio"_s, QString(), u"key"_s) << false;
    }

    void validWithIssuerAndKey()
    {
        QFETCH(ASCAccount, account);
        QFETCH(bool, valid);
        QCOMPARE(account.isValid(), valid);
    }

    void storedRecordsDecodeStrictly_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<ASCAccount>>("expected");
        QTest::newRow("stored values taken untrimmed")
            << R"({"id":"6F9619FF-8B86-D011-B42D-00CF4FC964FF","name":" S ","issuerID":"i ","keyID":" k","extra":1})"_ba
            << std::optional(ASCAccount{teamID, u" S "_s, u"i "_s, u" k"_s});
        QTest::newRow("no keyID") << R"({"id":"6F9619FF-8B86-D011-B42D-00CF4FC964FF","name":"S","issuerID":"i"})"_ba
                                  << std::optional<ASCAccount>();
        QTest::newRow("malformed id") << R"({"id":"6F9619FF","name":"S","issuerID":"i","keyID":"k"})"_ba
                                      << std::optional<ASCAccount>();
        QTest::newRow("keyID null") << R"({"id":"6F9619FF-8B86-D011-B42D-00CF4FC964FF","name":"S","issuerID":"i","keyID":null})"_ba
                                    << std::optional<ASCAccount>();
    }

    void storedRecordsDecodeStrictly()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<ASCAccount>, expected);
        const Json::Result<ASCAccount> decoded = Json::decodeBytes<ASCAccount>(json);
        QCOMPARE(decoded.hasValue(), expected.has_value());
        if (expected)
            QCOMPARE(*decoded, *expected);
    }

    void keyIsKeptUnderTheTeamsItem()
    {
        InMemorySecretBackend backend;
        SecretCache cache;
        QVERIFY(QCoro::waitFor(SecretSlots::appStoreConnect.write(teamID, teamPEM, backend, cache)));
        QCOMPARE(backend.item(teamItem), std::optional(teamPEM.toUtf8()));
        QCOMPARE(QCoro::waitFor(SecretSlots::appStoreConnect.read(teamID, backend, cache)), std::optional(teamPEM));
        QCOMPARE(backend.readCount(), 0); // the write filled the cache

        QVERIFY(QCoro::waitFor(SecretSlots::appStoreConnect.remove(teamID, backend, cache)));
        QCOMPARE(backend.item(teamItem), std::nullopt);
        QCOMPARE(QCoro::waitFor(SecretSlots::appStoreConnect.read(teamID, backend, cache)), std::nullopt);
        QVERIFY(QCoro::waitFor(SecretSlots::appStoreConnect.remove(teamID, backend, cache))); // already gone

        QVERIFY(QCoro::waitFor(SecretSlots::appStoreConnect.write(teamID, teamPEM, backend, cache)));
        QVERIFY(QCoro::waitFor(SecretSlots::appStoreConnect.write(teamID, QString(), backend, cache)));
        QCOMPARE(backend.itemCount(), 0);
    }

    // A refused write says so, and the key stored before stays readable.
    void refusedWriteIsReportedAndLosesNothing()
    {
        InMemorySecretBackend backend;
        SecretCache cache;
        QVERIFY(QCoro::waitFor(SecretSlots::appStoreConnect.write(teamID, teamPEM, backend, cache)));
        backend.setWriteFailure(SecretStatus::locked);
        QVERIFY(!QCoro::waitFor(SecretSlots::appStoreConnect.write(teamID, u"other"_s, backend, cache)));
        QVERIFY(!QCoro::waitFor(SecretSlots::appStoreConnect.remove(teamID, backend, cache)));
        QCOMPARE(QCoro::waitFor(SecretSlots::appStoreConnect.read(teamID, backend, cache)), std::optional(teamPEM));
        QCOMPARE(backend.item(teamItem), std::optional(teamPEM.toUtf8()));
    }
};

} // namespace ASCAccountTest

QTEST_GUILESS_MAIN(ASCAccountTest::tst_ASCAccount)
#include "tst_ASCAccount.moc"
