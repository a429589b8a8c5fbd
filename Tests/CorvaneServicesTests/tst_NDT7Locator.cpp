/*
 * Checks how NDT7Service turns a locator's answer into a server, first by handing bytes to
 * parseLocator and then by calling locate() against a loopback HTTP server. Tables also pin down
 * rateMbps, chosenPing and the sentences of SpeedTestError. Each _data method fills the rows that
 * its test fetches by column name. described() flattens a server or an error into one string, so
 * that good and bad outcomes share a single expected column.
 */
#include "CorvaneServices/SpeedTest/NDT7Service.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include "LoopbackHttpServer.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace NDT7LocatorTest {

namespace {

using Kind = SpeedTestError::Kind;

/// A result as text: "hostname | location | download | upload", or the error's kind.
QString described(const Expected<NDT7Server, SpeedTestError> &result)
{
    // Each kind listed here returns its own text, so the code after the block reads the server of
    // a successful result.
    if (!result) {
        switch (result.error().kind) {
        case Kind::locateFailed:
            return u"locateFailed"_s;
        case Kind::timedOut:
            return u"timedOut"_s;
        case Kind::connectionFailed:
            return u"connectionFailed"_s;
        case Kind::cancelled:
            return u"cancelled"_s;
        case Kind::network:
            // The net error is optional, and a default one stands in when it is absent. Its kind
            // is written as a number, the same form that jsonError uses.
            return u"network "_s + QString::number(int(result.error().net.value_or(NetError{}).kind));
        }
    }
    return result->hostname + u" | "_s + result->location + u" | "_s + result->downloadURL.toString() + u" | "_s
        + result->uploadURL.toString();
}

// Must match the text described() builds for a network error; a change to the wording there has to
// be made here too.
const QString jsonError = u"network "_s + QString::number(int(NetError::Kind::undecodable));

// Puts the text inside the results array as it is, so a row can pass several entries separated by
// commas, or one that is not an object.
QByteArray answer(const QByteArray &result)
{
    return R"({"results":[)" + result + "]}";
}

// A fragment without outer braces, to be placed inside a result object. The tokens PLAIN and
// SECURE show in the expected text which of the two schemes was chosen.
const QByteArray bothSchemes = R"("urls":{"ws:///ndt/v7/download":"ws://mlab1.example/ndt/v7/download?access_token=PLAIN","ws:///ndt/v7/upload":"ws://mlab1.example/ndt/v7/upload?access_token=PLAIN","wss:///ndt/v7/download":"wss://mlab1.example/ndt/v7/download?access_token=SECURE","wss:///ndt/v7/upload":"wss://mlab1.example/ndt/v7/upload?access_token=SECURE"})";

} // namespace

/// The speed test's server locator: how its answer is read, the request it sends and the
/// sentences of the speed test's errors.
class tst_NDT7Locator : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void locateAgainstTheServer_data();
    void locateAgainstTheServer();
    void unreachableLocator();
    void descriptions_data();
    void descriptions();
    void rate_data();
    void rate();
    void pingChoice_data();
    void pingChoice();
};

