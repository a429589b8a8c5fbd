/*
 * Tests a loopback HTTP and HTTPS server from the client's side. Each server test starts a server
 * of its own, gives it routes or a handler, sends requests, and compares what the client received
 * with what server.requests() recorded. Well-formed traffic mostly goes through
 * QNetworkAccessManager; exchange() writes raw bytes where the exact answer, the packet boundaries
 * or broken syntax matter. The server must be listening before url() or port() is used to reach
 * it. Waits have to keep the event loop turning, because the asynchronous network requests make no
 * progress without it.
 */
#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"

#include <QtCore/QElapsedTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace LoopbackHttpServerTest {

using Response = LoopbackResponse;

namespace {

// An upper bound in milliseconds, not a delay: the waits using it end as soon as their condition
// holds, so a generous value costs time only when something fails.
constexpr int waitMs = 5'000;

/// Sends `pieces` over a raw connection with pauses between them, so the server reads them
/// separately, and returns everything the server answered before it closed.
QByteArray exchange(quint16 port, const QList<QByteArray> &pieces)
{
    // waitForConnected() does not run the event loop, yet it succeeds against a listening port
    // because the kernel completes the TCP handshake before the server accepts. A failed
    // connection returns an empty answer, which then fails the caller's comparison.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(waitMs))
        return {};
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // The pause comes between pieces only, so a single piece is sent without waiting. qWait()
        // runs the event loop, which gives the server the chance to read one piece before the next
        // is written.
        if (i > 0)
            QTest::qWait(20);
        socket.write(pieces[i]);
        // write() only fills Qt's buffer; flushing passes the piece to the kernel now, so that it
        // is not merged with the next one.
        socket.flush();
    }
    QByteArray answer;
    (void)TestWait::until([&] {
        // The end of the answer is recognised by the connection closing, not by Content-Length. If
        // the server left the connection open, this would last the whole of waitMs and then return
        // whatever had arrived.
        answer += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, waitMs);
    return answer + socket.readAll();
}

// Gives the text before the first CRLF, such as "HTTP/1.1 200 OK". An empty answer gives an empty
// line, so a comparison with an expected status fails instead of crashing.
QByteArray statusLine(const QByteArray &answer)
{
    return answer.left(answer.indexOf("\r\n"));
}

} // namespace

// Qt Test runs the private slots as tests and calls each one once for every row of the slot with
// the same name plus _data. Servers are local to the test functions, so no routes or recorded
// requests carry over between rows.
class tst_LoopbackHttpServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersFromRoutesHandlerOrNotFound_data();
    void answersFromRoutesHandlerOrNotFound();
    void sendsRepeatedHeadersAsSeparateLines();
    void recordsPostFromNetworkAccessManager();
    void readsRequestArrivingInPieces_data();
    void readsRequestArrivingInPieces();
    void delaysAnswer();
    void holdsAnswersUntilReleased();
    void stallsMidBody_data();
    void stallsMidBody();
    void hangsOrClosesWithoutAnswer_data();
    void hangsOrClosesWithoutAnswer();
    void refusesMalformedRequests_data();
    void refusesMalformedRequests();
    void httpsTrustsOnlyTheTestAuthority_data();
    void httpsTrustsOnlyTheTestAuthority();
};

void tst_LoopbackHttpServer::initTestCase()
{
    // A failure in initTestCase() keeps all the other tests from running, so a missing TLS plugin
    // is reported once here and not as a puzzling handshake error later.
    QVERIFY2(QSslSocket::supportsSsl(), "Qt's TLS backend plugin (qopensslbackend) is missing");
    QCOMPARE(QSslSocket::activeBackend(), u"openssl"_s);
}

void tst_LoopbackHttpServer::answersFromRoutesHandlerOrNotFound_data()
{
    QTest::addColumn<bool>("withHandler");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("route for the path") << true << u"/weather"_s << 200 << "sunny"_ba;
    QTest::newRow("route with query matches only that query") << true << u"/search?q=exact"_s << 200 << "exact"_ba;
    QTest::newRow("route without query matches any query") << true << u"/search?q=other"_s << 200 << "any"_ba;
    // The body is the path as the server saw it, so this row also shows that the query stays
    // attached and %20 is not decoded to a space.
    QTest::newRow("handler answers what no route claims") << true << u"/echo/1?x=%20"_s << 201 << "/echo/1?x=%20"_ba;
    // /submit is routed for POST only, and the client sends GET. The handler is off because it
    // would otherwise answer 201 and hide the mismatch.
    QTest::newRow("route is bound to its method") << false << u"/submit"_s << 404 << QByteArray();
    // /weather is routed but /weather/2 is not, so a route must not match as a mere prefix.
    QTest::newRow("no route and no handler is 404") << false << u"/weather/2"_s << 404 << QByteArray();
}

