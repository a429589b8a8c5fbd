// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"

#include "CorvaneServices/Stores/ASCService.h"
#include "CorvaneServices/Stores/GPService.h"
#include "CorvaneServices/Stores/HWService.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreReviewRepliesTest {

namespace {

// Reaches ASCService as a plain argument and is expected back unchanged behind "Bearer " in the
// Authorization header.
const QString reviewsJwt = u"jwt.reviews"_s;
// Shared by the Google Play and AppGallery tests, which both expect it as a Bearer token.
const QString reviewsToken = u"ya29.reviews"_s;
// The package name is baked into this prefix, so a test that routes on it must also pass
// com.example.app to GPService, or the request misses the route.
const QString reviewsPlay = u"/androidpublisher/v3/applications/com.example.app"_s;
// Listing and replying use this same path; the routes differ only in GET and POST.
const QString reviewsGallery = u"/api/reviews/v1/manage/dev/reviews"_s;

// Turns ISO text, with or without milliseconds, into a UTC moment for the expected records. Text
// that does not parse gives an invalid QDateTime rather than an error, so a typo here shows up
// only as a failed comparison.
QDateTime reviewsAt(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
}

// Builds an expected record with the app name fixed to "Example", so a test that compares whole
// records has to pass that same name to the service. The values fill StoreReview by position: two
// swapped strings would still compile and only fail in the comparison. Leaving out the territory
// means that the store sent none.
StoreReview reviewsRecord(StoreKind store, const QString &id, const QString &app, qint64 rating,
                          std::optional<QString> title, const QString &body, std::optional<QString> author,
                          const QDateTime &date, bool replied, std::optional<QString> territory = std::nullopt)
{
    return StoreReview{store, id, app, u"Example"_s, rating, std::move(title), body, std::move(author), date, replied,
                       std::move(territory)};
}

} // namespace

// Each listing test serves canned JSON from a loopback server, lets the real service fetch and
// parse it, then checks both the records and the request that was sent. QCoro::waitFor() runs an
// event loop until the coroutine ends, which keeps the test functions linear. Parsing rules that
// need no request are checked directly on the static parseReviews() functions.
class tst_StoreReviewReplies : public QObject
{
    Q_OBJECT

private:
    // Shared by all test functions. Since init() only clears the recorded requests, a test
    // registers the routes it depends on itself.
    LoopbackHttpServer m_server;

private slots:
    // Runs once before the tests, because m_server.url() is handed to every service built later.
    // If listening fails, QtTest runs none of the test functions.
    void initTestCase() { QVERIFY(m_server.listen()); }
    // QtTest calls this before each test function and each data row, so constFirst() and the
    // request counts below refer to the current row alone.
    void init() { m_server.clearRequests(); }

