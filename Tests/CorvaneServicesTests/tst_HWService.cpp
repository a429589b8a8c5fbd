/*
 * Runs HWService against an HTTP server on the loopback interface, checking the request it sends
 * and the value it hands back, then checks the account types that belong to it. A data-driven test
 * sets one canned answer on a route, waits for the coroutine and compares the result with an
 * optional, where an empty optional stands for failure. The tests share one server, which listens
 * from initTestCase on; init empties its request log, so the first logged request belongs to the
 * current row. The last two tests need no server: they build account values directly and send them
 * through the JSON codec.
 */
#include "CorvaneServices/Stores/HWService.h"

#include "CorvaneModels/Stores/HWAccountSummary.h"
#include "CorvaneModels/Stores/HuaweiAccount.h"
#include "CorvanePlatform/Json/Json.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace HWServiceTest {

namespace {

const QString hwClient = u"1234567890"_s;
const QString hwToken = u"hw-token"_s;

} // namespace

class tst_HWService : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;

    // Built anew on each call, so the address is read from the server after it listens. The
    // temporary lives to the end of the full expression, which takes in waitFor; keeping the task
    // and waiting in a later statement would let the service die first.
    [[nodiscard]] HWService service() const { return HWService(m_server.url()); }

private slots:
    void initTestCase()
    {
        // If this check fails, Qt Test skips the test functions, so none of them runs against an
        // address where nobody answers.
        QVERIFY(m_server.listen());
    }

    void init()
    {
        // Qt Test calls init before every data row as well, which is what lets a row expect
        // exactly one request. Routes stay in place; a row replaces the earlier answer by setting
        // the same route again.
        m_server.clearRequests();
    }

    void exchangesClientCredentials_data()
    {
        QTest::addColumn<LoopbackResponse>("answer");
        QTest::addColumn<std::optional<QString>>("token");
        QTest::newRow("200 with a token") << LoopbackResponse::json(R"({"access_token":"abc","expires_in":172799})")
                                          << std::optional<QString>(u"abc"_s);
        // An empty token is still an answer: the optional holds an empty string, which differs
        // from the empty optional of the next row, where the field is missing.
        QTest::newRow("200 with an empty token") << LoopbackResponse::json(R"({"access_token":""})")
                                                 << std::optional<QString>(QString());
        QTest::newRow("200 without a token") << LoopbackResponse::json(R"({"ret":{"code":1}})")
                                             << std::optional<QString>();
        // The status counts before the body: the same well-formed token that is accepted with 200
        // gives nothing with 400 or 401.
        QTest::newRow("400 with a token") << LoopbackResponse::json(R"({"access_token":"abc"})", 400)
                                          << std::optional<QString>();
        QTest::newRow("401") << LoopbackResponse::json(R"({"access_token":"abc"})", 401) << std::optional<QString>();
        QTest::newRow("500") << LoopbackResponse::json("{}", 500) << std::optional<QString>();
        QTest::newRow("not JSON") << LoopbackResponse{.status = 200, .body = "access_token=abc"}
                                  << std::optional<QString>();
    }

    void exchangesClientCredentials()
    {
        QFETCH(LoopbackResponse, answer);
        QFETCH(std::optional<QString>, token);
        m_server.route("POST", u"/api/oauth2/v1/token"_s, answer);

        // The blanks and the ampersand show that credentials travel unchanged, neither trimmed nor
        // percent-encoded; the body check below expects the same characters.
        QCOMPARE(QCoro::waitFor(service().accessToken(u" id "_s, u"s3cr&t"_s)), token);
        // This holds for the failing rows too, so a 500 is not followed by a second attempt.
        QCOMPARE(m_server.requests().size(), 1);
        const LoopbackRequest request = m_server.requests().constFirst();
        QCOMPARE(request.method, "POST"_ba);
        QCOMPARE(request.path, u"/api/oauth2/v1/token"_s);
        // Comparing the whole list of values also fails when the header is sent twice.
        QCOMPARE(request.headerValues("Content-Type"), QList<QByteArray>{"application/json"_ba});
        QVERIFY(request.header("Authorization").isEmpty());
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // The whole object is compared, so an additional field fails the test. The parentheses
        // keep the macro from splitting its arguments at the commas inside the braces.
        QCOMPARE(body, (QJsonObject{{u"grant_type"_s, u"client_credentials"_s},
                                    {u"client_id"_s, u" id "_s},
                                    {u"client_secret"_s, u"s3cr&t"_s}}));
    }

    void readsAppInformation_data()
    {
        QTest::addColumn<LoopbackResponse>("answer");
        QTest::addColumn<std::optional<HWApp>>("app");
        QTest::addColumn<bool>("live");
        // The ID doubles as the expected name in rows whose answer carries no name at all.
        const QString id = u"10086"_s;
        const QUrl icon(u"https://example.test/icon.png"_s);
        // The first language gives name and icon, so "Example" is expected and "Beispiel" is
        // ignored. 2.0 against 1.9 on the shelf means not live.
        QTest::newRow("newer version in review")
            << LoopbackResponse::json(R"({"appInfo":{"versionNumber":"2.0","onShelfVersionNumber":"1.9"},)"
                                  "\"languages\":[{\"lang\":\"en-US\",\"appName\":\"Example\",\"icon\":\"https://example.test/icon.png\"},"
                                  R"({"appName":"Beispiel"}]})")
            << std::optional(HWApp{id, u"Example"_s, icon, u"2.0"_s, u"1.9"_s}) << false;
        QTest::newRow("live") << LoopbackResponse::json(R"({"appInfo":{"versionNumber":"2.0","onShelfVersionNumber":"2.0"}})")
                              << std::optional(HWApp{id, id, std::nullopt, u"2.0"_s, u"2.0"_s}) << true;
        // Version numbers are compared as exact text and kept as received: "2.0" and "2.0 "
        // differ, so the app is not live.
        QTest::newRow("a trailing blank differs")
            << LoopbackResponse::json(R"({"appInfo":{"versionNumber":"2.0","onShelfVersionNumber":"2.0 "}})")
            << std::optional(HWApp{id, id, std::nullopt, u"2.0"_s, u"2.0 "_s}) << false;
        QTest::newRow("only the newest number") << LoopbackResponse::json(R"({"appInfo":{"versionNumber":"2.0"}})")
                                                << std::optional(HWApp{id, id, std::nullopt, u"2.0"_s, std::nullopt})
                                                << false;
        // Only the first language counts, even when a later one has more to give. Its empty name
        // is kept as an empty name and not replaced by the ID, because the field is present.
        QTest::newRow("first language without an icon")
            << LoopbackResponse::json("{\"languages\":[{\"appName\":\"\"},{\"appName\":\"B\",\"icon\":\"https://example.test/b\"}]}")
            << std::optional(HWApp{id, QString(), std::nullopt, std::nullopt, std::nullopt}) << false;
        // The bracket is never closed, so the text is no valid URL. Only the icon is dropped; the
        // app itself is still read.
        QTest::newRow("icon not an address") << LoopbackResponse::json("{\"languages\":[{\"icon\":\"http://[::1\"}]}")
                                             << std::optional(HWApp{id, id}) << false;
        QTest::newRow("empty object") << LoopbackResponse::json("{}") << std::optional(HWApp{id, id}) << false;
        QTest::newRow("empty languages") << LoopbackResponse::json(R"({"languages":[]})") << std::optional(HWApp{id, id})
                                         << false;
        // A field of the wrong type refuses the whole answer, while a missing field merely leaves
        // its value empty.
        QTest::newRow("a number of the wrong type") << LoopbackResponse::json(R"({"appInfo":{"versionNumber":2}})")
                                                    << std::optional<HWApp>() << false;
        QTest::newRow("empty body") << LoopbackResponse{.status = 200} << std::optional<HWApp>() << false;
        QTest::newRow("500") << LoopbackResponse::json("{}", 500) << std::optional<HWApp>() << false;
    }

    void readsAppInformation()
    {
        QFETCH(LoopbackResponse, answer);
        QFETCH(std::optional<HWApp>, app);
        QFETCH(bool, live);
        // The route is set without a query, yet the logged path below includes it: the server
        // matches on the path alone.
        m_server.route("GET", u"/api/publish/v2/app-info"_s, answer);

        const std::optional<HWApp> got = QCoro::waitFor(service().app(u"10086"_s, hwClient, hwToken));
        QCOMPARE(got, app);
        // Rows that expect no app carry a live value only to fill the column.
        if (got)
            QCOMPARE(got->isLive(), live);
        const LoopbackRequest request = m_server.requests().constFirst();
        QCOMPARE(request.method, "GET"_ba);
        QCOMPARE(request.path, u"/api/publish/v2/app-info?appId=10086"_s);
        QCOMPARE(request.headerValues("Authorization"), QList<QByteArray>{"Bearer "_ba + hwToken.toLatin1()});
        QCOMPARE(request.headerValues("client_id"), QList<QByteArray>{hwClient.toLatin1()});
        QVERIFY(request.header("Content-Type").isEmpty());
    }

    void appIDStaysOneQueryValue()
    {
        m_server.route("GET", u"/api/publish/v2/app-info"_s, LoopbackResponse::json("{}"));
        // Each of these characters would change the address if sent bare: & starts another
        // parameter and # starts a fragment, which is not sent at all. The blanks at both ends
        // must survive as %20.
        const std::optional<HWApp> got = QCoro::waitFor(service().app(u" 1&x=2#f "_s, hwClient, hwToken));
        QCOMPARE(got, std::optional(HWApp{u" 1&x=2#f "_s, u" 1&x=2#f "_s}));
        QCOMPARE(m_server.requests().constFirst().path, u"/api/publish/v2/app-info?appId=%201%26x%3D2%23f%20"_s);
    }

    void refusesHostsThatMayNotHearTheSecret()
    {
        // Plain http to a host other than the loopback one must give an empty result for both
        // calls, the one carrying the client secret and the one carrying the token.
        const HWService plain(QUrl(u"http://example.test"_s));
        QVERIFY(!QCoro::waitFor(plain.accessToken(hwClient, u"secret"_s)));
        QVERIFY(!QCoro::waitFor(plain.app(u"1"_s, hwClient, hwToken)));
    }

    void accountsTrimAndRefuseDuplicates()
    {
        // Name and client ID are trimmed, app IDs are not: "1" and " 1 " remain two entries.
        const HuaweiAccount account = HuaweiAccount::make(u"  Team\n"_s, u"  42 "_s, {u"1"_s, u" 1 "_s});
        QCOMPARE(account.name, u"Team"_s);
        QCOMPARE(account.clientID, u"42"_s);
        QCOMPARE(account.appIDs, (QList<QString>{u"1"_s, u" 1 "_s}));
        QVERIFY(account.isValid());
        // The client ID alone decides validity, after trimming: three blanks become empty and are
        // refused, while an empty name is accepted.
        QVERIFY(!HuaweiAccount::make(u"T"_s, u"   "_s).isValid());
        QVERIFY(HuaweiAccount::make(QString(), u"7"_s).isValid());

        QVERIFY(account.mayJoin({HuaweiAccount::make(u"Other"_s, u"43"_s)}));
        // " 42" is trimmed to "42" and so collides. The next check accepts the account beside
        // itself, so the comparison must tell the same account from another one with an equal
        // client ID.
        QVERIFY(!account.mayJoin({HuaweiAccount::make(u"Other"_s, u" 42"_s)}));
        QVERIFY(account.mayJoin({account})); // itself, being edited
        // An account without a client ID is refused even where there is nothing to collide with.
        QVERIFY(!HuaweiAccount::make(u"T"_s, QString()).mayJoin({}));
    }

    void storedFormsRead()
    {
        // A missing appIDs key refuses the stored account, while an empty list is read as an
        // account without apps.
        QVERIFY(!Json::decodeBytes<HuaweiAccount>(
            R"({"id":"0f8e2d1c-3b4a-4c5d-9e6f-7a8b9c0d1e2f","name":"T","clientID":"1"})"));
        const auto none = Json::decodeBytes<HuaweiAccount>(
            R"({"id":"0f8e2d1c-3b4a-4c5d-9e6f-7a8b9c0d1e2f","name":"T","clientID":"1","appIDs":[]})");
        QVERIFY(none);
        QVERIFY(none->appIDs.isEmpty());

        const HWAccountSummary without{u"App"_s, std::nullopt, true};
        // An empty optional is written as no key at all, not as null, and reading must turn the
        // missing key back into an empty optional.
        QCOMPARE(Json::encodeBytes(without), R"({"appName":"App","isLive":true})"_ba);
        QCOMPARE(*Json::decodeBytes<HWAccountSummary>(Json::encodeBytes(without)), without);
        const HWAccountSummary with{u"App"_s, u"2.0"_s, false};
        QCOMPARE(*Json::decodeBytes<HWAccountSummary>(Json::encodeBytes(with)), with);
    }
};

} // namespace HWServiceTest

// The coroutines need an event loop but no display, so a core application is enough. The moc
// output has to be included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(HWServiceTest::tst_HWService)
#include "tst_HWService.moc"