void tst_NDT7Locator::parse_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    // Both schemes are on offer and the SECURE addresses must come out, although the plain ones
    // stand first in the JSON.
    QTest::newRow("secure keys preferred")
        << answer(R"({"hostname":"mlab1-kul01","location":{"city":"Kuala Lumpur","country":"MY"},)" + bothSchemes + "}")
        << u"mlab1-kul01 | Kuala Lumpur | wss://mlab1.example/ndt/v7/download?access_token=SECURE | "
           "wss://mlab1.example/ndt/v7/upload?access_token=SECURE"_s;
    QTest::newRow("plain keys only")
        << answer(R"({"hostname":"h","location":{"city":"Paris"},"urls":{"ws:///ndt/v7/download":"ws://p.example/ndt/v7/download?access_token=T","ws:///ndt/v7/upload":"ws://p.example/ndt/v7/upload?access_token=T"}})")
        << u"h | Paris | ws://p.example/ndt/v7/download?access_token=T | ws://p.example/ndt/v7/upload?access_token=T"_s;
    // The scheme is chosen for each direction on its own, so a mixed pair is accepted. With no
    // location given, the host name fills that field too, hence "h | h".
    QTest::newRow("secure download, plain upload")
        << answer(R"({"hostname":"h","urls":{"wss:///ndt/v7/download":"wss://s.example/ndt/v7/download","ws:///ndt/v7/upload":"ws://p.example/ndt/v7/upload"}})")
        << u"h | h | wss://s.example/ndt/v7/download | ws://p.example/ndt/v7/upload"_s;
    // Both directions are required: one good address alone, here or in the next row, is no server.
    QTest::newRow("no upload key") << answer(R"({"hostname":"h","urls":{"wss:///ndt/v7/download":"wss://s.example/ndt/v7/download"}})")
                                   << u"locateFailed"_s;
    QTest::newRow("no download key") << answer(R"({"hostname":"h","urls":{"wss:///ndt/v7/upload":"wss://s.example/ndt/v7/upload"}})")
                                     << u"locateFailed"_s;
    QTest::newRow("several results: the first")
        << answer(R"({"hostname":"first","urls":{"wss:///ndt/v7/download":"wss://a.example/d","wss:///ndt/v7/upload":"wss://a.example/u"}},{"hostname":"second","urls":{"wss:///ndt/v7/download":"wss://b.example/d","wss:///ndt/v7/upload":"wss://b.example/u"}})")
        << u"first | first | wss://a.example/d | wss://a.example/u"_s;
    // The first entry would do by itself, but the stray 7 spoils the whole answer: the entries
    // after the first must be objects too, even though they are not used.
    QTest::newRow("a later result that is not an object")
        << answer(R"({"hostname":"first","urls":{"wss:///ndt/v7/download":"wss://a.example/d","wss:///ndt/v7/upload":"wss://a.example/u"}}, 7)")
        << u"locateFailed"_s;
    QTest::newRow("no location: the host name")
        << answer(R"({"hostname":"mlab2","urls":{"wss:///ndt/v7/download":"wss://a.example/d","wss:///ndt/v7/upload":"wss://a.example/u"}})")
        << u"mlab2 | mlab2 | wss://a.example/d | wss://a.example/u"_s;
    // A location without a city counts as no location; the country is not used in its place.
    QTest::newRow("location without city")
        << answer(R"({"hostname":"mlab2","location":{"country":"DE"},"urls":{"wss:///ndt/v7/download":"wss://a.example/d","wss:///ndt/v7/upload":"wss://a.example/u"}})")
        << u"mlab2 | mlab2 | wss://a.example/d | wss://a.example/u"_s;
    // The name comes from the download address, not the upload one, which is why the hosts differ
    // in this row.
    QTest::newRow("no hostname: the download host for both")
        << answer(R"({"urls":{"wss:///ndt/v7/download":"wss://dl.example/d","wss:///ndt/v7/upload":"wss://ul.example/u"}})")
        << u"dl.example | dl.example | wss://dl.example/d | wss://ul.example/u"_s;
    // The fallbacks are for absent fields only. An empty string that is present stays, so nothing
    // stands before the first bar and the location is blank.
    QTest::newRow("empty city and hostname are kept")
        << answer(R"({"hostname":"","location":{"city":""},"urls":{"wss:///ndt/v7/download":"wss://a.example/d","wss:///ndt/v7/upload":"wss://a.example/u"}})")
        << u" |  | wss://a.example/d | wss://a.example/u"_s;
    // An unfilled placeholder in the host leaves nothing to connect to, so the answer fails even
    // though the upload host is fine.
    QTest::newRow("\"{{\" in the host: no usable address")
        << answer(R"({"hostname":"h","urls":{"wss:///ndt/v7/download":"wss://{{hostname}}/ndt/v7/download?access_token=SECRET","wss:///ndt/v7/upload":"wss://up.example/ndt/v7/upload?x={{y}}&access_token=K"}})")
        << u"locateFailed"_s;
    // With braces in the query alone the address is still usable, but the whole query is dropped,
    // including the token beside the placeholder. The upload address has no braces and keeps its
    // query.
    QTest::newRow("\"{{\" in the query only")
        << answer(R"({"hostname":"h","urls":{"wss:///ndt/v7/download":"wss://d.example/ndt/v7/download?access_token=SECRET&m={{metro}}","wss:///ndt/v7/upload":"wss://u.example/ndt/v7/upload?access_token=K"}})")
        << u"h | h | wss://d.example/ndt/v7/download | wss://u.example/ndt/v7/upload?access_token=K"_s;
    QTest::newRow("not a URL") << answer(R"({"hostname":"h","urls":{"wss:///ndt/v7/download":"wss://a b/%zz","wss:///ndt/v7/upload":"wss://u.example/u"}})")
                               << u"locateFailed"_s;
    QTest::newRow("empty URL text") << answer(R"({"hostname":"h","urls":{"wss:///ndt/v7/download":"","wss:///ndt/v7/upload":"wss://u.example/u"}})")
                                    << u"locateFailed"_s;
    // The values in urls must all be text, even under a key that is not otherwise used: both
    // addresses are good here and "x" alone makes the answer fail.
    QTest::newRow("a number among the urls") << answer(R"({"hostname":"h","urls":{"wss:///ndt/v7/download":"wss://a.example/d","wss:///ndt/v7/upload":"wss://a.example/u","x":1}})")
                                             << u"locateFailed"_s;
    // From this row down to the top-level array the body is valid JSON of the wrong shape, which
    // is locateFailed and not a decoding error.
    QTest::newRow("no urls") << answer(R"({"hostname":"h"})") << u"locateFailed"_s;
    QTest::newRow("empty results") << QByteArray(R"({"results":[]})") << u"locateFailed"_s;
    QTest::newRow("no results") << QByteArray(R"({"error":{"type":"?","title":"no capacity"}})") << u"locateFailed"_s;
    QTest::newRow("results not an array") << QByteArray(R"({"results":{}})") << u"locateFailed"_s;
    QTest::newRow("top level an array") << QByteArray(R"([{"results":[]}])") << u"locateFailed"_s;
    // These last bodies do not parse as JSON, so they give a network error of the undecodable
    // kind. An empty body belongs here and does not count as an empty answer.
    QTest::newRow("an HTML error page") << QByteArray("<html><body>502 Bad Gateway</body></html>") << jsonError;
    QTest::newRow("plain text") << QByteArray("rate limited") << jsonError;
    QTest::newRow("empty body") << QByteArray() << jsonError;
    QTest::newRow("cut-off JSON") << QByteArray(R"({"results":[{"hostname":)") << jsonError;
}

void tst_NDT7Locator::parse()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QCOMPARE(described(NDT7Service::parseLocator(body)), expected);
}

void tst_NDT7Locator::locateAgainstTheServer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    // Shared by the first two rows, so that they differ in nothing but the HTTP status.
    const QByteArray usable = answer(R"({"hostname":"mlab3","location":{"city":"Singapore"},)" + bothSchemes + "}");
    QTest::newRow("200 with a server") << 200 << usable
                                       << u"mlab3 | Singapore | wss://mlab1.example/ndt/v7/download?access_token=SECURE | "
                                          "wss://mlab1.example/ndt/v7/upload?access_token=SECURE"_s;
    // The body alone decides: a usable answer sent with 503 gives the same server as with 200.
    QTest::newRow("status not judged") << 503 << usable
                                       << u"mlab3 | Singapore | wss://mlab1.example/ndt/v7/download?access_token=SECURE | "
                                          "wss://mlab1.example/ndt/v7/upload?access_token=SECURE"_s;
    // Valid JSON without results fails as it does in parse(), and the 429 adds nothing to the
    // outcome. The page in the next row is not JSON and so becomes the undecodable error.
    QTest::newRow("error status with a JSON error") << 429 << QByteArray(R"({"error":{"title":"too many"}})")
                                                    << u"locateFailed"_s;
    QTest::newRow("error page") << 502 << QByteArray("<html>bad gateway</html>") << jsonError;
}

void tst_NDT7Locator::locateAgainstTheServer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/locate/v2/nearest/ndt/ndt7"_s, LoopbackResponse{.status = status, .body = body});
    // The base carries the /locate prefix, and the service adds /v2/nearest/ndt/ndt7 to it, which
    // together make the path routed above.
    NDT7Service service(NDT7ServiceOptions{.locatorBase = server.url(u"/locate")}, SleepClock::system());
    QCOMPARE(described(QCoro::waitFor(service.locate())), expected);
    // Exactly one request, whatever the status: a 429, 502 or 503 must not cause a retry.
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().path, u"/locate/v2/nearest/ndt/ndt7"_s);
}

void tst_NDT7Locator::unreachableLocator()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    // This base ends in a slash while the one in locateAgainstTheServer does not; the expected
    // path has single slashes in both cases.
    const QUrl base = server.url(u"/"_s);
    // The server does listen, but the connection is closed in place of an answer. To the user that
    // must read the same as a refused connection.
    server.route("GET", u"/v2/nearest/ndt/ndt7"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close});
    NDT7Service service(NDT7ServiceOptions{.locatorBase = base}, SleepClock::system());
    const Expected<NDT7Server, SpeedTestError> result = QCoro::waitFor(service.locate());
    // Must come before the lines below, which read error() and need the result to hold one.
    QVERIFY(!result);
    QCOMPARE(result.error().kind, Kind::network);
    QCOMPARE(result.error().description(), u"Could not connect to the server."_s);
}

void tst_NDT7Locator::descriptions_data()
{
    QTest::addColumn<SpeedTestError>("error");
    QTest::addColumn<QString>("description");

    // Kinds other than network carry no net error here and have a sentence of their own.
    QTest::newRow("locateFailed") << SpeedTestError{Kind::locateFailed, std::nullopt}
                                  << u"Could not reach M-Lab's server locator."_s;
    QTest::newRow("timedOut") << SpeedTestError{Kind::timedOut, std::nullopt}
                              << u"Speed test timed out \u2014 the server stopped responding."_s;
    QTest::newRow("connectionFailed") << SpeedTestError{Kind::connectionFailed, std::nullopt}
                                      << u"Could not connect to the speed test server."_s;
    // For the network kind the sentence follows the kind of the net error; its own text,
    // "Connection refused", is not shown.
    QTest::newRow("no connection")
        << SpeedTestError{Kind::network, NetError{NetError::Kind::transport, 0, u"Connection refused"_s}}
        << u"Could not connect to the server."_s;
    // A time-out of the HTTP request has a different sentence from Kind::timedOut above, which
    // speaks of the speed test itself.
    QTest::newRow("request time-out")
        << SpeedTestError{Kind::network, NetError{NetError::Kind::timedOut, 0, {}}} << u"The request timed out."_s;
    QTest::newRow("not JSON") << SpeedTestError{Kind::network, NetError{NetError::Kind::undecodable, 0, {}}}
                              << u"The data couldn't be read because it isn't in the correct format."_s;
}

void tst_NDT7Locator::descriptions()
{
    QFETCH(SpeedTestError, error);
    QFETCH(QString, description);
    QCOMPARE(error.description(), description);
}

void tst_NDT7Locator::rate_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("mbps");

    // Megabits are decimal: 1,000,000 bytes are 8,000,000 bits, which in one second make 8 Mbit/s.
    QTest::newRow("one megabyte in a second") << qint64(1'000'000) << 1.0 << 8.0;
    QTest::newRow("eight seconds") << qint64(100'000'000) << 8.0 << 100.0;
    // The time is raised to at least 0.5 s, so 8 megabits give 16 and not 80. This keeps a very
    // short run from showing a huge rate and avoids dividing by zero.
    QTest::newRow("under half a second counts as half") << qint64(1'000'000) << 0.1 << 16.0;
    // At the limit itself the time is used as it is, so the result equals that of the shorter run
    // above.
    QTest::newRow("exactly half a second") << qint64(1'000'000) << 0.5 << 16.0;
    QTest::newRow("nothing") << qint64(0) << 3.0 << 0.0;
}

void tst_NDT7Locator::rate()
{
    QFETCH(qint64, bytes);
    QFETCH(double, seconds);
    QFETCH(double, mbps);
    // QCOMPARE allows doubles a tiny relative difference, but against an expected 0.0 it accepts
    // exactly zero and nothing else.
    QCOMPARE(NDT7Service::rateMbps(bytes, seconds), mbps);
}

void tst_NDT7Locator::pingChoice_data()
{
    // Both inputs are optional times in milliseconds; an empty one means that no such figure was
    // obtained.
    QTest::addColumn<std::optional<double>>("pong");
    QTest::addColumn<std::optional<double>>("firstMessage");
    QTest::addColumn<double>("ping");

    QTest::newRow("a trusted pong") << std::optional(23.4) << std::optional(80.0) << 23.4;
    QTest::newRow("pong just above 1 ms") << std::optional(1.01) << std::optional(80.0) << 1.01;
    // The limit is strict: a pong must be above 1 ms to be used, so 1.0 gives way to the first
    // message while 1.01 in the row before does not.
    QTest::newRow("pong of exactly 1 ms: first message") << std::optional(1.0) << std::optional(80.0) << 80.0;
    QTest::newRow("pong under 1 ms: first message") << std::optional(0.2) << std::optional(12.5) << 12.5;
    QTest::newRow("no pong: first message") << std::optional<double>() << std::optional(40.0) << 40.0;
    // Zero stands for no ping known, as the function returns a plain double and not an optional.
    QTest::newRow("neither") << std::optional<double>() << std::optional<double>() << 0.0;
    // A pong that is too quick is not brought back as a last resort: the answer is 0, not 0.5.
    QTest::newRow("quick pong, no message") << std::optional(0.5) << std::optional<double>() << 0.0;
}

void tst_NDT7Locator::pingChoice()
{
    QFETCH(std::optional<double>, pong);
    QFETCH(std::optional<double>, firstMessage);
    QFETCH(double, ping);
    QCOMPARE(NDT7Service::chosenPing(pong, firstMessage), ping);
}

} // namespace NDT7LocatorTest

QTEST_MAIN(NDT7LocatorTest::tst_NDT7Locator)
#include "tst_NDT7Locator.moc"
