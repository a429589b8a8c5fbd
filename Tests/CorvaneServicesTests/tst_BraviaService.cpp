/*
 * Runs a television client against an HTTP server on the same machine and checks both what it sent
 * and what it made of the answer. A test fills a table of answers by request path, builds a client
 * for the server's port, and blocks on its coroutine with QCoro::waitFor. The server's handler
 * looks the answer up when the request arrives, so a test can swap answers between two calls. The
 * table and the recorded requests are shared by the test functions, so init() has to empty both
 * before each run. The client itself is made anew for each call.
 */
#include "CorvaneServices/Home/BraviaService.h"

#include "CorvaneModels/Home/TVRemoteKey.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace BraviaServiceTest {

namespace {

using BraviaAnswers = QMap<QString, LoopbackResponse>;

/// A JSON-RPC reply with `result`.
LoopbackResponse braviaResult(const QByteArray &result)
{
    // The text goes in unquoted and unescaped, so the caller must pass valid JSON such as [] or
    // [[1]]. The fixed id is the one the client puts in its requests.
    return LoopbackResponse::json("{\"result\":" + result + ",\"id\":1}");
}

// Needed wherever status() should go on to the volume: with a power state of standby it stops
// after one request.
const QByteArray braviaPowerOn = R"([{"status":"active"}])";

/// A JSON reply of exactly `size` bytes.
QByteArray braviaPaddedTo(qsizetype size)
{
    // The size must be at least 22: this head takes 20 bytes and the closing quote and brace take
    // 2. For 512000 the filler is 512000 - 20 - 2 = 511978 bytes.
    const QByteArray head = "{\"result\":[],\"pad\":\"";
    return head + QByteArray(size - head.size() - 2, 'x') + "\"}";
}

} // namespace

} // namespace BraviaServiceTest

// The macro specialises a Qt template and so has to stand at global scope, which is why the
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(std::optional<BraviaError>)

namespace BraviaServiceTest {

/// The television client against a loopback server standing in for the television: the host
/// rules, what goes out on both transports, how answers and failures are read.
class tst_BraviaService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each data row too, not just once per function, so request counts
    // start from zero in each row.
    void init();

    void normalizedHost_data();
    void normalizedHost();

    void requestsCarryTheKeyAndTheBodyInOrder();

    void failures_data();
    void failures();

    void status_data();
    void status();

    void powerFailureIsTheStatusFailure();

    void readers();

    void irccSendsTheEnvelope();

    void refusedRequestsSendNothing_data();
    void refusedRequestsSendNothing();

    void remoteKeyRawValues();

private:
    // Reads the server's port at the time of the call, so the server must already be listening.
    [[nodiscard]] BraviaService client(const QString &psk) const;

    // Listens once for the whole run; its port stays the same while its recorded requests are
    // cleared between tests.
    LoopbackHttpServer m_server;
    // Keyed by request path alone, so two calls to the same path get the same answer until a test
    // replaces it.
    BraviaAnswers m_answers;
};

void tst_BraviaService::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, which could not reach a server anyway.
    QVERIFY(m_server.listen());
}

void tst_BraviaService::init()
{
    m_server.clearRequests();
    m_answers.clear();
    // The handler captures this and reads the table on each request, not a copy taken now. A path
    // without an entry gets a 404, so a call to an unexpected address shows up as rejected(404)
    // and does not hang.
    m_server.setHandler([this](const LoopbackRequest &request) {
        return m_answers.value(request.path, LoopbackResponse::json("{}", 404));
    });
}

