/*
 * Runs the ad-spend client against an HTTP server inside the test process, so a case can script
 * the answers and then inspect the requests that arrived. Each test starts a server of its own,
 * gives it a route or a handler, and blocks with QCoro::waitFor until the client's coroutine has a
 * value or an error. The two _data functions feed tables of bad bodies and refusals to the tests
 * named after them. The snapshot tests share a fixed account and a fixed moment, and the dates in
 * their scripted answers only make sense relative to that moment.
 */
#include "CorvaneServices/Business/MetaAdsService.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace MetaAdsServiceTest {

namespace {

using MetaOutcome = std::optional<MetaAdsError>;

// The moment passed to snapshot() as now. Together with the UTC zone it makes 2026-03-14 today and
// 2026-03-13 yesterday, so the dates in the answers below must move along if this changes.
const QDateTime metaNow(QDate(2026, 3, 14), QTime(12, 0), QTimeZone::utc());
// The id already carries its act_ prefix and is used unchanged as the first path segment, as in
// /act_42/insights.
const MetaAdAccount metaAccount{.id = u"act_42"_s, .name = u"Shop"_s, .currency = u"EUR"_s};

// One day of an insights answer. The figures are quoted, because the client expects numbers as
// JSON strings. Both arguments are pasted in without escaping, so they must not contain quotes or
// backslashes.
QByteArray metaRow(const QByteArray &date, const QByteArray &spend)
{
    return "{\"date_start\":\"" + date + R"(","spend":")" + spend + "\",\"impressions\":\"100\",\"clicks\":\"5\",\"ctr\":\"5\",\"cpc\":\"0.2\"}";
}

// The expected daily series: 14 days, oldest first, with today at index 13 and yesterday at 12.
// metaSeries(12.34, 9.5) is twelve zeros followed by 12.34 and 9.5.
QList<double> metaSeries(double yesterday, double today)
{
    QList<double> series(14, 0.0);
    series[12] = yesterday;
    series[13] = today;
    return series;
}

} // namespace

/// The ad-spend client against a loopback Graph API: the accounts it lists, the requests of a
/// snapshot and how the three answers are combined, and the refusals it tells apart.
class tst_MetaAdsService : public QObject
{
    Q_OBJECT

private slots:
    void accounts();
    void unreadableAccounts_data();
    void unreadableAccounts();
    void refusals_data();
    void refusals();
    void snapshotCombinesTheThreeAnswers();
    void snapshotSurvivesFailedSideRequests();
};

void tst_MetaAdsService::accounts()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/me/adaccounts"_s,
                 LoopbackResponse::json(R"({"data":[{"id":"act_1","name":"Main","currency":"GBP"},{"id":"act_2","name":null}],"paging":{}})"));
    const auto result = QCoro::waitFor(MetaAdsService::accounts(u"user token"_s, server.url()));
    QVERIFY(result);
    // The second account has a null name and no currency: the id stands in for the name, and the
    // currency becomes USD.
    QCOMPARE(*result, (QList<MetaAdAccount>{{u"act_1"_s, u"Main"_s, u"GBP"_s}, {u"act_2"_s, u"act_2"_s, u"USD"_s}}));
    const LoopbackRequest request = server.requests().first();
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer user token"));
    // The token belongs in the Authorization header only; in the path it could end up in logs.
    QVERIFY(!request.path.contains("token"_L1));
    QCOMPARE(QUrlQuery(QUrl(request.path)).queryItemValue(u"fields"_s, QUrl::FullyDecoded), u"id,name,currency"_s);

    // Setting the route again replaces the earlier answer. An empty list is a success with no
    // accounts, not an error.
    server.route("GET", u"/me/adaccounts"_s, LoopbackResponse::json(R"({"data":[]})"));
    QCOMPARE(QCoro::waitFor(MetaAdsService::accounts(u"t"_s, server.url())).value(), QList<MetaAdAccount>{});
}

