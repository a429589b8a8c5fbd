// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"

#include "CorvaneServices/Stores/ASCService.h"
#include "CorvaneServices/Stores/FBService.h"
#include "CorvaneServices/Stores/GPService.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreVitalsFeedbackTest {

namespace {

const QString vitalsToken = u"ya29.vitals"_s;
const QString vitalsCrash = u"/v1beta1/apps/com.example.app/crashRateMetricSet"_s;
const QString vitalsANR = u"/v1beta1/apps/com.example.app/anrRateMetricSet"_s;
// Cut-off shared by the TestFlight and Firebase feedback tests. It is inclusive: a submission
// stamped exactly 2026-03-01T00:00:00Z is counted, one stamped a second earlier is not.
const QDateTime vitalsSince(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);

// Freshness reply whose first entry is an HOURLY one dated 2000-01-01. The tests expect the date
// passed in here, so the reader has to pick the entry by its aggregation period and not by its
// position.
QByteArray vitalsFreshness(int year, int month, int day)
{
    return R"({"name":"x","freshnessInfo":{"freshnesses":[{"aggregationPeriod":"HOURLY","latestEndTime":{"year":2000,"month":1,"day":1}},)"
           R"({"aggregationPeriod":"DAILY","latestEndTime":{"year":)"
           + QByteArray::number(year) + R"(,"month":)" + QByteArray::number(month) + R"(,"day":)" + QByteArray::number(day)
           + R"(,"hours":0,"timeZone":{"id":"America/Los_Angeles"}}}]}})";
}

// Query reply with two rows. The first holds 0.5 for the metric and the second holds the wanted
// value behind an unrelated distinctUsers metric, so a reader gets the right number only by taking
// the last row and matching the metric by name. The value is written as a JSON string, the form
// the service accepts.
QByteArray vitalsRows(const QByteArray &metric, const QByteArray &value)
{
    return "{\"rows\":[{\"metrics\":[{\"metric\":\"" + metric + "\",\"decimalValue\":{\"value\":\"0.5\"}}]},"
           "{\"metrics\":[{\"metric\":\"distinctUsers\",\"decimalValue\":{\"value\":\"9\"}},{\"metric\":\""
           + metric + R"(","decimalValue":{"value":")" + value + "\"}}]}]}";
}

// Expected form of a day in the query body. The whole body is compared as one object, so an added
// key such as an hour would fail the test just as a wrong date would.
QJsonObject vitalsDay(int year, int month, int day)
{
    return QJsonObject{{u"year"_s, year}, {u"month"_s, month}, {u"day"_s, day},
                       {u"timeZone"_s, QJsonObject{{u"id"_s, u"America/Los_Angeles"_s}}}};
}

// Builds a submission list from pairs of creation time and comment. A null QByteArray leaves the
// comment key out, while "" writes an empty comment, so both cases can be tested. The texts go in
// without JSON escaping, so a quote or backslash in an argument would break the body. An empty
// list gives {"data":[]}.
QByteArray feedbackSubmissions(const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    QByteArray data;
    for (const auto &[created, comment] : entries) {
        if (!data.isEmpty())
            data += ',';
        data += "{\"type\":\"x\",\"id\":\"s\",\"attributes\":{\"createdDate\":\"" + created + '"'
                + (comment.isNull() ? QByteArray() : ",\"comment\":\"" + comment + '"') + "}}";
    }
    return "{\"data\":[" + data + "]}";
}

// ISODateWithMs reads times with and without a fraction, so this serves both "10:00:00Z" and
// "10:00:00.500Z". Text that does not parse gives an invalid QDateTime.
QDateTime feedbackAt(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toUTC();
}

} // namespace

class tst_StoreVitalsFeedback : public QObject
{
    Q_OBJECT

private:
    // One server stands in for all the store APIs and lives as long as the test object. Its
    // request log is shared state, which the tests read to check what was sent.
    LoopbackHttpServer m_server;

private slots:
    void initTestCase() { QVERIFY(m_server.listen()); }