void tst_LoopbackHttpServer::answersFromRoutesHandlerOrNotFound()
{
    QFETCH(bool, withHandler);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/weather"_s, {.status = 200, .body = "sunny"});
    // Registered before the more specific /search?q=exact on purpose: a lookup that took the first
    // route with a matching path would answer "any" to both searches and fail the exact row.
    server.route("GET", u"/search"_s, {.status = 200, .body = "any"});
    server.route("GET", u"/search?q=exact"_s, {.status = 200, .body = "exact"});
    server.route("POST", u"/submit"_s, {.status = 204});
    if (withHandler) {
        // 201 is used by no route here, so the status alone tells whether the handler or a route
        // answered.
        server.setHandler([](const LoopbackRequest &request) {
            return Response{.status = 201, .body = request.path.toUtf8()};
        });
    }

    QNetworkAccessManager network;
    // Declared after the manager so that it is destroyed first. The reply is also the manager's
    // child, and the reverse order would delete it twice.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(server.url(path))));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitMs);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(reply->readAll(), body);

    // Holds for the 404 rows too: a well-formed request is recorded even when nothing answers it.
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().constFirst().method, "GET"_ba);
    QCOMPARE(server.requests().constFirst().path, path);
}

void tst_LoopbackHttpServer::sendsRepeatedHeadersAsSeparateLines()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/"_s,
                 {.status = 429,
                  .headers = {{"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}, {"Retry-After", "7"}},
                  .body = "slow down"});

    // Read raw because QNetworkAccessManager joins repeated headers, which would hide whether they
    // were sent as separate lines.
    const QByteArray answer = exchange(server.port(), {"GET / HTTP/1.1\r\nHost: x\r\n\r\n"});
    QCOMPARE(statusLine(answer), "HTTP/1.1 429 Too Many Requests"_ba);
    QVERIFY(answer.contains("\r\nSet-Cookie: a=1\r\nSet-Cookie: b=2\r\nRetry-After: 7\r\n"));
    // The route sets no length; the server derives it from the body, and "slow down" is 9 bytes.
    QVERIFY(answer.contains("\r\nContent-Length: 9\r\n"));
    QVERIFY(answer.endsWith("\r\n\r\nslow down"));

    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(server.url())));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitMs);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 429);
    // Qt joins repeated Set-Cookie values with a newline instead of a comma, since cookie values
    // may themselves contain commas.
    QCOMPARE(reply->rawHeader("Set-Cookie"), "a=1\nb=2"_ba);
    QCOMPARE(reply->rawHeader("Retry-After"), "7"_ba);
}

void tst_LoopbackHttpServer::recordsPostFromNetworkAccessManager()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("POST", u"/hook/codex"_s, {.status = 204});
    // Created before the request is sent, because a spy sees only the signals emitted after it is
    // attached.
    QSignalSpy received(&server, &LoopbackHttpServer::requestReceived);

    // 100,000 bytes are unlikely to arrive in one read, so the server has to gather the body until
    // Content-Length is reached.
    const QByteArray body(100'000, 'x');
    QNetworkAccessManager network;
    QNetworkRequest request(server.url(u"/hook/codex?from=test"_s));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);
    request.setRawHeader("Authorization", "Bearer secret");
    std::unique_ptr<QNetworkReply> reply(network.post(request, body));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitMs);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 204);

    QCOMPARE(received.size(), 1);
    const LoopbackRequest recorded = server.requests().constFirst();
    // The signal's argument travels through a QVariant, so LoopbackRequest has to be a registered
    // metatype and comparable with ==.
    QCOMPARE(received.constFirst().constFirst().value<LoopbackRequest>(), recorded);
    QCOMPARE(recorded.method, "POST"_ba);
    QCOMPARE(recorded.path, u"/hook/codex?from=test"_s);
    // Asked for in a different letter case than it was set, here and in the next check, as header
    // names are case-insensitive.
    QCOMPARE(recorded.header("content-type"), "application/json"_ba);
    QCOMPARE(recorded.header("AUTHORIZATION"), "Bearer secret"_ba);
    QCOMPARE(recorded.body, body);
}

