/*
 * Runs NetShared's requests against a loopback HTTP server in the same process and checks what
 * comes back. The request tests script a route on the shared server, send through NetShared::send
 * while QCoro::waitFor turns the event loop, then compare the NetResponse's error, status and
 * body. The session belongs to a thread and is shared by the requests made there, so one test can
 * leave connections behind for the next.
 */
#include "CorvaneServices/Networking/NetShared.h"

#include "CorvaneServices/Networking/NameLookups.h"

#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"

#include <QCoro/QCoroTask>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryFile>
#include <QtCore/QThread>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace std::chrono_literals;
namespace NetSharedTest {

using Error = NetResponse::Error;

namespace {

// Frames a body in HTTP chunked coding: each piece is preceded by its size in hexadecimal, and a
// piece of size zero ends the message. 5000 bytes in chunks of 500 give ten pieces headed "1f4".
// An empty body gives the end marker alone. The chunk size must be above zero, or the loop would
// not advance.
QByteArray chunked(const QByteArray &body, qsizetype chunkSize)
{
    QByteArray framed;
    for (qsizetype at = 0; at < body.size(); at += chunkSize) {
        const QByteArray chunk = body.mid(at, chunkSize);
        // The size comes from the piece itself, because mid() returns fewer bytes than asked for
        // at the end of the body.
        framed += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return framed + "0\r\n\r\n";
}

} // namespace

class tst_NetShared : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs no test function when initTestCase fails, so no test meets a server that is
        // not listening.
        QVERIFY(m_server.listen());
    }

    void sessionIsSharedPerThreadWithTheTwelveSecondLimits()
    {
        QCOMPARE(NetShared::requestTimeout, 12s);
        QCOMPARE(NetShared::resourceTimeout, 12s);
        QNetworkAccessManager *mine = &NetShared::session();
        QCOMPARE(&NetShared::session(), mine);
        QCOMPARE(mine->transferTimeout(), 12000);

        QNetworkAccessManager *other = nullptr;
        // The lambda runs on the new thread and so asks for that thread's session. Only the
        // address is kept for comparison, since the manager need not outlive its thread.
        std::unique_ptr<QThread> thread(QThread::create([&] { other = &NetShared::session(); }));
        thread->start();
        // The wait must come before the pointer is read: it orders the other thread's write ahead
        // of the checks.
        QVERIFY(thread->wait(5000));
        QVERIFY(other && other != mine);
    }

