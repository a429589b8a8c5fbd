/*
 * Drives WebClient against real HTTP servers on the loopback interface and checks both sides of
 * each exchange: the result handed to the caller and the request the server recorded. A test
 * registers a scripted answer for a path, sends a WebRequest, blocks on the coroutine with
 * QCoro::waitFor and then reads the result and the server's request list. The address helpers are
 * tested first and need no server, since endpoint() and pathSegment() only build a QUrl or a
 * string. Both servers are shared by the whole class, so their request lists are emptied before
 * every test row. Log capture goes through namespace-level variables, because Qt's hooks are plain
 * functions.
 */
#include "CorvaneServices/Networking/WebClient.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QLoggingCategory>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
namespace WebClientTest {

using Kind = NetError::Kind;

namespace {

// The typed body used on both sides of the JSON calls: replies are decoded into it and postJson()
// encodes it. The defaulted equality lets QCOMPARE check a whole item at once.
struct Item {
    QString name;
    int count = 0;

    // Ties each JSON member name to the field that holds it. A rename here must also be made in
    // the literal bodies below, or their rows stop decoding.
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("name", &Item::name), Json::field("count", &Item::count)};
    }
    friend bool operator==(const Item &, const Item &) = default;
};

// Filled by captureLog(), which gets no context pointer and so needs a variable at this level.
QStringList capturedLog;
// The filter that was active before networkDebugOn(). It is called first by that function and put
// back at the end of the logging test.
QLoggingCategory::CategoryFilter defaultFilter = nullptr;

/// Debug output of the networking areas on, whatever the environment's rules say.
void networkDebugOn(QLoggingCategory *category)
{
    // installFilter() runs the new filter over the existing categories before it returns the old
    // one, so the pointer is still null during that first pass.
    if (defaultFilter)
        defaultFilter(category);
    // The view makes the comparison below one of text; comparing the char pointers themselves
    // would not.
    const QByteArrayView name(category->categoryName());
    if (name == "com.corvane.native.WebClient" || name == "com.corvane.native.Network")
        category->setEnabled(QtDebugMsg, true);
}

// Keeps only the text of a message; type and source position are dropped, and nothing is printed
// while this handler is installed.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog.append(message);
}

} // namespace