void tst_LoopbackHttpServer::readsRequestArrivingInPieces_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");

    const QByteArray head = "POST /upload?id=7 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Tag: a\r\nX-Tag: b\r\n"
                            "Content-Length: 11\r\n\r\n";
    QTest::newRow("whole request at once") << QList<QByteArray>{head + "hello world"};
    QTest::newRow("body in two packets") << QList<QByteArray>{head + "hello", " world"};
    // The first 20 bytes end inside the version, at "POST /upload?id=7 HT", so the server must
    // keep an incomplete request line until the rest arrives.
    QTest::newRow("head split mid-line, body alone")
        << QList<QByteArray>{head.left(20), head.mid(20), "hello world"};
    // chopped(2) holds back the final CRLF. The second piece completes the blank line and already
    // carries the first body byte; the pieces then add 1 + 1 + 8 + 1 bytes, the promised 11.
    QTest::newRow("blank line split, body byte by byte")
        << QList<QByteArray>{head.chopped(2), "\r\nh", "e", "llo worl", "d"};
}

void tst_LoopbackHttpServer::readsRequestArrivingInPieces()
{
    QFETCH(QList<QByteArray>, pieces);

    LoopbackHttpServer server;
    QVERIFY(server.listen());
    // Only the body is set, so the 200 OK expected below is the response's default status.
    server.setHandler([](const LoopbackRequest &request) { return Response{.body = request.body}; });

    const QByteArray answer = exchange(server.port(), pieces);
    QCOMPARE(statusLine(answer), "HTTP/1.1 200 OK"_ba);
    QVERIFY(answer.endsWith("\r\n\r\nhello world"));

    QCOMPARE(server.requests().size(), 1);
    const LoopbackRequest recorded = server.requests().constFirst();
    QCOMPARE(recorded.method, "POST"_ba);
    QCOMPARE(recorded.path, u"/upload?id=7"_s);
    QCOMPARE(recorded.headerValues("x-tag"), (QList<QByteArray>{"a", "b"}));
    QCOMPARE(recorded.body, "hello world"_ba);
}

void tst_LoopbackHttpServer::delaysAnswer()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/slow"_s, {.body = "late", .delay = 300ms});

    QNetworkAccessManager network;
    QNetworkRequest impatient(server.url(u"/slow"_s));
    // Shorter than the route's 300 ms delay, so this client leaves while its answer is still
    // pending. Qt reports a transfer timeout as OperationCanceledError.
    impatient.setTransferTimeout(100);
    std::unique_ptr<QNetworkReply> timedOut(network.get(impatient));
    QTRY_VERIFY_WITH_TIMEOUT(timedOut->isFinished(), waitMs);
    QCOMPARE(timedOut->error(), QNetworkReply::OperationCanceledError);

    // Started before the request is sent, so the measured time includes the whole delay and cannot
    // fall short of it through a late start.
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QNetworkReply> patient(network.get(QNetworkRequest(server.url(u"/slow"_s))));
    QTRY_VERIFY_WITH_TIMEOUT(patient->isFinished(), waitMs);
    QCOMPARE(patient->readAll(), "late"_ba);
    QCOMPARE_GE(clock.elapsed(), 300);
}

void tst_LoopbackHttpServer::holdsAnswersUntilReleased()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/held"_s, {.body = "held"});
    server.route("GET", u"/gone"_s, {.body = "gone"});
    server.holdAnswers();

    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> waiting(network.get(QNetworkRequest(server.url(u"/held"_s))));
    QNetworkRequest impatient(server.url(u"/gone"_s));
    impatient.setTransferTimeout(100);
    std::unique_ptr<QNetworkReply> givesUp(network.get(impatient));
    // Both requests are read and recorded; neither is answered while held.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 2, waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(givesUp->isFinished(), waitMs);
    QCOMPARE(givesUp->error(), QNetworkReply::OperationCanceledError);
    // At least the other client's 100 ms have passed, ample time for an unheld answer to arrive,
    // so a reply still open shows that the hold works.
    QVERIFY(!waiting->isFinished());

    // The answer for the client that left has nowhere to go and is dropped quietly.
    server.releaseAnswers();
    QTRY_VERIFY_WITH_TIMEOUT(waiting->isFinished(), waitMs);
    QCOMPARE(waiting->error(), QNetworkReply::NoError);
    QCOMPARE(waiting->readAll(), "held"_ba);

    // Released means answered at once again.
    std::unique_ptr<QNetworkReply> later(network.get(QNetworkRequest(server.url(u"/held"_s))));
    QTRY_VERIFY_WITH_TIMEOUT(later->isFinished(), waitMs);
    QCOMPARE(later->readAll(), "held"_ba);
}