    // QtTest calls this before each test function and again before each data row. The exact
    // request counts and positions checked below depend on the log starting empty.
    void init()
    {
        m_server.clearRequests();
        m_server.setHandler({});
    }

    // Follows the full path for both metric sets: a GET for the freshness, then a POST to ":query"
    // for the day it names. The freshness date is the end of the period, so an end of 1 March 2024
    // means the day measured is 29 February. The leap year makes plain arithmetic on the day
    // number fail here.
    void readsBothRatesOfTheLatestDay()
    {
        m_server.route("GET", vitalsCrash, LoopbackResponse::json(vitalsFreshness(2024, 3, 1)));
        m_server.route("POST", vitalsCrash + u":query"_s,
                       LoopbackResponse::json(vitalsRows("userPerceivedCrashRate28dUserWeighted", "0.0123")));
        m_server.route("GET", vitalsANR, LoopbackResponse::json(vitalsFreshness(2024, 3, 1)));
        m_server.route("POST", vitalsANR + u":query"_s,
                       LoopbackResponse::json(vitalsRows("userPerceivedAnrRate28dUserWeighted", "0.004")));

        // waitFor runs the event loop until the coroutine is done. The temporary service lives
        // until the end of this full expression, so it outlasts the coroutine that uses it.
        const std::optional<PlayVitals> vitals =
            QCoro::waitFor(GPService(m_server.url(), m_server.url()).vitals(u"com.example.app"_s, vitalsToken));
        // The day comes back as local midnight although the requests name Los Angeles: the
        // calendar date is kept, not converted between zones. The extra parentheses keep the
        // commas of the braced value from splitting the macro's arguments.
        QCOMPARE(vitals, (PlayVitals{0.0123, 0.004, QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::LocalTime)}));
        // QCOMPARE returns from the test on a mismatch, so the optional holds a value here. A
        // crash rate of 1.23 % is over its threshold, an ANR rate of 0.4 % is not.
        QVERIFY(vitals->crashOverThreshold());
        QVERIFY(!vitals->anrOverThreshold());

        // A GET and a POST for each of the two metric sets. The loop below tells the sets apart by
        // path, so it does not depend on the order in which they were asked.
        QCOMPARE(m_server.requests().size(), 4);
        for (const LoopbackRequest &request : m_server.requests()) {
            QCOMPARE(request.header("Authorization"), "Bearer ya29.vitals"_ba);
            if (request.method != "POST")
                continue;
            QCOMPARE(request.header("Content-Type"), "application/json"_ba);
            const QJsonObject query = QJsonDocument::fromJson(request.body).object();
            const QJsonObject timeline{{u"aggregationPeriod"_s, u"DAILY"_s},
                                       {u"startTime"_s, vitalsDay(2024, 2, 29)},
                                       {u"endTime"_s, vitalsDay(2024, 3, 1)}};
            // The query path is the set's path plus ":query", hence the prefix test.
            const QString metric = request.path.startsWith(vitalsCrash) ? u"userPerceivedCrashRate28dUserWeighted"_s
                                                                        : u"userPerceivedAnrRate28dUserWeighted"_s;
            // The window from 29 February to 1 March covers one day. Each query asks for its own
            // metric only, even though the canned reply also carries distinctUsers.
            QCOMPARE(query, (QJsonObject{{u"timelineSpec"_s, timeline}, {u"metrics"_s, QJsonArray{metric}}}));
        }
    }

