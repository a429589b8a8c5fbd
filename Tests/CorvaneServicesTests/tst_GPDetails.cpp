/*
 * Runs GPService's app details and review summary against a loopback HTTP server, checking both
 * the parsed values and the requests that were sent. Status texts and the account summary's JSON
 * are tested without the network. One server, started once, is shared by the whole class, and its
 * request log is emptied before each test row so that counts and orders start from zero. The
 * details test installs a handler that plays the remote side of an edit and takes it away again
 * when the row ends.
 */
#include "CorvaneServices/Stores/GPService.h"

#include "CorvaneModels/Stores/GPAccountSummary.h"
#include "CorvanePlatform/Json/Json.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace GPDetailsTest {

namespace {

const QString detailsToken = u"ya29.details"_s;
// Also the base from which the expected request list is built, so one change here moves both the
// route and the expectations.
const QString detailsEdit = u"/androidpublisher/v3/applications/com.example.app/edits"_s;

/// Track name to its answer; a track left out is answered 404.
using DetailsTracks = QMap<QString, LoopbackResponse>;

// Takes the release objects as comma-separated JSON text; empty input gives an empty array. The
// body names its track "t" whatever was asked for, so a track name in the result has to come from
// the request, not from the answer.
LoopbackResponse detailsTrack(const QByteArray &releases)
{
    return LoopbackResponse::json(R"({"track":"t","releases":[)"_ba + releases + "]}");
}

} // namespace

