/*
 * Tests three layers: single requests, withEdit(), which opens an edit, runs a body and drops the
 * edit, and the shared PlayEditQueue, which runs operations one after another. The loopback server
 * logs what it receives, so the tests can check order and count, and also that nothing was sent.
 * Log and handler are reset before each test row. The queue tests need no network, but they use
 * one shared queue, so each must let its operations finish or later ones would wait behind them.
 */
#include "CorvaneServices/Stores/GPService.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QPromise>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace GPServiceTest {

namespace {

const QString gpToken = u"ya29.play-token"_s;
// The service puts this prefix before the path it is given, so tests pass "/com.example.app/..."
// and expect the joined path on the server.
const QString gpApps = u"/androidpublisher/v3/applications"_s;

/// What a withEdit() body saw.
struct GPEditRun {
    // Gets one entry for each run of the body, so an empty list proves that the body never ran.
    QStringList edits;
};

// The captures live in the returned function object, not in the coroutine's frame, so that object
// must outlive the task. The shared pointer lets the test read the record after the edit is over.
std::function<QCoro::Task<std::optional<int>>(QString)> gpEditBody(std::shared_ptr<GPEditRun> run, int value)
{
    return [run, value](QString edit) -> QCoro::Task<std::optional<int>> {
        run->edits.append(edit);
        co_return value;
    };
}

/// An operation that logs its start and end and waits for `gate` in between.
std::function<QCoro::Task<int>()> gpGatedOperation(std::shared_ptr<QStringList> log, QString name,
                                                   QFuture<void> gate, int value)
{
    // The captures are used again after the wait, so the function object must stay alive until the
    // coroutine has ended, not just until it suspends.
    return [log, name, gate, value]() -> QCoro::Task<int> {
        log->append(name + u" start"_s);
        // The captured future is const here; the copy refers to the same shared state. A
        // default-constructed QFuture already counts as finished, so an operation given one runs
        // straight through without suspending.
        QFuture<void> waiting = gate;
        if (!waiting.isFinished())
            co_await waiting;
        log->append(name + u" end"_s);
        co_return value;
    };
}

} // namespace