    // Each row breaks the crash side at a different step while the ANR side stays good. The
    // expected value is then the same throughout: no crash rate, an ANR rate of 0.005, and the day
    // before the ANR set's end date, 2024-01-01, which is 2023-12-31.
    void oneFailedRateLeavesTheOther_data()
    {
        QTest::addColumn<LoopbackResponse>("crashFreshness");
        QTest::addColumn<QByteArray>("crashRows");
        QTest::addColumn<std::optional<PlayVitals>>("expected");
        const QDateTime newYearsEve(QDate(2023, 12, 31), QTime(0, 0), Qt::LocalTime);
        QTest::newRow("crash freshness 403")
            << LoopbackResponse::json("{}", 403) << QByteArray() << std::optional<PlayVitals>(PlayVitals{std::nullopt, 0.005, newYearsEve});
        QTest::newRow("no daily entry")
            << LoopbackResponse::json(R"({"freshnessInfo":{"freshnesses":[]}})") << QByteArray()
            << std::optional<PlayVitals>(PlayVitals{std::nullopt, 0.005, newYearsEve});
        // A bare JSON number is not accepted as a rate: 0.1 here reads as missing, where the
        // string "0.1" would have the expected form.
        QTest::newRow("value as a number")
            << LoopbackResponse::json(vitalsFreshness(2024, 1, 1))
            << R"({"rows":[{"metrics":[{"metric":"userPerceivedCrashRate28dUserWeighted","decimalValue":{"value":0.1}}]}]})"_ba
            << std::optional<PlayVitals>(PlayVitals{std::nullopt, 0.005, newYearsEve});
        // A well-formed reply without rows means the rate is unknown. It must not turn into a rate
        // of zero.
        QTest::newRow("no rows") << LoopbackResponse::json(vitalsFreshness(2024, 1, 1)) << R"({"rows":[]})"_ba
                                 << std::optional<PlayVitals>(PlayVitals{std::nullopt, 0.005, newYearsEve});
    }

    void oneFailedRateLeavesTheOther()
    {
        QFETCH(LoopbackResponse, crashFreshness);
        QFETCH(QByteArray, crashRows);
        QFETCH(std::optional<PlayVitals>, expected);
        m_server.route("GET", vitalsCrash, crashFreshness);
        m_server.route("POST", vitalsCrash + u":query"_s, LoopbackResponse::json(crashRows));
        m_server.route("GET", vitalsANR, LoopbackResponse::json(vitalsFreshness(2024, 1, 1)));
        m_server.route("POST", vitalsANR + u":query"_s,
                       LoopbackResponse::json(vitalsRows("userPerceivedAnrRate28dUserWeighted", "0.005")));
        QCOMPARE(QCoro::waitFor(GPService(m_server.url(), m_server.url()).vitals(u"com.example.app"_s, vitalsToken)),
                 expected);
    }

    // With neither rate there is no result at all, not a PlayVitals with two empty fields. The
    // count of two shows that a failed freshness GET is not followed by a query.
    void bothRatesFailingIsNoVitals()
    {
        for (const QString &set : {vitalsCrash, vitalsANR})
            m_server.route("GET", set, LoopbackResponse::json(R"({"error":{"code":401}})", 401));
        QCOMPARE(QCoro::waitFor(GPService(m_server.url(), m_server.url()).vitals(u"com.example.app"_s, vitalsToken)),
                 std::nullopt);
        QCOMPARE(m_server.requests().size(), 2);
    }