void tst_BraviaService::normalizedHost_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // empty: refused

    // Outer white space goes first, then the prefix in whatever case, then the slash, leaving
    // 192.168.1.40.
    QTest::newRow("spaces, capital prefix, trailing slash") << u"  HTTP://192.168.1.40/ \n"_s << u"192.168.1.40"_s;
    QTest::newRow("port and two slashes") << u"10.0.0.7:8080//"_s << u"10.0.0.7:8080"_s;
    QTest::newRow("http then https prefix") << u"http://https://bravia.local"_s << u"bravia.local"_s;
    QTest::newRow("https alone") << u"https://tv.local/"_s << u"tv.local"_s;
    QTest::newRow("link-local") << u"169.254.12.3"_s << u"169.254.12.3"_s;
    QTest::newRow("private 172.16/12") << u"172.31.0.9"_s << u"172.31.0.9"_s;
    QTest::newRow("this computer") << u"127.0.0.1:9000"_s << u"127.0.0.1:9000"_s;
    // 63 characters is the DNS limit for one label. Three of them, 55 more, "local" and four dots
    // make 189 + 55 + 5 + 4 = 253, the longest name allowed; no single label is too long, so the
    // total alone decides.
    const QString label = QString(u'a').repeated(63);
    const QString longName = QStringList{label, label, label, QString(55, u'b'), u"local"_s}.join(u'.');
    QTest::newRow("253 characters") << longName << longName;

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("slash") << u"/"_s << QString();
    QTest::newRow("prefix alone") << u"http://"_s << QString();
    // Trimming covers the ends only; a space in the middle refuses the host and is not closed up.
    QTest::newRow("space inside") << u"192.168.1. 4"_s << QString();
    QTest::newRow("underscore") << u"my_tv.local"_s << QString();
    QTest::newRow("path") << u"192.168.1.40/sony"_s << QString();
    // One more letter than the accepted name above, 254 in total.
    QTest::newRow("254 characters") << QStringList{label, label, label, QString(56, u'b'), u"local"_s}.join(u'.')
                                      << QString();
    QTest::newRow("non-ASCII letter") << u"fernseh\u00e4.local"_s << QString();
    QTest::newRow("public address") << u"8.8.8.8"_s << QString();
    QTest::newRow("outside 172.16/12") << u"172.32.0.1"_s << QString();
    QTest::newRow("internet name") << u"tv.example.com"_s << QString();
    QTest::newRow("short address form") << u"10.1"_s << QString();
    // The highest port is 65535.
    QTest::newRow("port out of range") << u"192.168.1.40:70000"_s << QString();
}

void tst_BraviaService::normalizedHost()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // A refusal is an empty optional, which value_or turns into the empty string the refused rows
    // carry.
    QCOMPARE(BraviaService::normalizedHost(typed).value_or(QString()), expected);
}

void tst_BraviaService::requestsCarryTheKeyAndTheBodyInOrder()
{
    m_answers[u"/sony/system"_s] = braviaResult(braviaPowerOn);
    m_answers[u"/sony/audio"_s] = braviaResult("[]");
    // Sends two requests, power and then volume; the two calls below send one each, which gives
    // the four counted further down. The empty audio result has no volume in it, and status()
    // still succeeds.
    QVERIFY(QCoro::waitFor(client(u"0000"_s).status()));
    QCOMPARE(QCoro::waitFor(client(u"0000"_s).stepVolume(true)), std::nullopt);
    QCOMPARE(QCoro::waitFor(client(QString()).setPower(false)), std::nullopt);

    const QList<LoopbackRequest> sent = m_server.requests();
    QCOMPARE(sent.size(), 4);
    QCOMPARE(sent.at(0).method, "POST");
    QCOMPARE(sent.at(0).path, u"/sony/system"_s);
    QCOMPARE(sent.at(0).header("Content-Type"), "application/json");
    // Compared byte by byte, so the order method, id, params, version is part of the check. A
    // QJsonObject keeps its keys sorted and would write id first.
    QCOMPARE(sent.at(0).body, R"({"method":"getPowerStatus","id":1,"params":[],"version":"1.0"})");
    QCOMPARE(sent.at(1).body, R"({"method":"getVolumeInformation","id":1,"params":[],"version":"1.0"})");
    QCOMPARE(sent.at(2).path, u"/sony/audio"_s);
    // One step up is the text "+1", not a number; the sign is what makes it relative.
    QCOMPARE(sent.at(2).body,
             R"({"method":"setAudioVolume","id":1,"params":[{"target":"speaker","volume":"+1"}],"version":"1.0"})");
    QCOMPARE(sent.at(3).body, R"({"method":"setPowerStatus","id":1,"params":[{"status":false}],"version":"1.0"})");
    // Comparing the whole list of values shows that the key is sent exactly once per request.
    for (int index = 0; index < 3; ++index)
        QCOMPARE(sent.at(index).headerValues("X-Auth-PSK"), QList<QByteArray>{"0000"});
    // With an empty key the header is left out altogether, not sent with an empty value.
    QVERIFY(sent.at(3).headerValues("X-Auth-PSK").isEmpty());
}