void tst_MetaAdsService::unreadableAccounts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("no id") << QByteArray(R"({"data":[{"name":"x"}]})");
    QTest::newRow("numeric id") << QByteArray(R"({"data":[{"id":42}]})");
    QTest::newRow("no data") << QByteArray(R"({})");
    QTest::newRow("not JSON") << QByteArray("<html>");
    // A null name is accepted by the accounts test, but a name of another JSON type is not.
    QTest::newRow("name a number") << QByteArray(R"({"data":[{"id":"act_1","name":7}]})");
    // One bad element rejects the whole list, even though the account before it is well formed.
    QTest::newRow("element not an object") << QByteArray(R"({"data":[{"id":"act_1"},"act_2"]})");
    QTest::newRow("data an object") << QByteArray(R"({"data":{"id":"act_1"}})");
}

void tst_MetaAdsService::unreadableAccounts()
{
    QFETCH(QByteArray, body);
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    // The server answers these bodies without an error status, so it is the content alone that
    // makes the call fail.
    server.route("GET", u"/me/adaccounts"_s, LoopbackResponse::json(body));
    const auto result = QCoro::waitFor(MetaAdsService::accounts(u"t"_s, server.url()));
    QVERIFY(!result);
    QCOMPARE(result.error(), MetaAdsError::network);
}

void tst_MetaAdsService::refusals_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<MetaAdsError>("error");
    // The code in the body decides, not the HTTP status: with the same status 400, code 190 means
    // expired and code 200 means unauthorized.
    QTest::newRow("expired") << 400 << QByteArray(R"({"error":{"code":190}})") << MetaAdsError::expired;
    QTest::newRow("permission") << 403 << QByteArray(R"({"error":{"code":10}})") << MetaAdsError::unauthorized;
    QTest::newRow("200 code") << 400 << QByteArray(R"({"error":{"code":200}})") << MetaAdsError::unauthorized;
    // Codes 200 and 299 are both refusals of permission and 300 is not, which pins the upper edge
    // of the range.
    QTest::newRow("299 code") << 400 << QByteArray(R"({"error":{"code":299}})") << MetaAdsError::unauthorized;
    QTest::newRow("300 code") << 400 << QByteArray(R"({"error":{"code":300}})") << MetaAdsError::network;
    QTest::newRow("4 code") << 400 << QByteArray(R"({"error":{"code":4}})") << MetaAdsError::network;
    // The code must be a JSON number. The text "190" is not converted, so this is not reported as
    // expired.
    QTest::newRow("code a text") << 400 << QByteArray(R"({"error":{"code":"190"}})") << MetaAdsError::network;
    QTest::newRow("html 500") << 500 << QByteArray("<html>oops</html>") << MetaAdsError::network;
}

void tst_MetaAdsService::refusals()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(MetaAdsError, error);
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    // The handler holds body and status by reference. Both are declared before the server and so
    // outlive it. It gives the same refusal whatever the path, so the requests of a snapshot meet
    // it too.
    server.setHandler([&](const LoopbackRequest &) { return LoopbackResponse::json(body, status); });
    const auto listed = QCoro::waitFor(MetaAdsService::accounts(u"t"_s, server.url()));
    QVERIFY(!listed);
    QCOMPARE(listed.error(), error);
    const auto snapshot = QCoro::waitFor(MetaAdsService::snapshot(metaAccount, u"t"_s, metaNow, QTimeZone::utc(), server.url()));
    QVERIFY(!snapshot);
    QCOMPARE(snapshot.error(), error);
}