void tst_LoopbackHttpServer::stallsMidBody_data()
{
    QTest::addColumn<int>("clientTimeoutMs");
    QTest::addColumn<QNetworkReply::NetworkError>("error");

    // The transfer timeout counts time without progress. The stall lasts 400 ms, so 2,000 ms
    // outlasts it and 100 ms does not.
    QTest::newRow("client waits out the stall") << 2'000 << QNetworkReply::NoError;
    QTest::newRow("client gives up during the stall") << 100 << QNetworkReply::OperationCanceledError;
}

void tst_LoopbackHttpServer::stallsMidBody()
{
    QFETCH(int, clientTimeoutMs);
    QFETCH(QNetworkReply::NetworkError, error);

    LoopbackHttpServer server;
    QVERIFY(server.listen());
    // Sends "0123", is silent for 400 ms, then sends "456789".
    server.route("GET", u"/"_s, {.body = "0123456789", .stallAfter = 4, .stallFor = 400ms});

    QNetworkAccessManager network;
    QNetworkRequest request(server.url());
    request.setTransferTimeout(clientTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    QByteArray received;
    // Connected before the event loop runs again, so no data is missed. Draining the reply as
    // bytes arrive makes the first part visible while the reply is still open.
    connect(reply.get(), &QNetworkReply::readyRead, this, [&] { received += reply->readAll(); });

    // The first part arrives and then nothing for a while.
    QTRY_COMPARE_WITH_TIMEOUT(received, "0123"_ba, waitMs);
    QVERIFY(!reply->isFinished());
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitMs);
    QCOMPARE(reply->error(), error);
    if (error == QNetworkReply::NoError)
        QCOMPARE(received + reply->readAll(), "0123456789"_ba);
}

void tst_LoopbackHttpServer::hangsOrClosesWithoutAnswer_data()
{
    QTest::addColumn<LoopbackResponse::Behaviour>("behaviour");
    QTest::addColumn<QNetworkReply::NetworkError>("error");

    QTest::newRow("hang until the client times out")
        << LoopbackResponse::Behaviour::Hang << QNetworkReply::OperationCanceledError;
    QTest::newRow("close without a word")
        << LoopbackResponse::Behaviour::Close << QNetworkReply::RemoteHostClosedError;
}

void tst_LoopbackHttpServer::hangsOrClosesWithoutAnswer()
{
    QFETCH(LoopbackResponse::Behaviour, behaviour);
    QFETCH(QNetworkReply::NetworkError, error);

    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/"_s, {.body = "never sent", .behaviour = behaviour});

    QNetworkAccessManager network;
    QNetworkRequest request(server.url());
    // Ends the Hang row, where nothing else would finish the reply; in the Close row the server's
    // disconnect should come well before it.
    request.setTransferTimeout(200);
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitMs);
    QCOMPARE(reply->error(), error);
    QCOMPARE(reply->bytesAvailable(), 0);
    // The client may send its request again on a fresh connection after a silent close.
    QVERIFY(!server.requests().isEmpty());
}

void tst_LoopbackHttpServer::refusesMalformedRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");

    QTest::newRow("request line without version") << "GET /\r\n\r\n"_ba << "400"_ba;
    QTest::newRow("request line with extra part") << "GET / x HTTP/1.1\r\n\r\n"_ba << "400"_ba;
    // The _ba literal takes its length from the compiler, so the leading zero byte is kept; a
    // conversion from a plain C string would stop there and send nothing.
    QTest::newRow("binary garbage") << "\x00\xff\x16\x03 junk\r\n\r\n"_ba << "400"_ba;
    QTest::newRow("unsupported version") << "GET / HTTP/2.0\r\n\r\n"_ba << "505"_ba;
    QTest::newRow("header line without colon") << "GET / HTTP/1.1\r\nHost\r\n\r\n"_ba << "400"_ba;
    QTest::newRow("folded header line") << "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n"_ba << "400"_ba;
    QTest::newRow("control byte in header value") << "GET / HTTP/1.1\r\nA: b\x01\r\n\r\n"_ba << "400"_ba;
    QTest::newRow("Content-Length not a number") << "POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n"_ba << "400"_ba;
    QTest::newRow("negative Content-Length") << "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n"_ba << "400"_ba;
    QTest::newRow("conflicting Content-Length")
        << "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab"_ba << "400"_ba;
    // The value does not fit in 32 bits but is a valid number, so the answer has to be 413 for
    // size and not 400 for syntax.
    QTest::newRow("Content-Length beyond the cap")
        << "POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n"_ba << "413"_ba;
    QTest::newRow("chunked body") << "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n"_ba << "501"_ba;
    // No blank line ever comes, so the server must refuse on size alone instead of waiting for the
    // end of the head.
    QTest::newRow("head without end beyond the cap")
        << "GET / HTTP/1.1\r\nX: "_ba + QByteArray(LoopbackHttpServer::maxHeaderBytes + 10, 'a') << "431"_ba;
}