void tst_BraviaService::failures_data()
{
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<std::optional<BraviaError>>("expected");

    // 401 and 403 both mean a wrong key and share one error; other HTTP codes travel inside
    // rejected().
    QTest::newRow("forbidden") << LoopbackResponse::json("{}", 403) << std::optional(BraviaError::unauthorized());
    QTest::newRow("unauthorised") << LoopbackResponse::json("{}", 401) << std::optional(BraviaError::unauthorized());
    QTest::newRow("not found") << LoopbackResponse::json("{}", 404) << std::optional(BraviaError::rejected(404));
    QTest::newRow("server error") << LoopbackResponse::json("{}", 500) << std::optional(BraviaError::rejected(500));
    QTest::newRow("not JSON") << LoopbackResponse::json("<html>") << std::optional(BraviaError::badResponse());
    QTest::newRow("JSON array") << LoopbackResponse::json("[]") << std::optional(BraviaError::badResponse());
    // An error can arrive inside a 200 answer as an array whose first item is the code. Without an
    // item the code becomes 0, and a 403 there is treated like an HTTP 403.
    QTest::newRow("error 7") << LoopbackResponse::json(R"({"error":[7,"Illegal State"]})")
                             << std::optional(BraviaError::rejected(7));
    QTest::newRow("error empty") << LoopbackResponse::json(R"({"error":[]})") << std::optional(BraviaError::rejected(0));
    QTest::newRow("error 403") << LoopbackResponse::json(R"({"error":[403,"Forbidden"]})")
                               << std::optional(BraviaError::unauthorized());
    // An error that is not an array is ignored, so this reply counts as success.
    QTest::newRow("error as text") << LoopbackResponse::json(R"({"error":"x","result":[]})")
                                   << std::optional<BraviaError>();
    // The size limit is inclusive: 512000 bytes pass, and one more is rejected with the 200 the
    // server had sent.
    QTest::newRow("512,000 bytes") << LoopbackResponse::json(braviaPaddedTo(512000)) << std::optional<BraviaError>();
    QTest::newRow("512,001 bytes") << LoopbackResponse::json(braviaPaddedTo(512001))
                                   << std::optional(BraviaError::rejected(200));
    LoopbackResponse closed;
    closed.behaviour = LoopbackResponse::Behaviour::Close;
    QTest::newRow("connection closed") << closed << std::optional(BraviaError::unreachable());
    // The redirect is not followed. A client that went to the Location would report the outcome
    // there and not 302.
    LoopbackResponse elsewhere{.status = 302, .headers = {{"Location", "http://127.0.0.2:1/sony/audio"}}};
    QTest::newRow("redirect elsewhere") << elsewhere << std::optional(BraviaError::rejected(302));
}

void tst_BraviaService::failures()
{
    QFETCH(LoopbackResponse, answer);
    QFETCH(std::optional<BraviaError>, expected);
    m_answers[u"/sony/audio"_s] = answer;
    // Muting stands for the JSON calls in general here. The request count below also shows that an
    // answered failure is neither retried nor redirected.
    QCOMPARE(QCoro::waitFor(client(u"0000"_s).setMute(true)), expected);
    // Qt sends a request again once when the connection closes before any answer.
    if (answer.behaviour == LoopbackResponse::Behaviour::Answer)
        QCOMPARE(m_server.requests().size(), 1);
}

void tst_BraviaService::status_data()
{
    QTest::addColumn<QByteArray>("power");
    QTest::addColumn<LoopbackResponse>("volume");
    QTest::addColumn<TVStatus>("expected");
    // How many requests status() may send: 1 when the power answer settles it, 2 when the volume
    // is read as well.
    QTest::addColumn<int>("requests");

    const LoopbackResponse unused;
    QTest::newRow("standby asks no volume") << QByteArray(R"([{"status":"standby"}])") << unused << TVStatus{}
                                            << 1;
    // The list holds a bare string where an object belongs. That reads as switched off and is not
    // reported as an error.
    QTest::newRow("malformed power reads off") << QByteArray(R"(["active"])") << unused << TVStatus{} << 1;
    // The entries sit in a list within the result list. The one with target "speaker" wins
    // although the headphone comes first, giving 21 of 50, muted.
    QTest::newRow("speaker entry") << braviaPowerOn
                                   << braviaResult(R"([[{"target":"headphone","volume":3},)"
                                                   R"({"target":"speaker","volume":21,"maxVolume":50,"mute":true}]])")
                                   << TVStatus{true, 21, 50, true} << 2;
    // Without a speaker the first entry is used. The missing maximum becomes 100, and a mute that
    // is not a boolean reads as false.
    QTest::newRow("first entry without a speaker, max 100")
        << braviaPowerOn << braviaResult(R"([[{"target":"headphone","volume":3,"mute":"yes"}]])")
        << TVStatus{true, 3, 100, false} << 2;
    // A failed volume request costs only the volume: the status still says that the power is on.
    QTest::newRow("volume refused") << braviaPowerOn << LoopbackResponse::json("{}", 500)
                                    << TVStatus{true, std::nullopt, 100, false} << 2;
    QTest::newRow("volume not a number") << braviaPowerOn << braviaResult(R"([[{"target":"speaker","volume":"5"}]])")
                                         << TVStatus{true, std::nullopt, 100, false} << 2;
    // Neither a text nor a fraction is converted or rounded; the volume stays absent.
    QTest::newRow("volume fractional") << braviaPowerOn << braviaResult(R"([[{"target":"speaker","volume":2.5}]])")
                                       << TVStatus{true, std::nullopt, 100, false} << 2;
    // The number 1 is skipped and the search goes on to the object behind it.
    QTest::newRow("speaker after a non-object")
        << braviaPowerOn << braviaResult(R"([[1,{"target":"speaker","volume":4,"maxVolume":"x"}]])")
        << TVStatus{true, 4, 100, false} << 2;
    QTest::newRow("only a non-object entry") << braviaPowerOn << braviaResult(R"([[1]])")
                                             << TVStatus{true, std::nullopt, 100, false} << 2;
}

