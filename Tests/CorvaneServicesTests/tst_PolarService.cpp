/*
 * Tests how daily metrics become a PolarSnapshot and how the client talks to its service. Parsing
 * is checked directly through parseMetrics, while the other tests send snapshot() to a loopback
 * server and examine the recorded request or the resulting error. The periods are built in
 * ascending order, with the last one standing for today, and their figures grow with the day so
 * that a wrong day or window shows in the sums.
 */
#include "CorvaneServices/Business/PolarService.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PolarServiceTest {

namespace {

/// An answer with one period per revenue figure, each with fixed other figures.
QByteArray polarPeriods(qsizetype count)
{
    // Day n has a revenue of n * 100 and n orders, so three periods end with a revenue of 300 and
    // 3 orders. Recurring revenue and subscriptions stay the same throughout.
    QByteArrayList periods;
    for (qsizetype day = 1; day <= count; ++day)
        periods.append(R"({"revenue":)" + QByteArray::number(day * 100)
                       + R"(,"orders":)" + QByteArray::number(day) + R"(,"monthly_recurring_revenue":5000,"active_subscriptions":7})");
    return R"({"periods":[)" + periods.join(',') + "]}";
}

} // namespace

/// The revenue metrics client: strict reading of the daily figures, and the request it sends
/// and the answers it refuses against a loopback metrics service.
class tst_PolarService : public QObject
{
    Q_OBJECT

private slots:
    void parsing_data();
    void parsing();
    void unreadableAnswers_data();
    void unreadableAnswers();
    void asksForFourteenLocalDays();
    void statuses_data();
    void statuses();
};

void tst_PolarService::parsing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<PolarSnapshot>("expected");
    // With a single period there is no yesterday: that field keeps its default, and the seven-day
    // sum covers the one day available.
    QTest::newRow("one day") << polarPeriods(1)
                             << PolarSnapshot{.todayRevenue = 100, .todayOrders = 1, .last7DaysRevenue = 100,
                                              .monthlyRecurringRevenue = 5000, .activeSubscriptions = 7, .daily = {100}};
    QList<qint64> lastFourteen;
    // Of twenty periods the last fourteen are kept, days 7 to 20, so daily runs from 700 to 2000,
    // oldest first.
    for (qint64 day = 7; day <= 20; ++day)
        lastFourteen.append(day * 100);
    // The seven-day sum takes days 14 to 20: 119 * 100 = 11900. Today is day 20 and yesterday day
    // 19.
    QTest::newRow("twenty days") << polarPeriods(20)
                                 << PolarSnapshot{.todayRevenue = 2000, .yesterdayRevenue = 1900, .todayOrders = 20,
                                                  .last7DaysRevenue = (14 + 15 + 16 + 17 + 18 + 19 + 20) * 100,
                                                  .monthlyRecurringRevenue = 5000, .activeSubscriptions = 7,
                                                  .daily = lastFourteen};
    // The last period is today even when its revenue is null: today counts 0, yesterday 300, and
    // daily still has an entry for both. The unknown "extra" key must not spoil the answer.
    QTest::newRow("null and missing count as zero")
        << QByteArray(R"({"periods":[{"revenue":300},{"revenue":null,"orders":2}],"extra":"x"})")
        << PolarSnapshot{.yesterdayRevenue = 300, .todayOrders = 2, .last7DaysRevenue = 300, .daily = {300, 0}};
}

void tst_PolarService::parsing()
{
    QFETCH(QByteArray, body);
    QFETCH(PolarSnapshot, expected);
    QCOMPARE(PolarService::parseMetrics(body), std::optional(expected));
}

// Null or absent figures are accepted above, but a figure of the wrong type refuses the whole
// answer, as does a list without any periods.
void tst_PolarService::unreadableAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("revenue a string") << QByteArray(R"({"periods":[{"revenue":"300"}]})");
    QTest::newRow("fractional orders") << QByteArray(R"({"periods":[{"orders":1.5}]})");
    QTest::newRow("no periods") << QByteArray(R"({})");
    QTest::newRow("empty periods") << QByteArray(R"({"periods":[]})");
    QTest::newRow("period not an object") << QByteArray(R"({"periods":[3]})");
    QTest::newRow("not JSON") << QByteArray("<html>");
}