void tst_MetaAdsService::snapshotCombinesTheThreeAnswers()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    // The requests of a snapshot are told apart by what they ask for, not by arrival order, so the
    // client may send them in any order or at once.
    server.setHandler([](const LoopbackRequest &request) {
        const QUrlQuery query(QUrl(request.path));
        if (request.path.startsWith("/act_42/campaigns"_L1))
            return LoopbackResponse::json(R"({"data":[],"summary":{"total_count":3}})");
        if (query.queryItemValue(u"date_preset"_s) == "today"_L1)
            return LoopbackResponse::json("{\"data\":[" + metaRow("2026-03-14", "9.5") + ',' + metaRow("2026-03-13", "99") + "]}");
        // The fortnight already has yesterday but not today; its row for an earlier day wins.
        return LoopbackResponse::json("{\"data\":[" + metaRow("2026-03-13", "12.34") + ',' + metaRow("2026-01-01", "7")
                                      + R"(,{"date_start":"2026-03-12","spend":"x","impressions":"abc"}]})");
    });
    const auto result = QCoro::waitFor(MetaAdsService::snapshot(metaAccount, u"t"_s, metaNow, QTimeZone::utc(), server.url()));
    QVERIFY(result);
    QCOMPARE(result->todaySpend, 9.5);
    // The answer for today offers 99 for 13 March and the fortnight offers 12.34; the fortnight's
    // figure is kept.
    QCOMPARE(result->yesterdaySpend, 12.34);
    QCOMPARE(result->todayImpressions, 100);
    QCOMPARE(result->todayClicks, 5);
    QCOMPARE(result->todayCTR, std::optional(5.0));
    QCOMPARE(result->todayCPC, std::optional(0.2));
    QCOMPARE(result->activeCampaigns, std::optional<qint64>(3));
    // The row of 1 January lies outside the 14 days and is dropped. The unreadable text "x" for 12
    // March counts as zero, so index 11 stays 0.
    QCOMPARE(result->daily, metaSeries(12.34, 9.5));

    QCOMPARE(server.requests().size(), 3);
    for (const LoopbackRequest &request : server.requests()) {
        const QUrlQuery query(QUrl(request.path));
        if (request.path.startsWith("/act_42/campaigns"_L1)) {
            // The filter is a JSON array written as text, so its brackets and quotes are
            // percent-encoded in the URL and need full decoding before the comparison.
            QCOMPARE(query.queryItemValue(u"effective_status"_s, QUrl::FullyDecoded), u"[\"ACTIVE\"]"_s);
            QCOMPARE(query.queryItemValue(u"summary"_s), u"total_count"_s);
        } else {
            QVERIFY(request.path.startsWith("/act_42/insights?"_L1));
            QCOMPARE(query.queryItemValue(u"fields"_s, QUrl::FullyDecoded), u"spend,impressions,clicks,ctr,cpc"_s);
        }
    }
}

// Only the fortnight is indispensable. Here the campaign count answers with status 500 and the
// connection for today's figures is closed, yet the snapshot succeeds.
void tst_MetaAdsService::snapshotSurvivesFailedSideRequests()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.setHandler([](const LoopbackRequest &request) {
        if (request.path.startsWith("/act_42/campaigns"_L1))
            return LoopbackResponse{.status = 500};
        if (QUrlQuery(QUrl(request.path)).queryItemValue(u"date_preset"_s) == "today"_L1)
            return LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close};
        return LoopbackResponse::json("{\"data\":[" + metaRow("2026-03-14", "4") + "]}");
    });
    const auto result = QCoro::waitFor(MetaAdsService::snapshot(metaAccount, u"t"_s, metaNow, QTimeZone::utc(), server.url()));
    QVERIFY(result);
    // With no answer for today, the fortnight's own row for 14 March supplies the 4.
    QCOMPARE(result->todaySpend, 4.0);
    // An unknown count stays empty, so it cannot be mistaken for zero active campaigns.
    QCOMPARE(result->activeCampaigns, std::nullopt);
    QCOMPARE(result->daily, metaSeries(0, 4));

    // A spend written as a JSON number makes the fortnight unreadable.
    server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(R"({"data":[{"date_start":"2026-03-14","spend":4}]})"); });
    const auto broken = QCoro::waitFor(MetaAdsService::snapshot(metaAccount, u"t"_s, metaNow, QTimeZone::utc(), server.url()));
    QVERIFY(!broken);
    QCOMPARE(broken.error(), MetaAdsError::network);
}

} // namespace MetaAdsServiceTest

QTEST_GUILESS_MAIN(MetaAdsServiceTest::tst_MetaAdsService)
#include "tst_MetaAdsService.moc"
