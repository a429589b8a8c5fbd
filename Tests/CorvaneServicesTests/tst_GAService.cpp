/*
 * Runs GAService::snapshot against an HTTP server on the loopback interface and checks both what
 * it sends and what it makes of the answers; the normalizing of typed property IDs is tested
 * beside it without a server. The handler picks an answer by the method name at the end of the
 * request path, and a test replaces single answers by passing overrides. The failure table rests
 * on this: each row breaks one or two requests and states whether the snapshot fails or merely
 * lacks a part. The server has to be listening before its URL is handed to the client.
 */
#include "CorvaneServices/Business/GAService.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace GAServiceTest {

namespace {

using GAOutcome = std::optional<GAService::Failure>;
using GAOverrides = QHash<QString, LoopbackResponse>;

// The first row is today and the second yesterday, told apart by date_range_0 and date_range_1.
// The two days share no figure in the same position, so mixing them up would show.
const QByteArray gaTotals = R"({"rows":[{"dimensionValues":[{"value":"date_range_0"}],"metricValues":[{"value":"10"},{"value":"12"},{"value":"30"},{"value":"2"}]},
{"dimensionValues":[{"value":"date_range_1"}],"metricValues":[{"value":"8"},{"value":"9"},{"value":"20"},{"value":"1"}]}]})";
// Two minutes with 4 and 3 users: the snapshot's activeNow is expected to be their sum, 7, and its
// last minute, the current one, 4.
const QByteArray gaMinutes = R"({"rows":[{"dimensionValues":[{"value":"00"}],"metricValues":[{"value":"4"}]},{"dimensionValues":[{"value":"05"}],"metricValues":[{"value":"3"}]}]})";
const QByteArray gaPages = R"({"rows":[{"dimensionValues":[{"value":"Home"}],"metricValues":[{"value":"6"}]}]})";
// The smallest batch answer that still gives a breakdown: five reports, all without rows.
const QByteArray gaWeek = R"({"reports":[{},{},{},{},{}]})";

/// A Data API that answers every method well unless `overrides` scripts another answer for
/// "method" or "method#limit" (the pages-now report is the realtime report with a limit).
LoopbackHttpServer::Handler gaAnswers(QHash<QString, LoopbackResponse> overrides = {})
{
    // The overrides are captured by value because the handler is called after this function has
    // returned; a reference to the parameter would dangle by then.
    return [overrides](const LoopbackRequest &request) {
        // The method is what follows the last colon, so "/v1beta/properties/123:runReport" gives
        // "runReport".
        const QString method = request.path.section(u':', -1);
        // Both realtime requests go to the same path, so only the body tells them apart. The look
        // is at the top level alone; the limits inside a batch sit deeper, under "requests", and
        // do not change its key.
        const bool pagesNow = QJsonDocument::fromJson(request.body).object().contains("limit"_L1);
        const QString key = pagesNow ? method + "#limit"_L1 : method;
        if (overrides.contains(key))
            return overrides.value(key);
        if (method == "runReport"_L1)
            return LoopbackResponse::json(gaTotals);
        if (method == "batchRunReports"_L1)
            return LoopbackResponse::json(gaWeek);
        return LoopbackResponse::json(pagesNow ? gaPages : gaMinutes);
    };
}

} // namespace

/// The analytics client against a loopback Data API: the property IDs it accepts, the four
/// reports it asks for, and which failures fail the snapshot and which only leave parts out.
class tst_GAService : public QObject
{
    Q_OBJECT

private slots:
    void propertyIDs_data();
    void propertyIDs();
    void asksForTheFourReports();
    void failures_data();
    void failures();
};

void tst_GAService::propertyIDs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<QString>>("expected");
    // The prefix and the line break around a pasted ID are dropped.
    QTest::newRow("resource name") << u"properties/123456789\n"_s << std::optional(u"123456789"_s);
    // "properties/" is taken out wherever it stands, not just at the start, so the digits on both
    // sides join to 1234.
    QTest::newRow("inside") << u"12properties/34"_s << std::optional(u"1234"_s);
    // What remains must be digits only; a letter or a dash refuses the text instead of being
    // stripped, as the leftover digits would name another property.
    QTest::newRow("measurement ID") << u"G-AB12CD"_s << std::optional<QString>();
    QTest::newRow("dash") << u"123-456"_s << std::optional<QString>();
    // Twenty digits is the longest ID accepted. The pair of rows pins both sides of that limit.
    QTest::newRow("20 digits") << QString(20, u'7') << std::optional(QString(20, u'7'));
    QTest::newRow("21 digits") << QString(21, u'7') << std::optional<QString>();
    QTest::newRow("empty") << QString() << std::optional<QString>();
}

void tst_GAService::propertyIDs()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<QString>, expected);
    QCOMPARE(GAService::normalizedPropertyID(typed), expected);
}