void tst_PolarService::unreadableAnswers()
{
    QFETCH(QByteArray, body);
    // The same body is tried twice: the parser gives no value, and snapshot() must turn that into
    // a network error although the server did answer.
    QCOMPARE(PolarService::parseMetrics(body), std::nullopt);
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/v1/metrics/"_s, LoopbackResponse::json(body));
    const auto result = QCoro::waitFor(PolarService::snapshot(u"tok"_s, QDateTime::currentDateTimeUtc(),
                                                              QTimeZone::utc(), server.url()));
    QVERIFY(!result);
    QCOMPARE(result.error(), PolarError::network);
}

void tst_PolarService::asksForFourteenLocalDays()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/v1/metrics/"_s, LoopbackResponse::json(polarPeriods(3)));
    // Late on the 1st in UTC is already the 2nd at Kiritimati.
    const QDateTime now(QDate(2026, 3, 1), QTime(20, 0), QTimeZone::utc());
    // Kiritimati is 14 hours ahead of UTC, so 20:00 on 1 March is 10:00 on 2 March there.
    const auto result = QCoro::waitFor(PolarService::snapshot(u"org token"_s, now, QTimeZone("Pacific/Kiritimati"), server.url()));
    QVERIFY(result);
    // The third and last period carries 3 * 100.
    QCOMPARE(result->todayRevenue, 300);
    QCOMPARE(server.requests().size(), 1);
    const LoopbackRequest request = server.requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer org token"));
    QCOMPARE(request.header("Accept"), QByteArray("application/json"));
    const QUrl sent(request.path);
    QCOMPARE(sent.path(), u"/v1/metrics/"_s);
    // Both ends are included: 17 to 28 February are twelve days, and 1 and 2 March make fourteen.
    // The lists are compared in order, so the order of the query items matters too.
    const QList<std::pair<QString, QString>> expected{{u"start_date"_s, u"2026-02-17"_s},
                                                      {u"end_date"_s, u"2026-03-02"_s},
                                                      {u"interval"_s, u"day"_s},
                                                      {u"timezone"_s, u"Pacific/Kiritimati"_s}};
    // Full decoding lets the zone name be compared with a plain slash, whether or not it was
    // percent-encoded when sent.
    QCOMPARE(QUrlQuery(sent).queryItems(QUrl::FullyDecoded), expected);
}

// Refused credentials, 401 and 403, have an error of their own. The rest count as network errors,
// including 201 and 204, so a success code other than 200 is not enough.
void tst_PolarService::statuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<PolarError>("error");
    QTest::newRow("401") << 401 << PolarError::unauthorized;
    QTest::newRow("403") << 403 << PolarError::unauthorized;
    QTest::newRow("201") << 201 << PolarError::network;
    QTest::newRow("204") << 204 << PolarError::network;
    QTest::newRow("429") << 429 << PolarError::network;
    QTest::newRow("500") << 500 << PolarError::network;
}

void tst_PolarService::statuses()
{
    QFETCH(int, status);
    QFETCH(PolarError, error);
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    // The body is readable in each row, so the status alone must cause the refusal.
    server.route("GET", u"/v1/metrics/"_s, LoopbackResponse::json(polarPeriods(2), status));
    const auto result = QCoro::waitFor(PolarService::snapshot(u"tok"_s, QDateTime::currentDateTimeUtc(),
                                                              QTimeZone::utc(), server.url()));
    QVERIFY(!result);
    QCOMPARE(result.error(), error);
}

} // namespace PolarServiceTest

// The guiless main still creates a QCoreApplication, whose event loop QCoro::waitFor needs while
// the loopback server answers.
QTEST_GUILESS_MAIN(PolarServiceTest::tst_PolarService)
#include "tst_PolarService.moc"