class tst_GPDetails : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
    }

    void init()
    {
        m_server.clearRequests();
    }

    // Tracks are expected to be tried in the order production, beta, alpha, internal, stopping at
    // the first usable release. The tracksRead column holds how far that search goes.
    void readsTitleAndRelease_data()
    {
        QTest::addColumn<LoopbackResponse>("listings");
        QTest::addColumn<DetailsTracks>("tracks");
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<std::optional<GPRelease>>("release");
        QTest::addColumn<QStringList>("tracksRead");

        // The title comes from the first listing, so "Beispiel" is expected although an en-US
        // listing follows.
        const LoopbackResponse listings = LoopbackResponse::json(
            R"({"listings":[{"language":"de-DE","title":"Beispiel"},{"language":"en-US","title":"Example"}]})");
        const LoopbackResponse live = detailsTrack(R"({"versionCodes":["42","41"],"status":"completed"})");
        // Of the codes 42 and 41 the first is taken, and since production is usable no other track
        // is read.
        QTest::newRow("production release, first of its codes")
            << listings << DetailsTracks{{u"production"_s, live}} << std::optional<QString>(u"Beispiel"_s)
            << std::optional<GPRelease>(GPRelease{u"42"_s, GPReleaseStatus::completed, u"production"_s})
            << QStringList{u"production"_s};
        QTest::newRow("empty production, beta rolling out")
            << listings
            << DetailsTracks{{u"production"_s, detailsTrack({})},
                             {u"beta"_s, detailsTrack(R"({"versionCodes":["7"],"status":"inProgress"})")}}
            << std::optional<QString>(u"Beispiel"_s)
            << std::optional<GPRelease>(GPRelease{u"7"_s, GPReleaseStatus::inProgress, u"beta"_s})
            << QStringList{u"production"_s, u"beta"_s};
        // Production's first release has no codes, so the track is passed over even though its
        // second release has code 9. Beta is not in the map and answers 404, which leads on to
        // alpha with code 3. Its status text "superseded" is expected to come out as draft,
        // whereas a missing status, as in the next row, rules the track out.
        QTest::newRow("first production release without codes: only the first counts")
            << listings
            << DetailsTracks{{u"production"_s,
                              detailsTrack(R"({"status":"draft"},{"versionCodes":["9"],"status":"completed"})")},
                             {u"alpha"_s, detailsTrack(R"({"versionCodes":["3"],"status":"superseded"})")}}
            << std::optional<QString>(u"Beispiel"_s)
            << std::optional<GPRelease>(GPRelease{u"3"_s, GPReleaseStatus::draft, u"alpha"_s})
            << QStringList{u"production"_s, u"beta"_s, u"alpha"_s};
        QTest::newRow("a release without a status skips its track")
            << LoopbackResponse::json(R"({"listings":[]})")
            << DetailsTracks{{u"production"_s, detailsTrack(R"({"versionCodes":["1"]})")},
                             {u"internal"_s, detailsTrack(R"({"versionCodes":["2"],"status":"halted"})")}}
            << std::optional<QString>()
            << std::optional<GPRelease>(GPRelease{u"2"_s, GPReleaseStatus::halted, u"internal"_s})
            << QStringList{u"production"_s, u"beta"_s, u"alpha"_s, u"internal"_s};
        // Four 404 answers leave the release empty but do not fail the call: the title is still
        // returned.
        QTest::newRow("every track failing") << listings << DetailsTracks{} << std::optional<QString>(u"Beispiel"_s)
                                             << std::optional<GPRelease>()
                                             << QStringList{u"production"_s, u"beta"_s, u"alpha"_s, u"internal"_s};
        // A refused listings request costs only the title; the tracks are still read and the edit
        // is still deleted.
        QTest::newRow("listings refused") << LoopbackResponse::json(R"({"error":{}})", 403)
                                          << DetailsTracks{{u"production"_s, live}} << std::optional<QString>()
                                          << std::optional<GPRelease>(
                                                 GPRelease{u"42"_s, GPReleaseStatus::completed, u"production"_s})
                                          << QStringList{u"production"_s};
        QTest::newRow("a listing without a title")
            << LoopbackResponse::json(R"({"listings":[{"language":"en-US"}]})") << DetailsTracks{{u"production"_s, live}}
            << std::optional<QString>()
            << std::optional<GPRelease>(GPRelease{u"42"_s, GPReleaseStatus::completed, u"production"_s})
            << QStringList{u"production"_s};
    }

    void readsTitleAndRelease()
    {
        QFETCH(LoopbackResponse, listings);
        QFETCH(DetailsTracks, tracks);
        QFETCH(std::optional<QString>, title);
        QFETCH(std::optional<GPRelease>, release);
        QFETCH(QStringList, tracksRead);
        // Plays the remote side: POST opens edit "E1", DELETE drops it, and a GET is told apart by
        // the end of its path. The row's answers are captured by value, so the handler does not
        // depend on this function's locals.
        m_server.setHandler([listings, tracks](const LoopbackRequest &request) {
            if (request.method == "POST")
                return LoopbackResponse::json(R"({"id":"E1"})");
            if (request.method == "DELETE")
                return LoopbackResponse{.status = 204};
            if (request.path.endsWith(u"/listings"_s))
                return listings;
            // The last path segment is the track name: ".../edits/E1/tracks/beta" looks up "beta".
            return tracks.value(request.path.section(u'/', -1), LoopbackResponse::json(R"({"error":{}})", 404));
        });

        // The temporary service lives until the end of the full expression, and so for the whole
        // wait.
        const std::optional<GPService::AppDetails> details =
            QCoro::waitFor(GPService(m_server.url()).appDetails(u"com.example.app"_s, detailsToken));
        QVERIFY(details);
        QCOMPARE(details->title, title);
        QCOMPARE(details->release, release);

        // The list is exact and ordered: open, listings, tracks, delete. An extra track read, a
        // skipped delete or a delete sent too early would all fail the comparison.
        QStringList expected{u"POST "_s + detailsEdit, u"GET "_s + detailsEdit + u"/E1/listings"_s};
        for (const QString &track : tracksRead)
            expected.append(u"GET "_s + detailsEdit + u"/E1/tracks/"_s + track);
        expected.append(u"DELETE "_s + detailsEdit + u"/E1"_s);
        QStringList sent;
        for (const LoopbackRequest &request : m_server.requests()) {
            sent.append(QString::fromLatin1(request.method) + u' ' + request.path);
            // Comparing the whole value list demands exactly one Authorization header on each
            // request, the closing DELETE included.
            QCOMPARE(request.headerValues("Authorization"), QList<QByteArray>{"Bearer "_ba + detailsToken.toLatin1()});
        }
        QCOMPARE(sent, expected);
        // init() clears only the request log, so the handler has to be taken away here or it would
        // still be set for the next test.
        m_server.setHandler({});
    }

    // When the edit cannot be opened there is nothing to read or drop: the result is empty and the
    // refused POST stays the only request.
    void noEditNoDetails()
    {
        m_server.route("POST", detailsEdit, LoopbackResponse::json(R"({"error":{"code":401}})", 401));
        QVERIFY(!QCoro::waitFor(GPService(m_server.url()).appDetails(u"com.example.app"_s, detailsToken)));
        QCOMPARE(m_server.requests().size(), 1);
    }

    void summarisesReviews_data()
    {
        QTest::addColumn<LoopbackResponse>("answer");
        QTest::addColumn<std::optional<GPReviewsSummary>>("summary");
        const QByteArray five = R"({"reviewId":"a","comments":[{"userComment":{"text":"x","starRating":5}}]})";
        // Only a review's first comment counts, so the rating of 1 in second place must not lower
        // the average.
        const QByteArray four = R"({"reviewId":"b","comments":[{"userComment":{"starRating":4}},
                                     {"userComment":{"starRating":1}}]})";
        const QByteArray replyFirst = R"({"reviewId":"c","comments":[{"developerComment":{"text":"Thanks"}},
                                           {"userComment":{"starRating":1}}]})";
        // The counted ratings are 5 and 4, giving (5 + 4) / 2 = 4.5 over 2 reviews. Had the review
        // that opens with a developer reply been counted with its 1, the result would be 10 / 3
        // over 3.
        QTest::newRow("two rated, a reply first does not count")
            << LoopbackResponse::json(R"({"reviews":[)"_ba + five + ',' + four + ',' + replyFirst + "]}")
            << std::optional<GPReviewsSummary>(GPReviewsSummary{4.5, 2});
        // Having nothing to average gives no summary at all, rather than an average of zero.
        QTest::newRow("no reviews member") << LoopbackResponse::json("{}") << std::optional<GPReviewsSummary>();
        QTest::newRow("no user comments") << LoopbackResponse::json(R"({"reviews":[)"_ba + replyFirst + R"(,{"reviewId":"d"}]})")
                                          << std::optional<GPReviewsSummary>();
        // One user comment without a rating voids the whole summary, even though the other review
        // has a valid 5.
        QTest::newRow("a rating missing")
            << LoopbackResponse::json(R"({"reviews":[)"_ba + five + R"(,{"comments":[{"userComment":{"text":"?"}}]}]})")
            << std::optional<GPReviewsSummary>();
        // The body would parse to a valid summary, so this row shows that the status decides
        // first.
        QTest::newRow("refused") << LoopbackResponse::json(R"({"reviews":[)"_ba + five + "]}", 401)
                                 << std::optional<GPReviewsSummary>();
    }

    void summarisesReviews()
    {
        QFETCH(LoopbackResponse, answer);
        QFETCH(std::optional<GPReviewsSummary>, summary);
        // The package name "a b/c" has to arrive percent-encoded as one path segment; a bare slash
        // would split it in two.
        m_server.route("GET", u"/androidpublisher/v3/applications/a%20b%2Fc/reviews"_s, answer);
        QCOMPARE(QCoro::waitFor(GPService(m_server.url()).reviewsSummary(u"a b/c"_s, detailsToken)), summary);
        QCOMPARE(m_server.requests().size(), 1);
        // The route above is given without a query, so this comparison is what pins maxResults=20.
        // The count before it shows that a single page is fetched.
        QCOMPARE(m_server.requests().constFirst().path,
                 u"/androidpublisher/v3/applications/a%20b%2Fc/reviews?maxResults=20"_s);
    }

    void labelsStatuses_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<std::optional<GPReleaseStatus>>("status");
        QTest::addColumn<QString>("shown");
        QTest::newRow("draft") << u"draft"_s << std::optional(GPReleaseStatus::draft) << u"Draft"_s;
        QTest::newRow("in progress") << u"inProgress"_s << std::optional(GPReleaseStatus::inProgress) << u"Rolling out"_s;
        QTest::newRow("halted") << u"halted"_s << std::optional(GPReleaseStatus::halted) << u"Halted"_s;
        QTest::newRow("completed") << u"completed"_s << std::optional(GPReleaseStatus::completed) << u"Live"_s;
        // Matching is case-sensitive: "Completed" is no known status, so its label column stays
        // unused.
        QTest::newRow("another case") << u"Completed"_s << std::optional<GPReleaseStatus>() << QString();
    }

    void labelsStatuses()
    {
        QFETCH(QString, raw);
        QFETCH(std::optional<GPReleaseStatus>, status);
        QFETCH(QString, shown);
        QCOMPARE(gpReleaseStatus(raw), status);
        if (status)
            QCOMPARE(gpReleaseStatusLabel(*status), shown);
    }

    // The title is required and the track optional: a title alone decodes, a track alone is
    // refused. Encoding is compared byte for byte, so the member order is part of the expectation.
    void summaryKeepsOnlyWhatItHas()
    {
        const Json::Result<GPAccountSummary> titleOnly = Json::decodeBytes<GPAccountSummary>(R"({"appTitle":"Example"})");
        QVERIFY(titleOnly);
        QCOMPARE(*titleOnly, GPAccountSummary{u"Example"_s});
        QVERIFY(!Json::decodeBytes<GPAccountSummary>(R"({"track":"beta"})"));
        QCOMPARE(Json::encodeBytes(GPAccountSummary{u"Example"_s, u"beta"_s}), R"({"appTitle":"Example","track":"beta"})"_ba);
    }
};

} // namespace GPDetailsTest

QTEST_GUILESS_MAIN(GPDetailsTest::tst_GPDetails)
#include "tst_GPDetails.moc"