class tst_GPService : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;

    // Each call makes a new service, so any ordering between two calls must come from state
    // outside the service object.
    [[nodiscard]] GPService service() const { return GPService(m_server.url()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
    }

    void init()
    {
        m_server.clearRequests();
        m_server.setHandler({});
    }

    // An HTTP error is still an answer: the 404 and 500 rows expect status and body to be handed
    // back unchanged, not an empty result.
    void sendsRequests_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<std::optional<QByteArray>>("body");
        QTest::addColumn<LoopbackResponse>("answer");
        QTest::newRow("GET without a body") << "GET"_ba << std::optional<QByteArray>() << LoopbackResponse::json("{}");
        QTest::newRow("POST with a body") << "POST"_ba << std::optional<QByteArray>(R"({"replyText":"Thanks"})"_ba)
                                          << LoopbackResponse::json(R"({"result":{}})");
        QTest::newRow("PUT answered 404") << "PUT"_ba << std::optional<QByteArray>("{}"_ba)
                                          << LoopbackResponse::json(R"({"error":{"code":404}})", 404);
        QTest::newRow("DELETE answered 500") << "DELETE"_ba << std::optional<QByteArray>()
                                             << LoopbackResponse{.status = 500, .body = "oops"};
    }

    void sendsRequests()
    {
        QFETCH(QByteArray, method);
        QFETCH(std::optional<QByteArray>, body);
        QFETCH(LoopbackResponse, answer);
        const QString path = u"/com.example.app/reviews?maxResults=10"_s;
        m_server.route(method, gpApps + path, answer);

        const std::optional<GPService::Answer> got = QCoro::waitFor(service().request(path, method, body, gpToken));
        QVERIFY(got);
        QCOMPARE(got->status, answer.status);
        QCOMPARE(got->body, answer.body);

        QCOMPARE(m_server.requests().size(), 1);
        const LoopbackRequest request = m_server.requests().constFirst();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, gpApps + path);
        QCOMPARE(request.headerValues("Authorization"), QList<QByteArray>{"Bearer "_ba + gpToken.toLatin1()});
        // A body brings exactly one JSON content type with it; without a body neither the header
        // nor any bytes may be sent.
        if (body) {
            QCOMPARE(request.headerValues("Content-Type"), QList<QByteArray>{"application/json"_ba});
            QCOMPARE(request.body, *body);
        } else {
            QVERIFY(request.header("Content-Type").isEmpty());
            QVERIFY(request.body.isEmpty());
        }
    }

    void refusesRequestsItMayNotSend_data()
    {
        QTest::addColumn<QUrl>("host");
        QTest::addColumn<QString>("path");
        // initTestCase() has already run when the data is built, so the address is valid. Pointing
        // at the live server means that a request let through would show up in its log.
        const QUrl here = m_server.url();
        // Joined to the prefix, this would read "applicationscom.example.app/edits".
        QTest::newRow("no leading slash") << here << u"com.example.app/edits"_s;
        // Resolved against the prefix, this would climb two levels and reach
        // "/androidpublisher/v2/x".
        QTest::newRow("dot segments out of the applications") << here << u"/../../v2/x"_s;
        // Percent-encoded dots stand for the same "..", so checking only the literal text would
        // miss them.
        QTest::newRow("encoded dot segments") << here << u"/%2E%2E/x"_s;
        // Plain http is accepted for the loopback server, as the other tests show, but not for
        // another host.
        QTest::newRow("plain http elsewhere") << QUrl(u"http://example.test"_s) << u"/com.example.app"_s;
    }

    void refusesRequestsItMayNotSend()
    {
        QFETCH(QUrl, host);
        QFETCH(QString, path);
        QVERIFY(!QCoro::waitFor(GPService(host).request(path, "GET", std::nullopt, gpToken)));
        QVERIFY(m_server.requests().isEmpty());
    }

    // The connection closes without an HTTP status, so there is no answer to return, unlike the
    // 500 row of sendsRequests.
    void transportFailureGivesNone()
    {
        m_server.route("GET", gpApps + u"/p"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close});
        QVERIFY(!QCoro::waitFor(service().request(u"/p"_s, "GET", std::nullopt, gpToken)));
    }

    void runsBodiesInsideEdits_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<LoopbackResponse>("insert");
        QTest::addColumn<LoopbackResponse>("drop");
        QTest::addColumn<std::optional<int>>("value");
        QTest::addColumn<QString>("packagePath"); // empty: nothing is sent

        // The id contains a slash on purpose: the body must receive "e/1" as it is, while the
        // DELETE path must carry it as "e%2F1".
        const LoopbackResponse opened = LoopbackResponse::json(R"({"id":"e/1","expiryTimeSeconds":"1"})");
        const LoopbackResponse dropped{.status = 204};
        QTest::newRow("opened and dropped") << u"com.example.app"_s << opened << dropped << std::optional<int>(7)
                                            << u"/com.example.app"_s;
        // Failing to drop the edit does not discard the body's result; 7 is still returned here
        // and in the next row.
        QTest::newRow("delete answered 500") << u"com.example.app"_s << opened << LoopbackResponse{.status = 500}
                                             << std::optional<int>(7) << u"/com.example.app"_s;
        // The headers promise 100 bytes but only one is sent, so the transfer breaks after the
        // status has arrived.
        QTest::newRow("delete answer cut off")
            << u"com.example.app"_s << opened
            << LoopbackResponse{.status = 200, .headers = {{"Content-Length", "100"}}, .body = "{"}
            << std::optional<int>(7) << u"/com.example.app"_s;
        QTest::newRow("package with delimiters") << u"a/b?c#d e"_s << opened << dropped << std::optional<int>(7)
                                                 << u"/a%2Fb%3Fc%23d%20e"_s;
        QTest::newRow("insert answered 403")
            << u"com.example.app"_s << LoopbackResponse::json(R"({"error":{"code":403}})", 403) << dropped
            << std::optional<int>() << u"/com.example.app"_s;
        // The id is a number instead of a string, which counts as no edit: the body does not run
        // and no delete follows.
        QTest::newRow("insert without an id") << u"com.example.app"_s << LoopbackResponse::json(R"({"id":5})")
                                              << dropped << std::optional<int>() << u"/com.example.app"_s;
        // Percent-encoding leaves dots unchanged, so this name would act as a parent segment in
        // the path. It has to be refused before anything is sent.
        QTest::newRow("package of two dots") << u".."_s << opened << dropped << std::optional<int>() << QString();
    }

    // Each row ends in one of three ways: nothing sent, only the insert sent, or the insert, the
    // body and the delete all carried out. The first two return early, since the later checks
    // would not apply.
    void runsBodiesInsideEdits()
    {
        QFETCH(QString, package);
        QFETCH(LoopbackResponse, insert);
        QFETCH(LoopbackResponse, drop);
        QFETCH(std::optional<int>, value);
        QFETCH(QString, packagePath);
        const QString edits = gpApps + packagePath + u"/edits"_s;
        m_server.route("POST", edits, insert);
        m_server.route("DELETE", edits + u"/e%2F1"_s, drop);

        auto run = std::make_shared<GPEditRun>();
        QCOMPARE(QCoro::waitFor(service().withEdit<int>(package, gpToken, gpEditBody(run, 7))), value);

        const QList<LoopbackRequest> requests = m_server.requests();
        if (packagePath.isEmpty()) {
            QVERIFY(requests.isEmpty());
            QVERIFY(run->edits.isEmpty());
            return;
        }
        QCOMPARE(requests.value(0).method, "POST"_ba);
        QCOMPARE(requests.value(0).path, edits);
        // The insert is a POST with neither body nor content type.
        QVERIFY(requests.value(0).header("Content-Type").isEmpty());
        QVERIFY(requests.value(0).body.isEmpty());
        if (!value) {
            QCOMPARE(requests.size(), 1); // no delete of an edit that never opened
            QVERIFY(run->edits.isEmpty());
            return;
        }
        QCOMPARE(run->edits, QStringList{u"e/1"_s});
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[1].method, "DELETE"_ba);
        QCOMPARE(requests[1].path, edits + u"/e%2F1"_s);
        QCOMPARE(requests[1].headerValues("Authorization"), QList<QByteArray>{"Bearer "_ba + gpToken.toLatin1()});
    }

    // Only the two POSTs have routes of their own; the handler answers the DELETEs. The 300 ms
    // delay gives the second edit ample time to overtake if edits were not serialised.
    void editsOfDifferentPackagesNeverOverlap()
    {
        // The first edit opens slowly: the second, of another package, waits until it is dropped.
        m_server.route("POST", gpApps + u"/com.slow/edits"_s,
                       LoopbackResponse{.status = 200, .body = R"({"id":"s"})", .delay = std::chrono::milliseconds(300)});
        m_server.route("POST", gpApps + u"/com.fast/edits"_s, LoopbackResponse::json(R"({"id":"f"})"));
        m_server.setHandler([](const LoopbackRequest &) { return LoopbackResponse{.status = 204}; });

        auto run = std::make_shared<GPEditRun>();
        QCoro::Task<std::optional<int>> slow = service().withEdit<int>(u"com.slow"_s, gpToken, gpEditBody(run, 1));
        QCoro::Task<std::optional<int>> fast = service().withEdit<int>(u"com.fast"_s, gpToken, gpEditBody(run, 2));
        // The later edit is awaited first, so it must make the earlier one progress too. Had the
        // fast edit not waited its turn, its POST would be logged before the slow edit's DELETE.
        QCOMPARE(QCoro::waitFor(std::move(fast)), std::optional<int>(2));
        QCOMPARE(QCoro::waitFor(std::move(slow)), std::optional<int>(1));

        QStringList order;
        for (const LoopbackRequest &request : m_server.requests())
            order.append(QString::fromLatin1(request.method) + u' ' + request.path.sliced(gpApps.size()));
        QCOMPARE(order, (QStringList{u"POST /com.slow/edits"_s, u"DELETE /com.slow/edits/s"_s,
                                     u"POST /com.fast/edits"_s, u"DELETE /com.fast/edits/f"_s}));
        QCOMPARE(run->edits, (QStringList{u"s"_s, u"f"_s}));
    }

    void queueRunsInOrderOfEntry()
    {
        auto log = std::make_shared<QStringList>();
        QPromise<void> gate;
        // A started but unfinished promise keeps operation 1 suspended after its "start" entry.
        gate.start();
        QCoro::Task<int> first = PlayEditQueue::shared().run(gpGatedOperation(log, u"1"_s, gate.future(), 1));
        QCoro::Task<int> second = PlayEditQueue::shared().run(gpGatedOperation(log, u"2"_s, QFuture<void>(), 2));
        // Gives operation 2 a chance to start too early; the log must still show only operation 1.
        QCoreApplication::processEvents();
        QCOMPARE(*log, QStringList{u"1 start"_s});

        gate.finish();
        // Waiting for the second operation first shows that it completes only after the first has
        // run to its end.
        QCOMPARE(QCoro::waitFor(std::move(second)), 2);
        QCOMPARE(QCoro::waitFor(std::move(first)), 1);
        QCOMPARE(*log, (QStringList{u"1 start"_s, u"1 end"_s, u"2 start"_s, u"2 end"_s}));
    }

    void callerThatStopsWaitingKeepsItsPlace()
    {
        auto log = std::make_shared<QStringList>();
        QPromise<void> gate;
        gate.start();
        {
            // The caller drops its task while the operation waits in the queue.
            QCoro::Task<int> abandoned = PlayEditQueue::shared().run(gpGatedOperation(log, u"1"_s, gate.future(), 1));
        }
        // Operation 1 has lost its task but still holds the queue, so this one must wait until the
        // gate opens.
        QCoro::Task<int> next = PlayEditQueue::shared().run(gpGatedOperation(log, u"2"_s, QFuture<void>(), 2));
        QCoreApplication::processEvents();
        QCOMPARE(*log, QStringList{u"1 start"_s});
        gate.finish();
        QCOMPARE(QCoro::waitFor(std::move(next)), 2);
        // "1 end" shows that the abandoned operation resumed and finished, rather than being
        // cancelled with its task, before operation 2 began.
        QCOMPARE(*log, (QStringList{u"1 start"_s, u"1 end"_s, u"2 start"_s, u"2 end"_s}));
    }
};

} // namespace GPServiceTest

QTEST_GUILESS_MAIN(GPServiceTest::tst_GPService)
#include "tst_GPService.moc"