void tst_BraviaService::status()
{
    QFETCH(QByteArray, power);
    QFETCH(LoopbackResponse, volume);
    QFETCH(TVStatus, expected);
    QFETCH(int, requests);
    m_answers[u"/sony/system"_s] = braviaResult(power);
    m_answers[u"/sony/audio"_s] = volume;
    const BraviaResult<TVStatus> read = QCoro::waitFor(client(u"k"_s).status());
    QVERIFY(read);
    QCOMPARE(*read, expected);
    QCOMPARE(m_server.requests().size(), requests);
}

void tst_BraviaService::powerFailureIsTheStatusFailure()
{
    // The audio path has no answer and would give rejected(404), so unauthorized can come only
    // from the power request.
    m_answers[u"/sony/system"_s] = LoopbackResponse::json("{}", 403);
    const BraviaResult<TVStatus> read = QCoro::waitFor(client(u"k"_s).status());
    QVERIFY(!read);
    QCOMPARE(read.error(), BraviaError::unauthorized());
}

void tst_BraviaService::readers()
{
    // Of six entries two remain. "bad code" contains a space, 65 characters is too long, and the
    // name 7 is not a string. "Up" occurs twice with acceptable codes, and the later one replaces
    // the earlier.
    m_answers[u"/sony/system"_s] = braviaResult(
        R"([{"bundled":true},[{"name":"Up","value":"AAAAAQAAAAEAAAB0Aw=="},{"name":"Home","value":"bad code"},)"
        R"({"name":"Mute","value":")" + QByteArray(65, 'A') + R"("},{"name":"Up","value":"AAAAAgAAAJcAAABPAw=="},)"
        R"({"name":7,"value":"AAAA"},{"name":"Return","value":"AAAAAgAAAJcAAAAjAw=="}]])");
    QCOMPARE(QCoro::waitFor(client(u"k"_s).remoteKeys()).valueOr({}),
             (QMap<QString, QString>{{u"Up"_s, u"AAAAAgAAAJcAAABPAw=="_s}, {u"Return"_s, u"AAAAAgAAAJcAAAAjAw=="_s}}));

    m_answers[u"/sony/system"_s] = braviaResult(R"([{"bundled":true}])");
    // The fallback differs from the expected empty map, so a failed call cannot pass for a
    // television that lists no keys.
    QCOMPARE(QCoro::waitFor(client(u"k"_s).remoteKeys()).valueOr({{u"x"_s, u"y"_s}}), (QMap<QString, QString>{}));

    m_answers[u"/sony/system"_s] = braviaResult(R"([{"modelName":"KD-55X85J","product":"TV"}])");
    QCOMPARE(QCoro::waitFor(client(u"k"_s).modelName()).valueOr({}), std::optional(u"KD-55X85J"_s));
    m_answers[u"/sony/system"_s] = braviaResult(R"([{"modelName":5}])");
    // A model name of the wrong type is a successful answer without a name; a failure would show
    // the fallback "x".
    QCOMPARE(QCoro::waitFor(client(u"k"_s).modelName()).valueOr(u"x"_s), std::nullopt);

    // An entry needs a title that is not empty and a uri that is present. The uri may be empty, so
    // "Input" stays while "No uri" is dropped.
    m_answers[u"/sony/appControl"_s] = braviaResult(
        R"([[{"title":"YouTube","uri":"com.sony.dtv.youtube"},{"title":"","uri":"com.sony.hidden"},)"
        R"({"title":"Input","uri":""},{"title":"No uri"}]])");
    QCOMPARE(QCoro::waitFor(client(u"k"_s).apps()).valueOr({}),
             (QList<TVApp>{{u"YouTube"_s, u"com.sony.dtv.youtube"_s}, {u"Input"_s, QString()}}));
    QCOMPARE(QCoro::waitFor(client(u"k"_s).launch(TVApp{u"YouTube"_s, u"com.sony.dtv.youtube"_s})), std::nullopt);
    QCOMPARE(m_server.requests().last().body,
             R"({"method":"setActiveApp","id":1,"params":[{"uri":"com.sony.dtv.youtube"}],"version":"1.0"})");
}

