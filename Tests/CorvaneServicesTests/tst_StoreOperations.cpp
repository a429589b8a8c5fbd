// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"

#include "CorvaneServices/Stores/StoreOperations.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace StoreOperationsTest {

namespace {

// The package name in this path has to match the one in opsPlayApps(), or the requests would miss
// the routes.
const QString opsPlay = u"/androidpublisher/v3/applications/com.example.app"_s;

QByteArray opsAppStoreReviews(const QByteArray &id)
{
    return "{\"data\":[{\"id\":\"" + id + "\",\"attributes\":{\"rating\":4,\"createdDate\":\"2026-03-05T10:15:30Z\"}}]}";
}

// Builds a production track with one rollout in progress. The fraction is written as a JSON
// number, so 0.05 appears as "userFraction":0.05.
QByteArray opsTrack(double fraction)
{
    return R"({"track":"production","releases":[{"status":"inProgress","versionCodes":["42"],"userFraction":)"
           + QByteArray::number(fraction) + "}]}";
}

// Puts id and reply mark into one string, such as "googlePlay:g1 replied", so that a single list
// comparison checks which reviews are there, their order and which are answered.
QStringList opsIDs(const QList<StoreReview> &reviews)
{
    QStringList ids;
    for (const StoreReview &review : reviews)
        ids.append(review.id() + (review.hasReply ? u" replied"_s : u""_s));
    return ids;
}

// Sets just the App Store entry, so a refresh with this value concerns that store alone.
// opsPlayApps() does the same for Google Play.
StoreOperations::Apps opsAppStore(const QString &appID)
{
    StoreOperations::Apps apps;
    apps.appStore = StoreOperations::AppStoreApp{appID, u"Example"_s, u"jwt"_s};
    return apps;
}

StoreOperations::Apps opsPlayApps()
{
    StoreOperations::Apps apps;
    apps.googlePlay = StoreOperations::PlayApp{u"com.example.app"_s, u"Example"_s, u"ya29.ops"_s};
    return apps;
}

} // namespace