    void listsAppStoreReviews()
    {
        // r1 has every field and a linked response, which marks it as replied. r2 has a null
        // title, no body and a response whose data is null, so it counts as not replied. r3 has no
        // relationships at all and a date without a time, which is read as no date.
        m_server.route("GET", u"/v1/apps/123/customerReviews"_s, LoopbackResponse::json(R"({"data":[
            {"type":"customerReviews","id":"r1","attributes":{"rating":5,"title":"Great","body":"Works","reviewerNickname":"kim",
             "createdDate":"2024-03-05T10:15:30.123-08:00","territory":"USA"},
             "relationships":{"response":{"data":{"type":"customerReviewResponses","id":"x"}}}},
            {"id":"r2","attributes":{"rating":2,"title":null,"createdDate":"2024-03-05T10:15:30-08:00"},
             "relationships":{"response":{"data":null}}},
            {"id":"r3","attributes":{"rating":3,"body":"Old","createdDate":"2024-03-05"}}],"included":[]})"));
        const std::optional<QList<StoreReview>> reviews =
            QCoro::waitFor(ASCService(m_server.url()).customerReviews(u"123"_s, u"Example"_s, reviewsJwt));
        // The store sends local time with an offset: 10:15:30.123 at -08:00 is 18:15:30.123 in
        // UTC. A missing body becomes an empty string, while a missing title or nickname stays
        // nullopt.
        const QList<StoreReview> expected{
            reviewsRecord(StoreKind::appStore, u"r1"_s, u"123"_s, 5, u"Great"_s, u"Works"_s, u"kim"_s,
                          reviewsAt(u"2024-03-05T18:15:30.123Z"_s), true),
            reviewsRecord(StoreKind::appStore, u"r2"_s, u"123"_s, 2, std::nullopt, QString(), std::nullopt,
                          reviewsAt(u"2024-03-05T18:15:30Z"_s), false),
            reviewsRecord(StoreKind::appStore, u"r3"_s, u"123"_s, 3, std::nullopt, u"Old"_s, std::nullopt,
                          StoreReview::farPast(), false)};
        QCOMPARE(reviews, expected);
        // The whole query is compared as text, so reordering its parameters in ASCService fails
        // here even if the store would accept it.
        QCOMPARE(m_server.requests().constFirst().path,
                 u"/v1/apps/123/customerReviews?limit=20&sort=-createdDate&include=response"_s);
        QCOMPARE(m_server.requests().constFirst().header("Authorization"), "Bearer jwt.reviews"_ba);
    }

    void unreadableReviewListsAreNoList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        // The first row fails by status and body together. The second answers 200 with a dated
        // review that lacks only its rating, and that one entry makes the whole list unreadable
        // instead of being skipped.
        QTest::newRow("error document") << R"({"errors":[{"status":"401"}]})"_ba << 401;
        QTest::newRow("a review without rating") << R"({"data":[{"id":"r","attributes":{"createdDate":"2024-03-05T10:15:30Z"}}]})"_ba << 200;
    }

    // The result has to be nullopt and not an empty list, so that a caller can tell a failed read
    // from an app without reviews.
    void unreadableReviewListsAreNoList()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        m_server.route("GET", u"/v1/apps/123/customerReviews"_s, LoopbackResponse::json(body, status));
        QCOMPARE(QCoro::waitFor(ASCService(m_server.url()).customerReviews(u"123"_s, u"Example"_s, reviewsJwt)),
                 std::nullopt);
    }

    void listsGooglePlayReviews()
    {
        // The first tab inside the trimmed text separates title from body, and later tabs stay in
        // the body: "  Title\tBody\twith tab \n" gives "Title" and "Body\twith tab". Text without
        // a tab is all body. An empty developerComment is enough to mark g1 as replied.
        m_server.route("GET", reviewsPlay + u"/reviews"_s, LoopbackResponse::json(R"({"reviews":[
            {"reviewId":"g1","authorName":"Ana","comments":[{"userComment":{"text":"  Title\tBody\twith tab \n","starRating":4,
              "lastModified":{"seconds":"1700000000","nanos":5}}},{"developerComment":{}}]},
            {"reviewId":"g2","comments":[{"developerComment":{"text":"Thanks"}}]},
            {"reviewId":"g3","comments":[{"userComment":{"text":"Just text","starRating":1}}]}]})"));
        const std::optional<QList<StoreReview>> reviews = QCoro::waitFor(
            GPService(m_server.url()).reviews(u"com.example.app"_s, u"Example"_s, reviewsToken));
        // g2 holds only a developer comment, so it yields no record, yet it does not spoil the
        // list. 1700000000 seconds is 2023-11-14T22:13:20Z, and the 5 nanoseconds leave no trace.
        // g3 has no lastModified and gets farPast().
        const QList<StoreReview> expected{
            reviewsRecord(StoreKind::googlePlay, u"g1"_s, u"com.example.app"_s, 4, u"Title"_s, u"Body\twith tab"_s,
                          u"Ana"_s, reviewsAt(u"2023-11-14T22:13:20Z"_s), true),
            reviewsRecord(StoreKind::googlePlay, u"g3"_s, u"com.example.app"_s, 1, std::nullopt, u"Just text"_s,
                          std::nullopt, StoreReview::farPast(), false)};
        QCOMPARE(reviews, expected);
        const LoopbackRequest request = m_server.requests().constFirst();
        QCOMPARE(request.path, reviewsPlay + u"/reviews?maxResults=50"_s);
        QCOMPARE(request.header("Authorization"), "Bearer ya29.reviews"_ba);
        QVERIFY(request.header("Accept").isEmpty());
    }

    // Seconds sent as a JSON number instead of a string make the whole list nullopt, unlike a
    // missing lastModified, which only costs the date. An object without "reviews" is a valid
    // empty list.
    void playSecondsMustBeText()
    {
        QCOMPARE(GPService::parseReviews(R"({"reviews":[{"reviewId":"g","comments":[{"userComment":{"starRating":1,"lastModified":{"seconds":1700000000}}}]}]})",
                                         u"p"_s, u"n"_s),
                 std::nullopt);
        QCOMPARE(GPService::parseReviews("{}", u"p"_s, u"n"_s), QList<StoreReview>());
    }

    // A date beyond what a moment holds reads as no date, whichever store sends it.
    void datesNoMomentHolds_data()
    {
        QTest::addColumn<QByteArray>("gallery");
        QTest::addColumn<QByteArray>("play");
        QTest::newRow("far beyond any year") << QByteArray("1e300") << QByteArray("1e300");
        QTest::newRow("far before any year") << QByteArray("-1e300") << QByteArray("-1e300");
        // The two columns differ because AppGallery sends milliseconds and Google Play seconds. A
        // signed 64-bit integer ends near 9.22e18, so 9.3e18 milliseconds is just too large, and
        // 9.3e15 seconds passes the same limit once multiplied by 1000.
        QTest::newRow("just past a whole number's range") << QByteArray("9.3e18") << QByteArray("9.3e15");
    }

    void datesNoMomentHolds()
    {
        QFETCH(QByteArray, gallery);
        QFETCH(QByteArray, play);
        // The value is spliced in as a bare JSON number here but inside quotes for Google Play
        // below, matching the type each parser accepts. Quoting it the other way round would test
        // the type check instead of the range.
        const std::optional<QList<StoreReview>> fromGallery = HWService::parseReviews(
            R"({"ret":{"rtnCode":0},"data":{"reviewList":[{"reviewId":"h","rating":3,"dateline":)" + gallery + "}]}}",
            u"a"_s, u"n"_s);
        // The review itself must survive a bad date. Checking the size first also keeps
        // constFirst() off an empty list.
        QVERIFY(fromGallery && fromGallery->size() == 1);
        QCOMPARE(fromGallery->constFirst().date, StoreReview::farPast());
        const std::optional<QList<StoreReview>> fromPlay = GPService::parseReviews(
            R"({"reviews":[{"reviewId":"g","comments":[{"userComment":{"starRating":1,"lastModified":{"seconds":")" + play
                + R"("}}}]}]})",
            u"p"_s, u"n"_s);
        QVERIFY(fromPlay && fromPlay->size() == 1);
        QCOMPARE(fromPlay->constFirst().date, StoreReview::farPast());
    }

    void listsAppGalleryReviewsOfThirtyDays()
    {
        // h2 carries an empty devReplyContent, which counts as no reply. Its missing content
        // becomes an empty body and its missing countryCode a territory of nullopt.
        m_server.route("GET", reviewsGallery, LoopbackResponse::json(R"({"ret":{"rtnCode":0},"data":{"reviewList":[
            {"reviewId":"h1","content":"Nice","rating":5,"dateline":1700000000000,"devReplyContent":"Thanks","countryCode":"MY"},
            {"reviewId":"h2","rating":2,"dateline":1700000000000,"devReplyContent":""}]}})"));
        // Passing a fixed moment as the current time makes the requested period, and so the
        // expected path, the same on every run.
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC).addMSecs(0);
        const std::optional<QList<StoreReview>> reviews = QCoro::waitFor(HWService(m_server.url()).reviews(
            u"10001"_s, u"Example"_s, u"MY,SG"_s, u"client-7"_s, reviewsToken, now));
        const QDateTime dateline = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
        const QList<StoreReview> expected{
            reviewsRecord(StoreKind::appGallery, u"h1"_s, u"10001"_s, 5, std::nullopt, u"Nice"_s, std::nullopt, dateline,
                          true, u"MY"_s),
            reviewsRecord(StoreKind::appGallery, u"h2"_s, u"10001"_s, 2, std::nullopt, QString(), std::nullopt, dateline,
                          false)};
        QCOMPARE(reviews, expected);
        const LoopbackRequest request = m_server.requests().constFirst();
        // The period is 30 days of 86400000 ms, or 2592000000 ms: 1700000000000 minus that is
        // 1697408000000. The comma between the countries stays unescaped.
        QCOMPARE(request.path, reviewsGallery + u"?appId=10001&beginTime=1697408000000&endTime=1700000000000"
                                                "&countries=MY,SG&limit=50"_s);
        QCOMPARE(request.header("client_id"), "client-7"_ba);
        QCOMPARE(request.header("Authorization"), "Bearer ya29.reviews"_ba);
    }

    // The return code in the body decides, not the list beside it: a non-zero code gives nullopt
    // although reviewList is present and empty. With code 0 and no data at all the result is an
    // empty list.
    void appGalleryCodeOtherThanZeroIsNoList()
    {
        m_server.route("GET", reviewsGallery,
                       LoopbackResponse::json(R"({"ret":{"rtnCode":204144641},"data":{"reviewList":[]}})"));
        QCOMPARE(QCoro::waitFor(HWService(m_server.url()).reviews(u"1"_s, u"n"_s, u"MY"_s, u"c"_s, reviewsToken)),
                 std::nullopt);
        QCOMPARE(HWService::parseReviews(R"({"ret":{"rtnCode":0}})", u"1"_s, u"n"_s), QList<StoreReview>());
    }

    void repliesOnEachStore_data()
    {
        QTest::addColumn<StoreKind>("store");
        QTest::addColumn<LoopbackResponse>("answer");
        QTest::addColumn<bool>("accepted");
        // A reply on the App Store counts only with 201, so even a 200 is a refusal.
        QTest::newRow("App Store 201") << StoreKind::appStore << LoopbackResponse::json("{}", 201) << true;
        QTest::newRow("App Store 200") << StoreKind::appStore << LoopbackResponse::json("{}", 200) << false;
        QTest::newRow("App Store 409") << StoreKind::appStore << LoopbackResponse::json("{}", 409) << false;
        QTest::newRow("Google Play 200") << StoreKind::googlePlay << LoopbackResponse::json(R"({"result":{}})") << true;
        QTest::newRow("Google Play 400") << StoreKind::googlePlay << LoopbackResponse::json("{}", 400) << false;
        // For AppGallery the return code outweighs the HTTP status: code 0 under a 500 is
        // accepted, code 1 in an ordinary answer is not. A body that is no JSON has no code and is
        // refused.
        QTest::newRow("AppGallery 500 with code 0") << StoreKind::appGallery
                                                    << LoopbackResponse::json(R"({"ret":{"rtnCode":0}})", 500) << true;
        QTest::newRow("AppGallery 200 with code 1") << StoreKind::appGallery
                                                    << LoopbackResponse::json(R"({"ret":{"rtnCode":1}})") << false;
        QTest::newRow("AppGallery not JSON") << StoreKind::appGallery << LoopbackResponse{.body = "<html>"} << false;
    }

    void repliesOnEachStore()
    {
        QFETCH(StoreKind, store);
        QFETCH(LoopbackResponse, answer);
        QFETCH(bool, accepted);
        const QString text = u"Thanks, fixed in 2.1"_s;
        bool replied = false;
        QJsonObject expected;
        // Each case routes the canned answer, sends the reply through its own service and sets the
        // JSON body that store expects. The checks after the switch are then common to all stores.
        switch (store) {
        case StoreKind::appStore:
            m_server.route("POST", u"/v1/customerReviewResponses"_s, answer);
            replied = QCoro::waitFor(ASCService(m_server.url()).replyToReview(u"r1"_s, text, reviewsJwt));
            expected = QJsonObject{{u"data"_s, QJsonObject{
                {u"type"_s, u"customerReviewResponses"_s},
                {u"attributes"_s, QJsonObject{{u"responseBody"_s, text}}},
                {u"relationships"_s, QJsonObject{{u"review"_s, QJsonObject{{u"data"_s, QJsonObject{{u"type"_s, u"customerReviews"_s}, {u"id"_s, u"r1"_s}}}}}}}}}};
            break;
        case StoreKind::googlePlay:
            m_server.route("POST", reviewsPlay + u"/reviews/g1:reply"_s, answer);
            replied = QCoro::waitFor(GPService(m_server.url()).replyToReview(u"com.example.app"_s, u"g1"_s, text, reviewsToken));
            expected = QJsonObject{{u"replyText"_s, text}};
            break;
        case StoreKind::appGallery: {
            m_server.route("POST", reviewsGallery, answer);
            // HWService takes the app, review and country from the record instead of separate
            // arguments, so the territory has to be set here for anything to be sent.
            const StoreReview review = reviewsRecord(StoreKind::appGallery, u"h1"_s, u"10001"_s, 5, std::nullopt, u"x"_s,
                                                     std::nullopt, QDateTime::currentDateTimeUtc(), false, u"MY"_s);
            replied = QCoro::waitFor(HWService(m_server.url()).replyToReview(review, text, u"client-7"_s, reviewsToken));
            expected = QJsonObject{{u"lang"_s, u"en_US"_s}, {u"appId"_s, u"10001"_s}, {u"reviewId"_s, u"h1"_s},
                                   {u"devReplyContent"_s, text}, {u"countryCode"_s, u"MY"_s}};
            break;
        }
        }
        QCOMPARE(replied, accepted);
        // Holds for refused replies as well: one call sends one request, with no second try.
        QCOMPARE(m_server.requests().size(), 1);
        const LoopbackRequest request = m_server.requests().constFirst();
        QCOMPARE(request.header("Content-Type"), "application/json"_ba);
        // Comparing parsed objects ignores key order and whitespace in the body.
        QCOMPARE(QJsonDocument::fromJson(request.body).object(), expected);
    }

    void appGalleryRepliesCarryFreshRequestIDs()
    {
        m_server.route("POST", reviewsGallery, LoopbackResponse::json(R"({"ret":{"rtnCode":0}})"));
        const HWService gallery(m_server.url());
        StoreReview review = reviewsRecord(StoreKind::appGallery, u"h1"_s, u"1"_s, 5, std::nullopt, u"x"_s, std::nullopt,
                                           QDateTime::currentDateTimeUtc(), false, u"SG"_s);
        QVERIFY(QCoro::waitFor(gallery.replyToReview(review, u"a"_s, u"c"_s, reviewsToken)));
        QVERIFY(QCoro::waitFor(gallery.replyToReview(review, u"b"_s, u"c"_s, reviewsToken)));
        const QByteArray first = m_server.requests().at(0).header("requestId");
        const QByteArray second = m_server.requests().at(1).header("requestId");
        // The ID has to be upper-case hexadecimal in groups of 8-4-4-4-12 without braces.
        // QUuid::toString() by default gives lower case with braces, which would not match.
        static const QRegularExpression upperUuid(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s);
        QVERIFY2(upperUuid.match(QString::fromLatin1(first)).hasMatch(), first.constData());
        // Both replies go through the same HWService object, so an ID created once per service
        // would fail here.
        QVERIFY(first != second);

        // Without a territory the reply returns false before any request goes out, which is why
        // the count below stays at 2.
        review.territory.reset();
        QVERIFY(!QCoro::waitFor(gallery.replyToReview(review, u"c"_s, u"c"_s, reviewsToken)));
        QCOMPARE(m_server.requests().size(), 2); // nothing sent without a country
    }
};

} // namespace StoreReviewRepliesTest

// Starts a QCoreApplication without a GUI, which is enough for the event loop that waitFor()
// needs. The moc include has to follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(StoreReviewRepliesTest::tst_StoreReviewReplies)
#include "tst_StoreReviewReplies.moc"