    void okAcceptsExactly200_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("expected");
        // 201 and 204 are successes in HTTP and 304 is no error either, yet only 200 is expected
        // to pass.
        for (int status : {200, 201, 204, 304, 404, 500})
            QTest::addRow("HTTP %d", status) << status << (status == 200);
    }

    void okAcceptsExactly200()
    {
        QFETCH(int, status);
        QFETCH(bool, expected);
        m_server.route("GET", u"/status"_qs, LoopbackResponse{.status = status, .body = "x"});

        // The first half checks the overload that takes a raw reply, the second the one that takes
        // a NetResponse; both must agree for the same status.
        std::unique_ptr<QNetworkReply> reply(NetShared::session().get(QNetworkRequest(m_server.url(u"/status"))));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(NetShared::ok(reply.get()), expected);

        const NetResponse response = QCoro::waitFor(NetShared::send(QNetworkRequest(m_server.url(u"/status"))));
        QCOMPARE(response.error, Error::none); // an HTTP error status is still a response
        QCOMPARE(response.statusCode, status);
        QCOMPARE(NetShared::ok(response), expected);
    }

    void okRefusesNoResponseAndNonHttpResponses()
    {
        // The cast selects the overload for raw replies.
        QVERIFY(!NetShared::ok(static_cast<const QNetworkReply *>(nullptr)));
        QVERIFY(!NetShared::ok(NetResponse{}));

        // A file URL finishes without an error but carries no HTTP status, so the absence of an
        // error must not be enough for ok().
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("not http");
        // Closing flushes the bytes; the file itself stays until the QTemporaryFile is destroyed.
        file.close();
        std::unique_ptr<QNetworkReply> reply(
            NetShared::session().get(QNetworkRequest(QUrl::fromLocalFile(file.fileName()))));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(!NetShared::ok(reply.get()));
    }

    void sendsTheRequestAndReadsTheWholeReply()
    {
        // The pause after the first 1000 bytes makes the body arrive in more than one piece, so a
        // send that returned at the first data would fail the size check below.
        m_server.route("POST", u"/echo"_qs,
                       LoopbackResponse{.headers = {{"X-Kind", "echo"}}, .body = QByteArray(200'000, 'b'),
                                        .stallAfter = 1000, .stallFor = 50ms});
        QNetworkRequest request(m_server.url(u"/echo"));
        request.setRawHeader("User-Agent", "Corvane-Test");
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));

        const NetResponse response =
            QCoro::waitFor(NetShared::send(request, "POST", QByteArrayLiteral("{\"q\":1}")));
        QCOMPARE(response.error, Error::none);
        QVERIFY(NetShared::ok(response));
        QCOMPARE(response.body.size(), 200'000);
        // The header was set as "X-Kind" and is asked for in lower case: the lookup must ignore
        // case.
        QCOMPARE(response.header("x-kind"), QByteArrayLiteral("echo"));

        // Earlier tests use the same server, so this request is the last in the list and not
        // necessarily the only one.
        const LoopbackRequest received = m_server.requests().constLast();
        QCOMPARE(received.method, QByteArrayLiteral("POST"));
        QCOMPARE(received.body, QByteArrayLiteral("{\"q\":1}"));
        QCOMPARE(received.header("User-Agent"), QByteArrayLiteral("Corvane-Test"));
    }

    // The limits are shortened here; the defaults are checked above.
    void failures_data()
    {
        QTest::addColumn<LoopbackResponse>("script");
        QTest::addColumn<NetShared::Limits>("limits");
        QTest::addColumn<NetResponse::Error>("expected");

        // In the time-out rows one limit is 300 ms and the other 10 s, so only the short one can
        // end the request in time.
        QTest::addRow("no answer within the resource time-out")
            << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang}
            << NetShared::Limits{.request = 10s, .resource = 300ms} << Error::timedOut;
        // Ten bytes do arrive here, but data coming in does not extend the resource limit.
        QTest::addRow("body trickles past the resource time-out")
            << LoopbackResponse{.body = QByteArray(100, 'x'), .stallAfter = 10, .stallFor = 2s}
            << NetShared::Limits{.request = 10s, .resource = 300ms} << Error::timedOut;
        // The limits are swapped: the resource limit is far off, and the silence during the 3 s
        // pause uses up the request limit.
        QTest::addRow("no data for the request time-out")
            << LoopbackResponse{.body = QByteArray(100, 'x'), .stallAfter = 10, .stallFor = 3s}
            << NetShared::Limits{.request = 300ms, .resource = 10s} << Error::timedOut;
        QTest::addRow("declared body over the cap")
            << LoopbackResponse{.body = QByteArray(5000, 'x')}
            << NetShared::Limits{.maxBodyBytes = 1000} << Error::tooLarge;
        // Chunked coding announces no total length, so the cap can only be noticed while reading:
        // 500 and 1000 bytes still fit, the third chunk makes 1500.
        QTest::addRow("chunked body grows over the cap")
            << LoopbackResponse{.headers = {{"Transfer-Encoding", "chunked"}}, .body = chunked(QByteArray(5000, 'x'), 500)}
            << NetShared::Limits{.maxBodyBytes = 1000} << Error::tooLarge;
        QTest::addRow("connection closed without an answer")
            << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close}
            << NetShared::Limits{} << Error::network;
    }

    void failures()
    {
        QFETCH(LoopbackResponse, script);
        QFETCH(NetShared::Limits, limits);
        QFETCH(NetResponse::Error, expected);
        m_server.route("GET", u"/failing"_qs, script);

        const NetResponse response =
            QCoro::waitFor(NetShared::send(QNetworkRequest(m_server.url(u"/failing")), "GET", {}, limits));
        QCOMPARE(response.error, expected);
        QVERIFY(!response.errorText.isEmpty());
        // Bytes that came before the failure are not handed on: the rows that stall after ten
        // bytes must also give an empty body.
        QVERIFY(response.body.isEmpty());
        QVERIFY(!NetShared::ok(response));
    }

    // Whether the request's host name resolved, for the reachability: a server that answered or
    // closed the connection had a name that resolved; a name nobody knows did not.
    void reportsWhetherTheHostNameResolved_data()
    {
        QTest::addColumn<QString>("path");
        // An empty URL tells the test to build one from the path on the loopback server.
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("resolved");
        QTest::addRow("an answer") << u"/answer"_qs << QUrl() << true;
        QTest::addRow("closed without an answer") << u"/failing"_qs << QUrl() << true;
        // The .invalid top-level domain is reserved and never resolves, so the row does not depend
        // on a real host staying absent.
        QTest::addRow("a name that does not exist") << QString() << QUrl(u"http://corvane-test.invalid/"_qs) << false;
    }

    void reportsWhetherTheHostNameResolved()
    {
        QFETCH(QString, path);
        QFETCH(QUrl, url);
        QFETCH(bool, resolved);
        m_server.route("GET", u"/answer"_qs, LoopbackResponse{.body = "x"});
        m_server.route("GET", u"/failing"_qs, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close});
        if (url.isEmpty())
            url = m_server.url(path);
        // The spy has to exist before the request is sent, because it records only signals emitted
        // after its creation.
        QSignalSpy lookups(&NameLookups::instance(), &NameLookups::lookedUp);

        QCoro::waitFor(NetShared::send(QNetworkRequest(url)));
        // One request must give exactly one report, whether it succeeded or failed.
        QCOMPARE(lookups.size(), 1);
        QCOMPARE(lookups.at(0).at(0).toString(), url.host());
        QCOMPARE(lookups.at(0).at(1).toBool(), resolved);
    }

    void cancellingStopsTheRequest()
    {
        m_server.route("GET", u"/hang"_qs, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
        CancellationToken token;
        // The lambda holds a copy of the token, so cancelling through the copy has to reach the
        // one passed to send().
        QTimer::singleShot(100ms, this, [token] { token.cancel(); });
        QElapsedTimer elapsed;
        elapsed.start();
        const NetResponse response = QCoro::waitFor(
            NetShared::send(QNetworkRequest(m_server.url(u"/hang")), "GET", {}, NetShared::Limits{}, token));
        QCOMPARE(response.error, Error::cancelled);
        // The bound lies well below the default limits of 12 s, so a request that merely ran out
        // of time would not pass.
        QVERIFY(elapsed.elapsed() < 5000);
    }

    // The session of the main thread goes with the application, taking unfinished replies
    // with it: the request ends then, instead of waiting for ever on a reply that is gone.
    void sessionGoingMidRequestEndsTheRequest()
    {
        // The count has to start at zero for the wait below to mean that this very request has
        // arrived.
        m_server.clearRequests();
        m_server.route("GET", u"/hang"_qs, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
        QPointer<QNetworkAccessManager> session = &NetShared::session();
        // The task starts running at the call, without being awaited, so the test can act while
        // the request is under way.
        auto task = NetShared::send(QNetworkRequest(m_server.url(u"/hang")));
        QTRY_COMPARE(m_server.requests().size(), 1);
        QVERIFY(!task.isReady());
        // Deleting the manager deletes the replies it owns. The tests that follow send again from
        // this thread and so rely on session() making a new manager.
        delete session.data();
        QTRY_VERIFY(task.isReady());
        const NetResponse response = QCoro::waitFor(task);
        QCOMPARE(response.error, Error::cancelled);
        QVERIFY(!NetShared::ok(response));
    }

    void withTimeoutBoundsARequestThatHonoursCancellation()
    {
        m_server.route("GET", u"/slow"_qs, LoopbackResponse{.body = "late", .delay = 3s});
        QElapsedTimer elapsed;
        elapsed.start();
        // After 0.3 s the token given to the lambda is cancelled, send() ends with an error and
        // the lambda returns no value. The bound of 2500 ms is below the server's delay of 3 s, so
        // waiting for the answer would fail the test.
        const std::optional<QByteArray> body = QCoro::waitFor(NetShared::withTimeout(
            0.3, [this](CancellationToken token) -> QCoro::Task<std::optional<QByteArray>> {
                const NetResponse response = co_await NetShared::send(
                    QNetworkRequest(m_server.url(u"/slow")), "GET", {}, NetShared::Limits{}, token);
                if (!NetShared::ok(response))
                    co_return std::nullopt;
                co_return response.body;
            }));
        QVERIFY(!body);
        QVERIFY2(elapsed.elapsed() < 2500, "the request should end soon after the limit");
    }

    void httpsWithTheTestAuthority()
    {
        TestCertificateAuthority authority;
        LoopbackHttpServer secure;
        QVERIFY(secure.listenTls(authority));
        secure.route("GET", u"/secure"_qs, LoopbackResponse{.body = "sealed"});

        // Nothing has told this request to trust the test authority, so the TLS handshake fails,
        // which is reported as a network error.
        const NetResponse untrusted = QCoro::waitFor(NetShared::send(QNetworkRequest(secure.url(u"/secure"))));
        QCOMPARE(untrusted.error, Error::network);
        // The session keeps connections per host whatever their TLS configuration.
        NetShared::session().clearConnectionCache();

        QNetworkRequest request(secure.url(u"/secure"));
        // The authority is set on this request alone, not on the session.
        authority.configure(request);
        const NetResponse response = QCoro::waitFor(NetShared::send(request));
        QVERIFY2(NetShared::ok(response), qPrintable(response.errorText));
        QCOMPARE(response.body, QByteArrayLiteral("sealed"));
    }

    // The main thread's session goes before the application. The application takes Qt's TLS
    // backends with it, before its children: a session still holding TLS connections then
    // brought a backend back into the half-destroyed application, with a warning, and now and
    // then corrupted the heap at exit. The TLS test run alone ends without a warning.
    void sessionGoesBeforeTheApplicationsTlsBackends()
    {
        // The exit of a process can only be observed from outside, so this binary is started again
        // with just the TLS test.
        QProcess run;
        // Setting an environment replaces the inherited one, so the additions are made to a copy
        // of the current one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt aborts at the first warning with this set, which turns a warning during shutdown into
        // an abnormal exit.
        environment.insert(u"QT_FATAL_WARNINGS"_qs, u"1"_qs);
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(), {u"tst_NetShared"_qs, u"httpsWithTheTestAuthority"_qs});
        QVERIFY(run.waitForFinished(60'000));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 run.readAllStandardError().constData());
    }

private:
    // Several tests script the same paths, such as /hang and /failing, so each sets its route
    // before sending.
    LoopbackHttpServer m_server;
};

} // namespace NetSharedTest

QTEST_GUILESS_MAIN(NetSharedTest::tst_NetShared)
#include "tst_NetShared.moc"