void tst_GAService::asksForTheFourReports()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.setHandler(gaAnswers());
    // waitFor runs an event loop until the coroutine has finished, which lets the test slot stay
    // an ordinary function.
    const auto result = QCoro::waitFor(GAService::snapshot(u"123"_s, u"access"_s, server.url()));
    QVERIFY(result);
    QCOMPARE(result->today, (GAMetrics{10, 12, 30, 2}));
    QCOMPARE(result->yesterday, (GAMetrics{8, 9, 20, 1}));
    QCOMPARE(result->activeNow, 7);
    QCOMPARE(result->minutes.last(), 4);
    QCOMPARE(result->topPages, (QList<GARow>{{u"Home"_s, 6}}));
    QVERIFY(result->breakdown);
    QCOMPARE(result->breakdown->daily.size(), 7);

    // Four HTTP requests, although the batch alone asks for five reports: the totals, the week and
    // two realtime reports.
    QCOMPARE(server.requests().size(), 4);
    QStringList paths;
    for (const LoopbackRequest &request : server.requests()) {
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer access"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        paths.append(request.path);
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (request.path.endsWith(":runReport"_L1)) {
            // The order of the ranges matters: the second one comes back as date_range_1, which
            // the parser reads as yesterday.
            QCOMPARE(body.value("dateRanges"_L1).toArray().at(1).toObject().value("startDate"_L1).toString(), u"yesterday"_s);
            QCOMPARE(body.value("metrics"_L1).toArray().size(), 4);
        } else if (request.path.endsWith(":batchRunReports"_L1)) {
            // The batch is answered by position, so the requests inside it must keep their order
            // and number; parseBreakdown refuses an answer with four reports.
            const QJsonArray reports = body.value("requests"_L1).toArray();
            QCOMPARE(reports.size(), 5);
            QCOMPARE(reports.at(1).toObject().value("limit"_L1).toInt(), 5);
            QCOMPARE(reports.at(4).toObject().value("orderBys"_L1).toArray().at(0).toObject().value("metric"_L1).toObject().value("metricName"_L1).toString(), u"activeUsers"_s);
        }
    }
    // Sorted first, so that the test does not depend on the order in which the requests arrive.
    // The realtime path is expected twice.
    paths.sort();
    QCOMPARE(paths, (QStringList{u"/v1beta/properties/123:batchRunReports"_s, u"/v1beta/properties/123:runRealtimeReport"_s,
                                 u"/v1beta/properties/123:runRealtimeReport"_s, u"/v1beta/properties/123:runReport"_s}));
}

void tst_GAService::failures_data()
{
    QTest::addColumn<GAOverrides>("overrides");
    QTest::addColumn<GAOutcome>("failure");
    QTest::addColumn<bool>("hasBreakdown");
    QTest::addColumn<bool>("hasPages");
    // Sets the status alone and leaves the other fields of the response at their defaults.
    const auto status = [](int code) { return LoopbackResponse{.status = code}; };
    using F = GAService::Failure;
    // A refusal counts even on the pages-now request, whose unreadable answer is tolerated further
    // down, and it wins over the closed connection on the totals. The outcome is therefore
    // unauthorized, not network.
    QTest::newRow("403 on pages now beats a broken totals")
        << GAOverrides{{u"runRealtimeReport#limit"_s, status(403)},
                                            {u"runReport"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close}}}
        << GAOutcome(F::unauthorized) << false << false;
    QTest::newRow("401 on totals") << GAOverrides{{u"runReport"_s, status(401)}}
                                   << GAOutcome(F::unauthorized) << false << false;
    // The key has no "#limit", so the pages-now request is still answered well and the failure
    // comes from the minutes alone.
    QTest::newRow("500 on minutes") << GAOverrides{{u"runRealtimeReport"_s, status(500)}}
                                    << GAOutcome(F::network) << false << false;
    // 204 is a success code in HTTP, yet it brings no report, so it has to count as a failure and
    // not as a day of zeros.
    QTest::newRow("204 on totals") << GAOverrides{{u"runReport"_s, status(204)}}
                                   << GAOutcome(F::network) << false << false;
    QTest::newRow("totals not JSON") << GAOverrides{{u"runReport"_s, LoopbackResponse::json("<html>")}}
                                     << GAOutcome(F::network) << false << false;
    QTest::newRow("totals count a text")
        << GAOverrides{{u"runReport"_s, LoopbackResponse::json(R"({"rows":[{"metricValues":[{"value":1}]}]})")}}
        << GAOutcome(F::network) << false << false;
    // The week is an optional part: here even a 401 leaves the snapshot standing, only without a
    // breakdown. The empty GAOutcome means that a snapshot is expected.
    QTest::newRow("401 on the week only") << GAOverrides{{u"batchRunReports"_s, status(401)}}
                                          << GAOutcome() << false << true;
    QTest::newRow("pages now not JSON")
        << GAOverrides{{u"runRealtimeReport#limit"_s, LoopbackResponse::json("nope")}}
        << GAOutcome() << true << false;
}

void tst_GAService::failures()
{
    // The alias is needed because QFETCH is a macro: the comma in QHash<QString, LoopbackResponse>
    // would split its arguments.
    QFETCH(GAOverrides, overrides);
    QFETCH(GAOutcome, failure);
    QFETCH(bool, hasBreakdown);
    QFETCH(bool, hasPages);
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.setHandler(gaAnswers(overrides));
    const auto result = QCoro::waitFor(GAService::snapshot(u"123"_s, u"access"_s, server.url()));
    // A failed snapshot has no parts to look at, so the two flags are left unchecked for these
    // rows.
    if (failure) {
        QVERIFY(!result);
        QCOMPARE(result.error(), *failure);
        return;
    }
    QVERIFY(result);
    QCOMPARE(result->breakdown.has_value(), hasBreakdown);
    // The pages are a plain list without a state for "missing", so a failed pages request shows as
    // an empty list.
    QCOMPARE(!result->topPages.isEmpty(), hasPages);
}

} // namespace GAServiceTest

QTEST_GUILESS_MAIN(GAServiceTest::tst_GAService)
#include "tst_GAService.moc"