    // In the expected values the first number counts crash submissions and the second screenshots,
    // followed by the comment and the time of the newest submission.
    void testFlightFeedbackSinceAMoment_data()
    {
        QTest::addColumn<LoopbackResponse>("crashes");
        QTest::addColumn<LoopbackResponse>("screenshots");
        QTest::addColumn<std::optional<BetaFeedback>>("expected");
        const QByteArray empty = R"({"data":[]})";
        QTest::newRow("both empty: zero, not absent")
            << LoopbackResponse::json(empty) << LoopbackResponse::json(empty) << std::optional<BetaFeedback>(BetaFeedback{});
        // The failed crash list counts as 0. Of the five screenshots, the one before the cut-off
        // and the one with only a date are dropped, which leaves 3. The newest is the second in
        // the list, so its time is found by comparing and not by position. Its comment is empty,
        // so "Looks off" is used.
        QTest::newRow("crashes fail, three screenshots")
            << LoopbackResponse::json(R"({"errors":[]})", 401)
            << LoopbackResponse::json(feedbackSubmissions({{"2026-03-02T10:00:00Z", "Looks off"},
                                                           {"2026-03-03T10:00:00.500Z", ""},
                                                           {"2026-03-01T00:00:00Z", QByteArray()},
                                                           {"2026-02-28T23:59:59Z", "Too early"},
                                                           {"2026-03-04", "Date only"}}))
            << std::optional<BetaFeedback>(BetaFeedback{0, 3, u"Looks off"_s, feedbackAt("2026-03-03T10:00:00.500Z")});
        // The newest submission is a crash from 5 March without a comment. The text then comes
        // from the older crash of 2 March, although the screenshot note of 4 March is more recent.
        QTest::newRow("newest kind speaks, with its own older comment")
            << LoopbackResponse::json(feedbackSubmissions({{"2026-03-05T00:00:00Z", QByteArray()}, {"2026-03-02T00:00:00Z", "Crashed on start"}}))
            << LoopbackResponse::json(feedbackSubmissions({{"2026-03-04T00:00:00Z", "Screenshot note"}}))
            << std::optional<BetaFeedback>(BetaFeedback{2, 1, u"Crashed on start"_s, feedbackAt("2026-03-05T00:00:00Z")});
        // When the newest kind has no comment at all, the other kind's text is not borrowed.
        QTest::newRow("newest kind without comments has none")
            << LoopbackResponse::json(feedbackSubmissions({{"2026-03-05T00:00:00Z", QByteArray()}}))
            << LoopbackResponse::json(feedbackSubmissions({{"2026-03-04T00:00:00Z", "Screenshot note"}}))
            << std::optional<BetaFeedback>(BetaFeedback{1, 1, std::nullopt, feedbackAt("2026-03-05T00:00:00Z")});
        // Text that is not JSON and an object without a data list both count as failures, unlike
        // the empty list in the first row.
        QTest::newRow("both fail") << LoopbackResponse::json("<html>") << LoopbackResponse::json(R"({"errors":[]})")
                                   << std::optional<BetaFeedback>();
    }

    void testFlightFeedbackSinceAMoment()
    {
        QFETCH(LoopbackResponse, crashes);
        QFETCH(LoopbackResponse, screenshots);
        QFETCH(std::optional<BetaFeedback>, expected);
        m_server.route("GET", u"/v1/apps/123/betaFeedbackCrashSubmissions"_s, crashes);
        m_server.route("GET", u"/v1/apps/123/betaFeedbackScreenshotSubmissions"_s, screenshots);
        QCOMPARE(QCoro::waitFor(ASCService(m_server.url()).betaFeedback(u"123"_s, vitalsSince, u"jwt"_s)), expected);
        // The two requests may arrive in either order, so the paths are sorted before comparing.
        // This also proves that nothing else was requested. The logged paths include the query
        // string, which the routes above leave out.
        QStringList paths;
        for (const LoopbackRequest &request : m_server.requests())
            paths.append(request.path);
        paths.sort();
        QCOMPARE(paths, (QStringList{
                            u"/v1/apps/123/betaFeedbackCrashSubmissions?sort=-createdDate&limit=100&fields[betaFeedbackCrashSubmissions]=createdDate,comment"_s,
                            u"/v1/apps/123/betaFeedbackScreenshotSubmissions?sort=-createdDate&limit=100&fields[betaFeedbackScreenshotSubmissions]=createdDate,comment"_s}));
    }