void tst_BraviaService::irccSendsTheEnvelope()
{
    // On this transport a 200 counts as sent, whatever the body says, even a fault.
    m_answers[u"/sony/IRCC"_s] = LoopbackResponse{.status = 200, .body = "<s:Fault/>"};
    QCOMPARE(QCoro::waitFor(client(u"0000"_s).send(u"AAAAAQAAAAEAAAB0Aw=="_s)), std::nullopt);
    // value(0) gives an empty request when nothing was sent, so the comparisons fail in order and
    // do not stop the program on a bad index.
    const LoopbackRequest sent = m_server.requests().value(0);
    QCOMPARE(sent.path, u"/sony/IRCC"_s);
    QCOMPARE(sent.header("Content-Type"), "text/xml; charset=UTF-8");
    // The quotation marks belong to the header value.
    QCOMPARE(sent.header("SOAPACTION"), R"("urn:schemas-sony-com:service:IRCC:1#X_SendIRCC")");
    QCOMPARE(sent.header("X-Auth-PSK"), "0000");
    QCOMPARE(sent.body,
             R"(<?xml version="1.0"?><s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/" )"
             R"(s:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><s:Body>)"
             R"(<u:X_SendIRCC xmlns:u="urn:schemas-sony-com:service:IRCC:1"><IRCCCode>AAAAAQAAAAEAAAB0Aw==</IRCCCode>)"
             R"(</u:X_SendIRCC></s:Body></s:Envelope>)");

    m_answers[u"/sony/IRCC"_s] = LoopbackResponse{.status = 403};
    QCOMPARE(QCoro::waitFor(client(u"bad"_s).send(u"AAAA"_s)), std::optional(BraviaError::unauthorized()));
}

void tst_BraviaService::refusedRequestsSendNothing_data()
{
    // Empty means the loopback server's own address, so in those rows the code is the one thing
    // that can be refused.
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("code");
    QTest::newRow("empty code") << QString() << QString();
    QTest::newRow("65 characters") << QString() << QString(65, u'A');
    QTest::newRow("space in code") << QString() << u"AAAA AAAA"_s;
    QTest::newRow("line break in code") << QString() << u"AAAA\nAAAA"_s;
    // The code is acceptable here, which leaves the host as the reason for the refusal.
    QTest::newRow("host off the local network") << u"8.8.8.8"_s << u"AAAA"_s;
    QTest::newRow("host with a path") << u"127.0.0.1/x"_s << u"AAAA"_s;
}

void tst_BraviaService::refusedRequestsSendNothing()
{
    QFETCH(QString, host);
    QFETCH(QString, code);
    const BraviaService service(host.isEmpty() ? client(u"k"_s).host() : host, u"k"_s);
    QCOMPARE(QCoro::waitFor(service.send(code)), std::optional(BraviaError::badResponse()));
    // Checks the JSON transport against the same bad hosts. With the server's own address this
    // call would go out and break the last check.
    if (!host.isEmpty())
        QCOMPARE(QCoro::waitFor(service.setPower(true)), std::optional(BraviaError::badResponse()));
    QVERIFY(m_server.requests().isEmpty());
}

void tst_BraviaService::remoteKeyRawValues()
{
    // The raw text differs from the enumerator's name and is matched with its case: "Return" gives
    // back, while "Back" and "up" give nothing.
    QCOMPARE(fromRaw<TVRemoteKey>(u"Return"), std::optional(TVRemoteKey::back));
    QCOMPARE(fromRaw<TVRemoteKey>(u"Back"), std::nullopt);
    QCOMPARE(fromRaw<TVRemoteKey>(u"up"), std::nullopt);
    QCOMPARE(toRaw(TVRemoteKey::confirm), u"Confirm"_s);
}

BraviaService tst_BraviaService::client(const QString &psk) const
{
    return BraviaService(u"127.0.0.1:%1"_s.arg(m_server.port()), psk);
}

} // namespace BraviaServiceTest

// The macro supplies a QCoreApplication, whose event loop QCoro::waitFor and the sockets need; no
// window system is involved.
QTEST_GUILESS_MAIN(BraviaServiceTest::tst_BraviaService)
#include "tst_BraviaService.moc"