// Runs StoreOperations against one loopback server that plays all the stores, and checks both the
// requests sent and the state left behind.
class tst_StoreOperations : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;

    [[nodiscard]] std::unique_ptr<StoreOperations> operations() const
    {
        return std::make_unique<StoreOperations>(ASCService(m_server.url()), GPService(m_server.url(), m_server.url()),
                                                 HWService(m_server.url()));
    }

    // Routes a whole Google Play edit: open, read the track, write it, commit, delete. The id "e1"
    // from the first answer is part of the later paths. Calling this again with another fraction
    // changes what the next read of the track sees.
    void routePlayEdit(double fraction)
    {
        m_server.route("POST", opsPlay + u"/edits"_s, LoopbackResponse::json(R"({"id":"e1"})"));
        m_server.route("GET", opsPlay + u"/edits/e1/tracks/production"_s, LoopbackResponse::json(opsTrack(fraction)));
        m_server.route("PUT", opsPlay + u"/edits/e1/tracks/production"_s, LoopbackResponse::json("{}"));
        m_server.route("POST", opsPlay + u"/edits/e1:commit"_s, LoopbackResponse::json("{}"));
        m_server.route("DELETE", opsPlay + u"/edits/e1"_s, LoopbackResponse{.status = 204});
    }

    // Counts since the log was last cleared, so a test that refreshes first clears the log before
    // the step it wants to measure.
    [[nodiscard]] int requestsWith(const QByteArray &method) const
    {
        int count = 0;
        for (const LoopbackRequest &request : m_server.requests())
            count += request.method == method ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase() { QVERIFY(m_server.listen()); }
    void init() { m_server.clearRequests(); }

    void dropsAReviewRefreshThatANewerOneOvertook()
    {
        // The first app's answer comes last: the user picked the second app meanwhile.
        LoopbackResponse slow = LoopbackResponse::json(opsAppStoreReviews("first"));
        slow.delay = 300ms;
        m_server.route("GET", u"/v1/apps/111/customerReviews"_s, slow);
        m_server.route("GET", u"/v1/apps/222/customerReviews"_s, LoopbackResponse::json(opsAppStoreReviews("second")));
        const std::unique_ptr<StoreOperations> ops = operations();

        // Both refreshes are under way before either is awaited. The second ends first, because
        // the answer for app 111 is held back for 300 ms.
        QCoro::Task<void> first = ops->refreshReviews(opsAppStore(u"111"_s));
        QCoro::Task<void> second = ops->refreshReviews(opsAppStore(u"222"_s));
        QCoro::waitFor(std::move(second));
        // Waiting for the older refresh as well makes sure its late answer has arrived before the
        // state is checked.
        QCoro::waitFor(std::move(first));
        // Both requests do go out; what must be dropped is the answer of the older one.
        QCOMPARE(m_server.requests().size(), 2);
        QCOMPARE(opsIDs(ops->state().reviews), QStringList{u"appStore:second"_s});
        QVERIFY(!ops->state().reviewsBusy);
        QVERIFY(!ops->state().reviewsStale);
    }

    void repliesWithinTheStoresLimitAndMarksTheReview()
    {
        m_server.route("GET", opsPlay + u"/reviews"_s, LoopbackResponse::json(R"({"reviews":[
            {"reviewId":"g1","comments":[{"userComment":{"text":"Slow","starRating":2,"lastModified":{"seconds":"1700000000"}}}]}]})"));
        m_server.route("POST", opsPlay + u"/reviews/g1:reply"_s, LoopbackResponse::json(R"({"result":{}})"));
        const std::unique_ptr<StoreOperations> ops = operations();
        QCoro::waitFor(ops->refreshReviews(opsPlayApps()));
        const StoreReview review = ops->state().reviews.constFirst();

        // 351 characters are one too many and 350, further down, are just accepted. The refusal is
        // decided locally, with a message in the state.
        QVERIFY(!QCoro::waitFor(ops->replyToReview(review, QString(351, u'x'), opsPlayApps())));
        QCOMPARE(ops->state().reviewsStatus, u"Replies on Google Play can be at most 350 characters."_s);
        QVERIFY(!QCoro::waitFor(ops->replyToReview(review, u"  \n"_s, opsPlayApps())));
        // Neither the long reply nor the blank one may reach the server.
        QCOMPARE(requestsWith("POST"), 0);

        QVERIFY(QCoro::waitFor(ops->replyToReview(review, QString(350, u'x'), opsPlayApps())));
        // The routed review list contains no reply, so the mark has to come from the successful
        // reply itself and not from reading the list again.
        QCOMPARE(opsIDs(ops->state().reviews), QStringList{u"googlePlay:g1 replied"_s});
        // The successful reply also clears the message left by the refused one.
        QVERIFY(ops->state().reviewsStatus.isEmpty());
    }

    void refusesARolloutChangeWhenTheRolloutMoved()
    {
        routePlayEdit(0.05);
        const std::unique_ptr<StoreOperations> ops = operations();
        QCoro::waitFor(ops->refreshRelease(opsPlayApps()));
        // Copied before the routes change, so it stays at 5 % while the server moves on to 10 %.
        const PlayRollout confirmed = ops->state().playRollout.value();
        QCOMPARE(confirmed.percent(), 5);

        routePlayEdit(0.1); // raised by someone else after the user confirmed
        m_server.clearRequests();
        // Created after the refresh, so it records only the signals of the rollout change.
        QSignalSpy changes(ops.get(), &StoreOperations::stateChanged);
        const ReleaseChange done = QCoro::waitFor(ops->changePlayRollout(
            StoreOperations::PlayApp{u"com.example.app"_s, u"Example"_s, u"ya29.ops"_s}, confirmed,
            PlayRolloutChange::toFraction(0.2)));
        QCOMPARE(done.outcome, ReleaseChange::Outcome::releaseChanged);
        // The track is read again before writing. It shows 10 % and not the confirmed 5 %, so
        // nothing is written.
        QCOMPARE(requestsWith("PUT"), 0);
        QCOMPARE(ops->state().releaseStatus, done.sentence());
        QCOMPARE(ops->state().playRollout->percent(), 10); // the rollout as it is now
        QVERIFY(!ops->state().releaseMutating);
        QVERIFY(!changes.isEmpty());
    }

    void raisesTheConfirmedRollout()
    {
        routePlayEdit(0.05);
        const std::unique_ptr<StoreOperations> ops = operations();
        QCoro::waitFor(ops->refreshRelease(opsPlayApps()));
        m_server.clearRequests();
        // The server still reports the confirmed 5 %, so the change goes through with exactly one
        // PUT and leaves no message.
        const ReleaseChange done = QCoro::waitFor(ops->changePlayRollout(
            StoreOperations::PlayApp{u"com.example.app"_s, u"Example"_s, u"ya29.ops"_s}, *ops->state().playRollout,
            PlayRolloutChange::toFraction(0.1)));
        QVERIFY(done.applied());
        QCOMPARE(requestsWith("PUT"), 1);
        QVERIFY(ops->state().releaseStatus.isEmpty());
    }

    void endsQuietlyWhenGoneDuringARefresh()
    {
        LoopbackResponse slow = LoopbackResponse::json(opsAppStoreReviews("late"));
        slow.delay = 200ms;
        m_server.route("GET", u"/v1/apps/333/customerReviews"_s, slow);
        std::unique_ptr<StoreOperations> ops = operations();
        QCoro::Task<void> refresh = ops->refreshReviews(opsAppStore(u"333"_s));
        // The refresh is still waiting for its delayed answer here. It must end without touching
        // the destroyed object, so all that can be checked afterwards is that the wait returns and
        // that one request was made.
        ops.reset();
        QCoro::waitFor(std::move(refresh));
        QCOMPARE(m_server.requests().size(), 1);
    }
};

} // namespace StoreOperationsTest

QTEST_GUILESS_MAIN(StoreOperationsTest::tst_StoreOperations)
#include "tst_StoreOperations.moc"