    // The last column is the number of requests, which shows how far the fallback went. Report "c"
    // lies before the cut-off, so two are counted, and they go into the second number. The newest
    // report, "a", sets the time, but its text is empty, so the comment comes from "b".
    void firebaseFeedbackFallsBackToTheNewestRelease_data()
    {
        QTest::addColumn<LoopbackResponse>("all");
        QTest::addColumn<LoopbackResponse>("releases");
        QTest::addColumn<std::optional<BetaFeedback>>("expected");
        QTest::addColumn<int>("requests");
        const QByteArray reports = R"({"feedbackReports":[
            {"name":"a","text":"","createTime":"2026-03-06T08:00:00Z"},
            {"name":"b","text":"Button is cut off","createTime":"2026-03-05T08:00:00.25Z"},
            {"name":"c","text":"Old","createTime":"2026-02-01T08:00:00Z"}]})";
        const std::optional<BetaFeedback> read(BetaFeedback{0, 2, u"Button is cut off"_s, feedbackAt("2026-03-06T08:00:00Z")});
        QTest::newRow("all releases") << LoopbackResponse::json(reports) << LoopbackResponse::json("{}") << read << 1;
        // Three requests: all releases (refused), the release list, then the reports of release
        // r1.
        QTest::newRow("all releases refused: newest release")
            << LoopbackResponse::json("{}", 403)
            << LoopbackResponse::json(R"({"releases":[{"name":"projects/555/apps/1:555:android:ab/releases/r1"}]})") << read << 3;
        // The refusal is followed by the release list, but that names no release to ask, so the
        // result is absent after two requests.
        QTest::newRow("no releases") << LoopbackResponse::json("{}", 403) << LoopbackResponse::json("{}")
                                     << std::optional<BetaFeedback>() << 2;
        // A successful reply without the reports key means zero feedback. It must not start the
        // fallback, hence one request.
        QTest::newRow("empty object") << LoopbackResponse::json("{}") << LoopbackResponse::json("{}")
                                      << std::optional<BetaFeedback>(BetaFeedback{}) << 1;
    }

    void firebaseFeedbackFallsBackToTheNewestRelease()
    {
        QFETCH(LoopbackResponse, all);
        QFETCH(LoopbackResponse, releases);
        QFETCH(std::optional<BetaFeedback>, expected);
        QFETCH(int, requests);
        // The project number in the path, 555, is the second part of the app id.
        const QString base = u"/v1/projects/555/apps/1:555:android:ab/releases"_s;
        m_server.route("GET", base + u"/-/feedbackReports"_s, all);
        m_server.route("GET", base, releases);
        // This route matters only in the row that falls back. Its two reports give the same
        // expected value as the reply for all releases.
        m_server.route("GET", base + u"/r1/feedbackReports"_s, all.status == 200 ? all : LoopbackResponse::json(R"({"feedbackReports":[
            {"text":"","createTime":"2026-03-06T08:00:00Z"},{"text":"Button is cut off","createTime":"2026-03-05T08:00:00.25Z"}]})"));
        const FBService firebase(m_server.url(), m_server.url());
        QCOMPARE(QCoro::waitFor(firebase.feedback(u"1:555:android:ab"_s, vitalsSince, vitalsToken)), expected);
        QCOMPARE(m_server.requests().size(), requests);
        QCOMPARE(m_server.requests().constFirst().path, base + u"/-/feedbackReports?pageSize=100"_s);
        // The size check above makes index 2 valid. The steps run one after another, so the third
        // request is the one for the single release.
        if (requests == 3)
            QCOMPARE(m_server.requests().at(2).path, base + u"/r1/feedbackReports?pageSize=100"_s);
    }

    // An id without colons has no project number to build a path from. The result is absent, and
    // the empty log shows that the token was not sent anywhere.
    void firebaseAppWithoutProjectNumberSendsNothing()
    {
        QCOMPARE(QCoro::waitFor(FBService(m_server.url(), m_server.url()).feedback(u"justone"_s, vitalsSince, vitalsToken)),
                 std::nullopt);
        QVERIFY(m_server.requests().isEmpty());
    }
};

} // namespace StoreVitalsFeedbackTest

// Runs the tests under a QCoreApplication, which gives the event loop that the server and the
// coroutines need without requiring a display.
QTEST_GUILESS_MAIN(StoreVitalsFeedbackTest::tst_StoreVitalsFeedback)
#include "tst_StoreVitalsFeedback.moc"