class tst_WebClient : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. A failed check here makes Qt Test skip the rest, so no test runs
    // against a server that does not listen.
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        QVERIFY(m_otherServer.listen());
    }

    // Runs before every data row, not just every test function. The second row of redirects()
    // expects 0 requests at the other server, although the first row left 1 there.
    void init()
    {
        m_server.clearRequests();
        m_otherServer.clearRequests();
    }

    void endpointJoinsOneWay_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare host") << u"https://api.example.org"_s << u"v1/items"_s << u"https://api.example.org/v1/items"_s;
        QTest::newRow("both slashes") << u"https://api.example.org/"_s << u"/v1/items"_s
                                      << u"https://api.example.org/v1/items"_s;
        // Slashes on both sides of the joint collapse to one: "/fis//" and "//v1" give "/fis/v1".
        QTest::newRow("base with a path, many slashes") << u"https://api.example.org/fis//"_s << u"//v1"_s
                                                        << u"https://api.example.org/fis/v1"_s;
        QTest::newRow("base query and fragment dropped") << u"https://api.example.org/a?key=1#top"_s << u"b"_s
                                                         << u"https://api.example.org/a/b"_s;
        // The colon in "x:fetch" must stay part of the path and not be read as the end of a
        // scheme.
        QTest::newRow("port and loopback kept") << u"http://127.0.0.1:8080/rc"_s << u"/x:fetch"_s
                                                << u"http://127.0.0.1:8080/rc/x:fetch"_s;
        // Without a scheme and host there is nothing to send to. The empty expected text stands
        // for an invalid URL, which QUrl prints as an empty string.
        QTest::newRow("relative base") << u"/only/a/path"_s << u"x"_s << QString();
        QTest::newRow("no base") << QString() << u"x"_s << QString();
    }

    void endpointJoinsOneWay()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const QUrl url = WebClient::endpoint(QUrl(base), path);
        // The fully encoded form is compared so that a difference in escaping shows up too.
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
    }

    void pathSegmentsStayOneSegment()
    {
        // The text holds a slash, a parent reference and a query mark. Once "/" is %2F and "?" is
        // %3F, the dots are no longer a segment of their own and can stay as they are.
        const QUrl url = WebClient::endpoint(QUrl(u"https://api.example.org/p"_s),
                                             u"/items/"_s + WebClient::pathSegment(u"a/../b?c=d"));
        QCOMPARE(url.path(QUrl::FullyEncoded), u"/p/items/a%2F..%2Fb%3Fc%3Dd"_s);
        QVERIFY(!url.hasQuery());
    }

    // An identifier from a list is one segment: "." and ".." would name the parent or the
    // collection itself, so they are written encoded and their address is refused.
    void pathSegmentRefusesDotNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("segment");
        QTest::addColumn<bool>("usable"); // an endpoint built with it is valid
        QTest::newRow("plain identifier") << u"com.example.app"_s << u"com.example.app"_s << true;
        // Encoding alone does not help here: %2E is an equivalent spelling of "." in a URL, so the
        // endpoint built with it has to be invalid.
        QTest::newRow("dot") << u"."_s << u"%2E"_s << false;
        QTest::newRow("two dots") << u".."_s << u"%2E%2E"_s << false;
        // Only one or two dots have a special meaning in a path; three are an ordinary name.
        QTest::newRow("three dots") << u"..."_s << u"..."_s << true;
        QTest::newRow("hidden name") << u".env"_s << u".env"_s << true;
        QTest::newRow("dots with a slash") << u"../admin"_s << u"..%2Fadmin"_s << true;
        // The percent sign itself is encoded as %25, so decoding once gives back the text "%2e%2E"
        // and not two dots.
        QTest::newRow("already encoded dots") << u"%2e%2E"_s << u"%252e%252E"_s << true;
        QTest::newRow("blank around dots") << u" .. "_s << u"%20..%20"_s << true;
    }

    void pathSegmentRefusesDotNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, segment);
        QFETCH(bool, usable);
        QCOMPARE(WebClient::pathSegment(text), segment);
        // The segment sits in the middle of the path on purpose: resolved as "..",
        // "/items/../reviews" would end at "/v1/apps/reviews", a different resource.
        const QUrl url = WebClient::endpoint(QUrl(u"https://api.example.org/v1/apps"_s),
                                             u"/items/"_s + WebClient::pathSegment(text) + u"/reviews"_s);
        QCOMPARE(url.isValid(), usable);
        if (usable)
            QCOMPARE(url.path(QUrl::FullyEncoded), u"/v1/apps/items/"_s + segment + u"/reviews"_s);
    }

    // An address put together by hand reaches send() all the same: it goes nowhere.
    void requestsWithDotSegmentsAreNotSent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("two dots from the helper") << u"/items/"_s + WebClient::pathSegment(u"..") + u"/secret"_s;
        QTest::newRow("one dot from the helper") << u"/items/"_s + WebClient::pathSegment(u".")  + u"/secret"_s;
        // Written without pathSegment() and with lower-case hex digits, so the check in send()
        // cannot rely on the helper's own spelling.
        QTest::newRow("lower-case encoding") << u"/items/%2e%2e/secret"_s;
    }

    void requestsWithDotSegmentsAreNotSent()
    {
        QFETCH(QString, path);
        // These are the two places the paths would resolve to: ".." leads to "/secret" and "." to
        // "/items/secret". Both answer with a good body, so a request that slipped through would
        // succeed and be noticed.
        m_server.route("GET", u"/secret"_s, LoopbackResponse::json(R"({"name":"s","count":1})"));
        m_server.route("GET", u"/items/secret"_s, LoopbackResponse::json(R"({"name":"s","count":1})"));
        WebRequest request{.url = m_server.url(path)};
        const NetResult<NetResponse> answer = QCoro::waitFor(WebClient::send(request));
        QVERIFY(!answer);
        QCOMPARE(answer.error().kind, Kind::transport);
        QVERIFY(m_server.requests().isEmpty());
    }

    // Each way a JSON call can end, against a real server.
    void getJson_data()
    {
        // An empty error column means the call succeeds. The status is nonzero in a failing row
        // only when the kind is httpStatus; an undecodable 200 reports 0.
        QTest::addColumn<LoopbackResponse>("script");
        QTest::addColumn<std::optional<NetError::Kind>>("error");
        QTest::addColumn<int>("status");

        QTest::newRow("200 with a good body") << LoopbackResponse::json(R"({"name":"lamp","count":3})")
                                              << std::optional<Kind>() << 200;
        QTest::newRow("200 with a body that is not JSON") << LoopbackResponse::json("<html>busy</html>")
                                                          << std::optional(Kind::undecodable) << 0;
        // The string "3" is not converted to the number 3.
        QTest::newRow("200 with a member of the wrong type") << LoopbackResponse::json(R"({"name":"lamp","count":"3"})")
                                                             << std::optional(Kind::undecodable) << 0;
        // The default of 0 in Item does not stand in for a member the reply leaves out.
        QTest::newRow("200 with a member missing") << LoopbackResponse::json(R"({"name":"lamp"})")
                                                   << std::optional(Kind::undecodable) << 0;
        // The body would decode, so only the status can cause this failure; by default just 200 is
        // accepted.
        QTest::newRow("201 is not 200") << LoopbackResponse::json(R"({"name":"lamp","count":3})", 201)
                                        << std::optional(Kind::httpStatus) << 201;
        QTest::newRow("404") << LoopbackResponse::json(R"({"error":"not found"})", 404) << std::optional(Kind::httpStatus) << 404;
        QTest::newRow("500") << LoopbackResponse::json("{}", 500) << std::optional(Kind::httpStatus) << 500;
        QTest::newRow("time-out") << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang}
                                  << std::optional(Kind::timedOut) << 0;
        // The body is 5002 bytes against the cap of 1000 set in getJson(). It is valid JSON, an
        // empty array, so the size has to be reported rather than a decoding error.
        QTest::newRow("body past the cap") << LoopbackResponse::json("[" + QByteArray(5000, ' ') + "]")
                                           << std::optional(Kind::tooLarge) << 0;
        QTest::newRow("connection closed") << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close}
                                           << std::optional(Kind::transport) << 0;
    }

    void getJson()
    {
        QFETCH(LoopbackResponse, script);
        QFETCH(std::optional<NetError::Kind>, error);
        QFETCH(int, status);
        m_server.route("GET", u"/item"_s, script);

        WebRequest request{.url = m_server.url(u"/item")};
        // The resource limit of 500 ms is far below the request limit of 10 s, so it is the one
        // that ends the hanging row, and quickly.
        request.limits = NetShared::Limits{.request = 10s, .resource = 500ms, .maxBodyBytes = 1000};
        const NetResult<Item> result = QCoro::waitFor(WebClient::getJson<Item>(request));
        if (!error) {
            // The detail is read only on failure, as a successful result has no error to ask for.
            QVERIFY2(result, result ? "" : qPrintable(result.error().detail));
            QCOMPARE(*result, (Item{u"lamp"_s, 3}));
        } else {
            QVERIFY(!result);
            QCOMPARE(result.error().kind, *error);
            QCOMPARE(result.error().status, status);
        }

        // (A closed connection may be tried once more by the network layer.)
        QVERIFY(!m_server.requests().isEmpty());
        // Failing rows are checked as well: whatever the answer, the request itself must have gone
        // out with these headers. The User-Agent is compared literally, here and in the raw reply
        // test, so a change to it has to be made in both.
        const LoopbackRequest sent = m_server.requests().constFirst();
        QCOMPARE(sent.header("User-Agent"), "Corvane/1.1.0 (Linux)");
        QCOMPARE(sent.header("Accept"), "application/json");
        QVERIFY(sent.body.isEmpty());
    }

    void any2xxWhenTheRequestSaysSo()
    {
        m_server.route("GET", u"/created"_s, LoopbackResponse::json(R"({"name":"a","count":1})", 201));
        WebRequest request{.url = m_server.url(u"/created")};
        // The same kind of 201 answer that getJson() above rejects by default is accepted and
        // decoded with this setting.
        request.accepted = WebRequest::AcceptedStatus::any2xx;
        const NetResult<Item> result = QCoro::waitFor(WebClient::getJson<Item>(request));
        QVERIFY(result);
        QCOMPARE(result->count, 1);
    }

    void postJsonSendsTheBodyThroughTheCodec()
    {
        m_server.route("POST", u"/items"_s, LoopbackResponse::json(R"({"name":"made","count":1})"));
        WebRequest request{.url = m_server.url(u"/items")};
        request.headers.append({QByteArrayLiteral("Accept-Language"), QByteArrayLiteral("de")});
        // The quotes in the name must be escaped in the body, which text pasted together without
        // the codec would miss.
        const Item item{u"new \"lamp\""_s, 2};
        const NetResult<Item> result = QCoro::waitFor(WebClient::postJson<Item>(request, item));
        QVERIFY(result);
        QCOMPARE(result->name, u"made"_s);

        const LoopbackRequest sent = m_server.requests().constLast();
        QCOMPARE(sent.method, "POST");
        QCOMPARE(sent.header("Content-Type"), "application/json");
        QCOMPARE(sent.header("Accept-Language"), "de");
        // The body is decoded instead of compared as text, so member order and spacing do not
        // matter. A body that fails to decode becomes an empty Item with count 0, which differs
        // from the 2 sent and fails the comparison.
        QCOMPARE(Json::decodeBytes<Item>(sent.body).valueOr(Item{}), item);
    }

    void ownUserAgentIsKept()
    {
        m_server.route("GET", u"/ua"_s, LoopbackResponse::json(R"({"name":"a","count":1})"));
        WebRequest request{.url = m_server.url(u"/ua")};
        request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Other/2")});
        QVERIFY(QCoro::waitFor(WebClient::getJson<Item>(request)));
        // All values of the header are compared, so a default User-Agent sent beside the caller's
        // own would fail the test.
        QCOMPARE(m_server.requests().constLast().headerValues("User-Agent"), QList<QByteArray>{"Other/2"});
    }

    void redirects_data()
    {
        QTest::addColumn<bool>("credentials");
        QTest::addColumn<bool>("followed");
        QTest::newRow("to another host without credentials: followed") << false << true;
        QTest::newRow("to another host with credentials: refused") << true << false;
    }

    void redirects()
    {
        QFETCH(bool, credentials);
        QFETCH(bool, followed);
        m_otherServer.route("GET", u"/elsewhere"_s, LoopbackResponse::json(R"({"name":"there","count":1})"));
        m_server.route("GET", u"/moved"_s,
                       LoopbackResponse{.status = 307,
                                        .headers = {{"Location", m_otherServer.url(u"/elsewhere").toEncoded()}}});

        WebRequest request{.url = m_server.url(u"/moved")};
        // Credentials go in their own list, apart from the ordinary headers; a filled list is what
        // makes the client refuse to leave the host.
        if (credentials)
            request.credentials.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer secret")});
        const NetResult<Item> result = QCoro::waitFor(WebClient::getJson<Item>(request));
        QCOMPARE(bool(result), followed);
        // The target's own count shows that the refused redirect was not even attempted, so the
        // credentials did not reach it.
        QCOMPARE(m_otherServer.requests().size(), followed ? 1 : 0);
        if (!followed)
            QCOMPARE(result.error().kind, Kind::httpStatus);
    }

    void rawReplyKeepsAnyStatusAndItsHeaders()
    {
        m_server.route("GET", u"/raw"_s,
                       LoopbackResponse{.status = 404, .headers = {{"X-Reason", "gone"}}, .body = "not here"});
        // send() does not judge the status, so a 404 is a successful result here, while getJson()
        // turns it into an httpStatus error.
        const NetResult<NetResponse> result = QCoro::waitFor(WebClient::send(WebRequest{.url = m_server.url(u"/raw")}));
        QVERIFY(result);
        QCOMPARE(result->statusCode, 404);
        // Asked for in lower case although the server sends "X-Reason": header names are matched
        // without regard to case.
        QCOMPARE(result->header("x-reason"), "gone");
        QCOMPARE(result->body, "not here");
        QCOMPARE(m_server.requests().constLast().header("User-Agent"), "Corvane/1.1.0 (Linux)");
    }

    void cancelledBeforeSending()
    {
        CancellationToken token;
        // Cancelled before the token is put into the request, so the call starts out cancelled and
        // must end without contacting the server.
        token.cancel();
        WebRequest request{.url = m_server.url(u"/never")};
        request.token = token;
        const NetResult<Item> result = QCoro::waitFor(WebClient::getJson<Item>(request));
        QVERIFY(!result);
        QCOMPARE(result.error().kind, Kind::cancelled);
        QVERIFY(m_server.requests().isEmpty());
    }

    void addressesAreLoggedWithoutTheirQuery()
    {
        // A failing status is used so that whatever is logged about the error is captured along
        // with the request.
        m_server.route("GET", u"/failing"_s, LoopbackResponse::json("{}", 500));
        defaultFilter = QLoggingCategory::installFilter(networkDebugOn);
        capturedLog.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureLog);
        const NetResult<Item> result =
            QCoro::waitFor(WebClient::getJson<Item>(WebRequest{.url = m_server.url(u"/failing?key=secret-key")}));
        // Handler and filter are put back before the first check, because a failing QVERIFY
        // returns from the function at once and would leave both in place for later tests.
        qInstallMessageHandler(previous);
        QLoggingCategory::installFilter(defaultFilter);
        QVERIFY(!result);
        // With nothing captured, the loop below would pass without checking a line.
        QVERIFY(!capturedLog.isEmpty());
        for (const QString &line : std::as_const(capturedLog))
            QVERIFY2(!line.contains(u"secret-key"_s), qPrintable(line));
        // The path must still be there: dropping the whole address from the log would not satisfy
        // this test.
        QVERIFY(capturedLog.join(u'\n').contains(u"/failing"_s));
    }

private:
    LoopbackHttpServer m_server;
    // Only the target of redirects(); a second server is needed to tell a followed redirect from a
    // refused one.
    LoopbackHttpServer m_otherServer;
};

} // namespace WebClientTest

QTEST_GUILESS_MAIN(WebClientTest::tst_WebClient)
#include "tst_WebClient.moc"