void tst_LoopbackHttpServer::refusesMalformedRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);

    LoopbackHttpServer server;
    QVERIFY(server.listen());
    // Accepts everything, so a malformed request that got past the parser would show up as a 200
    // and a recorded request.
    server.setHandler([](const LoopbackRequest &) { return Response{.body = "fine"}; });

    const QByteArray answer = exchange(server.port(), {request});
    // "HTTP/1.1 " is 9 characters long, so the three after it are the status code: "HTTP/1.1 400
    // ..." gives "400".
    QCOMPARE(statusLine(answer).mid(9, 3), status);
    QVERIFY(server.requests().isEmpty());

    // A client that vanishes halfway through its body leaves nothing behind either.
    {
        QTcpSocket quitter;
        quitter.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(quitter.waitForConnected(waitMs));
        quitter.write("POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\nhalf");
        // Hands the bytes to the kernel before the socket is destroyed at the end of the block,
        // which drops the connection with 4 of the promised 100 body bytes sent.
        QVERIFY(quitter.waitForBytesWritten(waitMs));
    }

    // The server keeps serving.
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(server.url())));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitMs);
    QCOMPARE(reply->readAll(), "fine"_ba);
    // Exactly one: neither the refused request nor the abandoned one was counted.
    QCOMPARE(server.requests().size(), 1);
}

void tst_LoopbackHttpServer::httpsTrustsOnlyTheTestAuthority_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("useTestAuthority");
    QTest::addColumn<bool>("useOtherAuthority");
    QTest::addColumn<QNetworkReply::NetworkError>("error");

    QTest::newRow("test authority, by address") << u"127.0.0.1"_s << true << false << QNetworkReply::NoError;
    // Same server as by address, so its certificate has to be valid for both the name and
    // 127.0.0.1.
    QTest::newRow("test authority, by name") << u"localhost"_s << true << false << QNetworkReply::NoError;
    QTest::newRow("default configuration rejects it")
        << u"127.0.0.1"_s << false << false << QNetworkReply::SslHandshakeFailedError;
    QTest::newRow("another test authority rejects it")
        << u"127.0.0.1"_s << false << true << QNetworkReply::SslHandshakeFailedError;
}

void tst_LoopbackHttpServer::httpsTrustsOnlyTheTestAuthority()
{
    QFETCH(QString, host);
    QFETCH(bool, useTestAuthority);
    QFETCH(bool, useOtherAuthority);
    QFETCH(QNetworkReply::NetworkError, error);

    const TestCertificateAuthority authority;
    QVERIFY2(authority.isValid(), qPrintable(authority.errorString()));
    LoopbackHttpServer server;
    QVERIFY(server.listenTls(authority));
    server.route("GET", u"/secure"_s, {.body = "secret"});
    QCOMPARE(server.url().scheme(), u"https"_s);

    QUrl url = server.url(u"/secure"_s);
    // Replaces only the host; the scheme, the port being listened on and the path stay as url()
    // gave them.
    url.setHost(host);
    QNetworkRequest request(url);
    if (useTestAuthority)
        authority.configure(request);
    // The temporary authority is gone after this statement, but the request keeps its own copy of
    // the configuration. It is a separate authority, so the server's certificate does not chain to
    // it.
    if (useOtherAuthority)
        request.setSslConfiguration(TestCertificateAuthority().clientConfiguration());

    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitMs);
    QCOMPARE(reply->error(), error);
    if (error == QNetworkReply::NoError)
        QCOMPARE(reply->readAll(), "secret"_ba);
    // HTTP is sent only after the TLS handshake succeeds, so a client that rejects the certificate
    // leaves no request behind.
    QCOMPARE(server.requests().size(), error == QNetworkReply::NoError ? 1 : 0);
    // Trust must stay with the one request: adding the authority to the process-wide defaults
    // would make later connections accept it and defeat the row that expects the default
    // configuration to reject it.
    QVERIFY(!QSslConfiguration::defaultConfiguration().caCertificates().contains(authority.certificate()));
}

} // namespace LoopbackHttpServerTest

// Uses a QCoreApplication, which supplies the event loop without needing a display. With
// TestRegistration.h in force this registers the class instead of defining main(), and the test
// can be picked by its file's base name, tst_LoopbackHttpServer; the registered class name
// includes the namespace.
QTEST_GUILESS_MAIN(LoopbackHttpServerTest::tst_LoopbackHttpServer)
#include "tst_LoopbackHttpServer.moc"
