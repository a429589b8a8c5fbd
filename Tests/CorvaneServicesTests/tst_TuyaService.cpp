/*
 * Runs a smart-home cloud client against an in-process HTTP server, and checks its signer,
 * envelope and payload readers directly on bytes. A network test first sets the canned answers,
 * then blocks on the client's coroutine with QCoro::waitFor, and last compares the returned value
 * and the requests the server logged. One server stays open for the whole run; its log and handler
 * are cleared before each test and data row, so counts and positions in requests() belong to the
 * current row. The tuya helpers build the JSON answers and supply a fixed clock.
 */
#include "CorvaneServices/Home/TuyaEnvelope.h"
#include "CorvaneServices/Home/TuyaReaders.h"
#include "CorvaneServices/Home/TuyaService.h"
#include "CorvaneServices/Home/TuyaSigner.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace TuyaServiceTest {

namespace {

using TuyaQuery = QMap<QString, QString>;

// The signatures written out in signatureMatchesFixtures_data hold only for this ID and secret.
const QString tuyaClientID = u"1KAD46OrT9HafiKdsXeg"_s;
const QString tuyaSecret = u"4ORXIiCNvdYV5hABEiSG4mF52w7hPTNK"_s;
// Second line of the string to sign when the request has no body.
const QString tuyaEmptyDigest = u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s;

// Pastes `result` in as raw JSON, so a text value must bring its own quotes: "[]" gives
// {"success":true,"result":[]}.
QByteArray tuyaSuccess(const QByteArray &result)
{
    return "{\"success\":true,\"result\":" + result + "}";
}

/// One device of a page; `index` makes its id.
QByteArray tuyaDevice(int index)
{
    return "{\"id\":\"d" + QByteArray::number(index) + "\",\"name\":\"Lamp\",\"online\":true}";
}

// Ids run from `first`, so pages can follow on without repeats. An empty `key` leaves last_row_key
// out altogether instead of sending it empty: tuyaPage(0, 2, true, {}) holds d0 and d1 and claims
// more, with no key.
QByteArray tuyaPage(int first, int count, bool hasMore, const QByteArray &key)
{
    QByteArray devices;
    // The comma goes before each device but the first, the only time `devices` is still empty; a
    // count of 0 leaves an empty array.
    for (int index = first; index < first + count; ++index)
        devices += (devices.isEmpty() ? "" : ",") + tuyaDevice(index);
    QByteArray page = "{\"devices\":[" + devices + "],\"has_more\":" + (hasMore ? "true" : "false");
    if (!key.isEmpty())
        page += ",\"last_row_key\":\"" + key + "\"";
    return tuyaSuccess(page + "}");
}

// A fixed clock in UTC, so expiry times can be compared exactly on a machine in any time zone. It
// is passed both as a function, to the client, and as a value, to the reader.
QDateTime tuyaNow()
{
    return QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
}

} // namespace

/// The smart-home cloud client against a loopback server standing in for the cloud: the
/// signature byte for byte, what each request carries, the envelope and the payload readers.
class tst_TuyaService : public QObject
{
    Q_OBJECT

private slots:
    // If listening fails here, Qt Test runs none of the tests.
    void initTestCase() { QVERIFY(m_server.listen()); }
    // Qt Test calls this before each data row too. Without it the handler set by devicePaging
    // would go on answering later tests, and request counts would include earlier rows.
    void init()
    {
        m_server.clearRequests();
        m_server.setHandler({});
    }

    void signatureMatchesFixtures_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<TuyaQuery>("query");
        QTest::addColumn<QByteArray>("body");
        // Separate from `body` because the signer takes an optional: no body and an empty body are
        // different arguments.
        QTest::addColumn<bool>("hasBody");
        // Four parts joined by line feeds: method, body digest, signed headers, path with query.
        // The blank line in these rows is the empty header part.
        QTest::addColumn<QString>("toSign");
        QTest::addColumn<QString>("signature");
        const QMap<QString, QString> none;
        // The empty token column becomes nullopt in the test, as a token request is signed before
        // any token exists.
        QTest::newRow("token request, no access token")
            << QString() << u"GET"_s << u"/v1.0/token"_s << QMap<QString, QString>{{u"grant_type"_s, u"1"_s}}
            << QByteArray() << false << u"GET\n"_s + tuyaEmptyDigest + u"\n\n/v1.0/token?grant_type=1"_s
            << u"3206F74CBFC2869794FD3013C44F18166BE22AB1FB5FF66F513212264F67F681"_s;
        // The digest covers the exact bytes of the body, so even a space added to this JSON would
        // change both expected values.
        QTest::newRow("command with body and token")
            << u"3f4eda2bdec17232f67c0b188af3eec1"_s << u"POST"_s << u"/v1.0/iot-03/devices/vdevo123/commands"_s << none
            << QByteArray(R"({"commands":[{"code":"switch_led","value":true}]})") << true
            << u"POST\n8479c9c60cd5d531054c49333c7b361a9ce41b9b313ab8eb6bc9df4141f658ef\n\n/v1.0/iot-03/devices/vdevo123/commands"_s
            << u"3B0FBAB00E73105FACA8ABF9A11554125D7313DB365B106170CE368A6A85F239"_s;
        // `size` is listed first but must be signed second, and the plus sign in K+1 stays as it
        // is instead of becoming %2B.
        QTest::newRow("query sorted by name, unencoded")
            << u"tok"_s << u"GET"_s << u"/v1.0/iot-01/associated-users/devices"_s
            << QMap<QString, QString>{{u"size"_s, u"50"_s}, {u"last_row_key"_s, u"K+1"_s}} << QByteArray() << false
            << u"GET\n"_s + tuyaEmptyDigest + u"\n\n/v1.0/iot-01/associated-users/devices?last_row_key=K+1&size=50"_s
            << u"F2536E79D00C1A7E899D547C5E6251DFA48E0238466EA7062E182BD5FC54E6DB"_s;
    }
    void signatureMatchesFixtures()
    {
        QFETCH(QString, token);
        QFETCH(QString, method);
        QFETCH(QString, path);
        // QFETCH is a macro, so the comma in QMap<QString, QString> would split its arguments; the
        // alias avoids that.
        QFETCH(TuyaQuery, query);
        QFETCH(QByteArray, body);
        QFETCH(bool, hasBody);
        QFETCH(QString, toSign);
        QFETCH(QString, signature);
        const std::optional<QByteArray> sent = hasBody ? std::optional(body) : std::nullopt;
        const std::optional<QString> accessToken = token.isEmpty() ? std::nullopt : std::optional(token);
        QCOMPARE(TuyaSigner::stringToSign(method, path, query, sent), toSign);
        // Time and nonce are passed in as constants; otherwise the signature would differ from run
        // to run.
        QCOMPARE(TuyaSigner::sign(tuyaClientID, tuyaSecret, accessToken, u"1588925778000"_s,
                                  u"5138cc3a9033d69856923fd07b491173"_s, method, path, query, sent),
                 signature);
        // No data row signs headers, so that part is checked here: each header is a name:value
        // line with its own line feed, and the separator after them makes the blank line before
        // the path.
        QCOMPARE(TuyaSigner::stringToSign(u"GET"_s, u"/p"_s, {}, std::nullopt, {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}}),
                 u"GET\n"_s + tuyaEmptyDigest + u"\na:1\nb:2\n\n/p"_s);
    }

    // The client picks the time and nonce itself, so the test can't know the signature beforehand.
    // It reads both back from the received headers, signs again with TuyaSigner and compares.
    void requestsCarrySignedHeaders()
    {
        // This answer has no result; for send() the success flag has to be enough.
        m_server.route("POST", u"/v1.0/iot-03/devices/dev_1/commands"_s, LoopbackResponse::json(R"({"success":true})"));
        m_server.route("GET", u"/v1.0/token"_s, LoopbackResponse::json(tuyaSuccess(R"({"access_token":"T","expire_time":600})")));
        const TuyaService::Commands commands{{u"switch_led"_s, TuyaValue::fromBool(true)}};
        QVERIFY(QCoro::waitFor(client().send(commands, u"dev_1"_s, u"T"_s)));
        const TuyaResult<TuyaToken> token = QCoro::waitFor(client().token(tuyaNow));
        QVERIFY(token);
        QCOMPARE(token->accessToken, u"T"_s);
        // The expiry counts from the clock passed in: 12:00 plus 600 seconds is 12:10.
        QCOMPARE(token->expiresAt, tuyaNow().addSecs(600));

        // Kept in a local list because `command` and `tokenRequest` refer into it. The order is
        // that of the two calls above.
        const QList<LoopbackRequest> requests = m_server.requests();
        QCOMPARE(requests.size(), 2);
        const LoopbackRequest &command = requests.at(0);
        // Compared as parsed objects, so key order and spacing are free here, while the signature
        // check below uses the raw bytes.
        QCOMPARE(QJsonDocument::fromJson(command.body).object(),
                 QJsonDocument::fromJson(R"({"commands":[{"code":"switch_led","value":true}]})").object());
        QCOMPARE(command.header("Content-Type"), "application/json");
        QCOMPARE(command.header("access_token"), "T");
        QCOMPARE(command.header("sign_method"), "HMAC-SHA256");
        QCOMPARE(command.header("client_id"), tuyaClientID.toUtf8());
        QVERIFY(QRegularExpression(u"^[0-9a-f]{32}$"_s).match(QString::fromLatin1(command.header("nonce"))).hasMatch());
        QCOMPARE(command.header("sign"),
                 TuyaSigner::sign(tuyaClientID, tuyaSecret, u"T"_s, QString::fromLatin1(command.header("t")),
                                  QString::fromLatin1(command.header("nonce")), u"POST"_s,
                                  u"/v1.0/iot-03/devices/dev_1/commands"_s, {}, command.body)
                     .toLatin1());

        // Asking for a token needs no token: the request has no access_token header and is signed
        // with nullopt. The logged path includes the query, which the signer takes separately.
        const LoopbackRequest &tokenRequest = requests.at(1);
        QCOMPARE(tokenRequest.path, u"/v1.0/token?grant_type=1"_s);
        QVERIFY(tokenRequest.header("Content-Type").isEmpty());
        QVERIFY(tokenRequest.headerValues("access_token").isEmpty());
        QCOMPARE(tokenRequest.header("sign"),
                 TuyaSigner::sign(tuyaClientID, tuyaSecret, std::nullopt, QString::fromLatin1(tokenRequest.header("t")),
                                  QString::fromLatin1(tokenRequest.header("nonce")), u"GET"_s, u"/v1.0/token"_s,
                                  {{u"grant_type"_s, u"1"_s}}, std::nullopt)
                     .toLatin1());
    }

    void tokenFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message"); // empty: unreachable
        // A readable token, so the two status rows can fail only because of their status.
        const QByteArray good = tuyaSuccess(R"({"access_token":"T","expire_time":1})");
        QTest::newRow("500") << 500 << good << QString();
        // A 2xx status isn't enough: 201 is refused even though the body would read.
        QTest::newRow("201 with a good envelope") << 201 << good << QString();
        // The envelope reports success and has no message of its own, so the general text is
        // expected.
        QTest::newRow("empty token") << 200 << tuyaSuccess(R"({"access_token":"","expire_time":1})")
                                     << u"Tuya rejected the request."_s;
        // The cloud's text wins over its code; the error is not "Error 1004".
        QTest::newRow("cloud message") << 200 << QByteArray(R"({"success":false,"msg":"sign invalid","code":1004})")
                                       << u"sign invalid"_s;
    }
    void tokenFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_server.route("GET", u"/v1.0/token"_s, LoopbackResponse::json(body, status));
        const TuyaResult<TuyaToken> token = QCoro::waitFor(client().token(tuyaNow));
        QVERIFY(!token);
        QCOMPARE(token.error(), message.isEmpty() ? TuyaError::unreachable() : TuyaError::api(message));
    }

    // 1e300 seconds fits no 64-bit integer, and C++ leaves such a conversion undefined, so the
    // life has to be limited while it is still a floating-point number. The result is exactly 30
    // days after the clock.
    void tokenLifeIsHeldToThirtyDays()
    {
        m_server.route("GET", u"/v1.0/token"_s,
                       LoopbackResponse::json(tuyaSuccess(R"({"access_token":"T","expire_time":1e300})")));
        const TuyaResult<TuyaToken> token = QCoro::waitFor(client().token(tuyaNow));
        QVERIFY(token);
        QCOMPARE(token->expiresAt, tuyaNow().addDays(30));
    }

    void devicePaging_data()
    {
        QTest::addColumn<QList<QByteArray>>("pages");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("devices"); // -1: failure
        // has_more without a key gives no place to continue from, so the client returns the 2
        // devices it has and the second page is never requested.
        QTest::newRow("more without a key stops") << QList<QByteArray>{tuyaPage(0, 2, true, {}), tuyaPage(9, 1, false, {})} << 1 << 2;
        QList<QByteArray> full;
        // All six pages claim more, yet the listing must end after five requests with 5 × 50 = 250
        // devices. The sixth page is there to show that it isn't fetched.
        for (int page = 0; page < 6; ++page)
            full.append(tuyaPage(page * 50, 50, true, "K" + QByteArray::number(page)));
        QTest::newRow("five full pages") << full << 5 << 250;
        // The empty third entry makes the handler answer 500. The whole listing then fails; the
        // 100 devices already read are not returned as if complete.
        QTest::newRow("third page fails")
            << QList<QByteArray>{tuyaPage(0, 50, true, "A"), tuyaPage(50, 50, true, "B"), QByteArray()} << 3 << -1;
    }
    void devicePaging()
    {
        QFETCH(QList<QByteArray>, pages);
        QFETCH(int, requests);
        QFETCH(int, devices);
        // The number of logged requests picks the page, which relies on a request being logged
        // before the handler runs, hence the minus one. `pages` is captured by value because the
        // handler stays installed after this function returns.
        m_server.setHandler([this, pages](const LoopbackRequest &) {
            const qsizetype index = m_server.requests().size() - 1;
            // value() returns an empty array past the end, so a request too many gets a 500
            // instead of an out-of-range access.
            if (pages.value(index).isEmpty())
                return LoopbackResponse{.status = 500};
            return LoopbackResponse::json(pages.value(index));
        });
        const TuyaResult<QList<TuyaDevice>> listed = QCoro::waitFor(client().devices(u"T"_s));
        QCOMPARE(m_server.requests().size(), requests);
        if (devices < 0) {
            QVERIFY(!listed);
            QCOMPARE(listed.error(), TuyaError::unreachable());
            return;
        }
        QVERIFY(listed);
        QCOMPARE(listed->size(), devices);
        // Only the row of five full pages gets here, as the failing row has returned above. Its
        // first page ended with key K0, which the second request must carry.
        if (requests > 1)
            QCOMPARE(m_server.requests().at(1).path, u"/v1.0/iot-01/associated-users/devices?last_row_key=K0&size=50"_s);
    }

    void deviceReader()
    {
        // This answer names its array `list`, where tuyaPage uses `devices`; both have to be read.
        // The second entry has no id and is dropped.
        m_server.route("GET", u"/v1.0/iot-01/associated-users/devices"_s, LoopbackResponse::json(tuyaSuccess(R"({"list":[)"
            R"({"id":"a","name":"","online":true,"category":"dj","uid":"u1",)"
            R"("status":[{"code":"switch_led","value":true},{"code":"switch_led","value":false},)"
            R"({"code":"bright","value":21.7},{"code":"gone","value":null},{"code":"obj","value":{"b":1,"a":2}},{"code":"list","value":[1,"x",{"c":true}]}]},)"
            R"({"name":"no id"}]})")));
        const TuyaResult<QList<TuyaDevice>> listed = QCoro::waitFor(client().devices(u"T"_s));
        QVERIFY(listed);
        QCOMPARE(listed->size(), 1);
        const TuyaDevice &device = listed->first();
        // An empty name is replaced by the id.
        QCOMPARE(device.name, u"a"_s);
        QCOMPARE(device.uid, u"u1"_s);
        // switch_led comes twice, true and then false; the first one counts.
        QCOMPARE(device.status.value(u"switch_led"_s), TuyaValue::fromBool(true));
        // Fractions are cut off, not rounded: 21.7 becomes 21.
        QCOMPARE(device.status.value(u"bright"_s), TuyaValue::fromInt(21));
        QVERIFY(!device.status.contains(u"gone"_s));
        // Objects and arrays are kept as compact JSON text. Object keys come out sorted, so
        // {"b":1,"a":2} reads as a before b.
        QCOMPARE(device.status.value(u"obj"_s), TuyaValue::fromString(uR"({"a":2,"b":1})"_s));
        QCOMPARE(device.status.value(u"list"_s), TuyaValue::fromString(uR"([1,"x",{"c":true}])"_s));
    }

    void dataPointReader()
    {
        // `values` comes in two shapes, as JSON text inside a string for bright_value and as a
        // plain object for work_mode. The fourth function has no code and is dropped, which leaves
        // 3.
        m_server.route("GET", u"/v1.0/iot-03/devices/d1/specification"_s, LoopbackResponse::json(tuyaSuccess(
            "{\"category\":\"dj\",\"functions\":[{\"code\":\"bright_value\",\"type\":\"Integer\",\"values\":"
            "\"{\\\"min\\\":10,\\\"max\\\":1000,\\\"scale\\\":99,\\\"step\\\":\\\"5\\\",\\\"unit\\\":\\\"\\\"}\"},"
            "{\"code\":\"work_mode\",\"type\":\"Enum\",\"values\":{\"range\":[\"white\",\"colour\"]}},"
            "{\"code\":\"bare\",\"type\":\"Bitmap\"},{\"type\":\"Boolean\"}],"
            "\"status\":[{\"code\":\"temp_current\",\"type\":\"Integer\",\"values\":{\"scale\":1,\"unit\":\"°C\"}}]}")));
        const std::optional<TuyaSpec> spec = QCoro::waitFor(client().dataPoints(u"d1"_s, u"T"_s));
        QVERIFY(spec);
        QCOMPARE(spec->category, u"dj"_s);
        QCOMPARE(spec->functions.size(), 3);
        const TuyaFunction &bright = spec->functions.at(0);
        QCOMPARE(bright.type, TuyaPointType::integer);
        QCOMPARE(bright.max, 1000);
        QCOMPARE(bright.scale, 9); // held to what a 64-bit value can show
        QCOMPARE(bright.step, 1);  // a number written as text is no number
        QCOMPARE(spec->functions.at(1).options, (QList<QString>{u"white"_s, u"colour"_s}));
        // With an unlisted type and no `values` at all, the point is still kept, with type other,
        // max 0 and step 1.
        const TuyaFunction &bare = spec->functions.at(2);
        QCOMPARE(bare.type, TuyaPointType::other);
        QCOMPARE(bare.max, 0);
        QCOMPARE(bare.step, 1);
        // temp_current is listed only under `status`, so definition() has to look beyond the
        // functions.
        QCOMPARE(spec->definition(u"temp_current"_s)->unit, u"°C"_s);
    }

    void pageReaderSkipsWhatDoesNotRead_data()
    {
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<int>("devices"); // -1: no page
        QTest::addColumn<int>("points");  // status points of the first device
        // A result of the wrong type gives no page, whereas wrong fields inside an object, as two
        // rows below, give an empty one.
        QTest::newRow("result not an object") << QByteArray("[]") << -1 << 0;
        // One entry that is no object disqualifies the whole `devices` array, and `list` is read
        // in its place.
        QTest::newRow("devices with a non-object, list taken")
            << QByteArray(R"({"devices":[1],"list":[{"id":"a"}]})") << 1 << 0;
        QTest::newRow("no list at all") << QByteArray(R"({"devices":"x","has_more":"yes"})") << 0 << 0;
        QTest::newRow("numeric id skipped") << QByteArray(R"({"list":[{"id":1},{"id":"b","name":7}]})") << 1 << 0;
        // The same strictness applies to status: the 2 also discards the valid point x, so 0
        // points remain.
        QTest::newRow("status with a non-object ignored")
            << QByteArray(R"({"list":[{"id":"a","status":[{"code":"x","value":1},2]}]})") << 1 << 0;
        // x has no value and the second point no code, so only y is counted.
        QTest::newRow("status point without value or code")
            << QByteArray(R"({"list":[{"id":"a","status":[{"code":"x"},{"value":1},{"code":"y","value":"on"}]}]})") << 1 << 1;
    }

    void pageReaderSkipsWhatDoesNotRead()
    {
        QFETCH(QByteArray, result);
        QFETCH(int, devices);
        QFETCH(int, points);
        const std::optional<TuyaDevicePage> page = TuyaReaders::devicePage(tuyaSuccess(result));
        QCOMPARE(page.has_value(), devices >= 0);
        if (!page)
            return;
        QCOMPARE(page->devices.size(), devices);
        QVERIFY(!page->hasMore);
        if (devices > 0) {
            QCOMPARE(page->devices.first().status.size(), points);
            // No row gives a usable name, the 7 being a number, so each name must be the id.
            QCOMPARE(page->devices.first().name, page->devices.first().id);
        }
    }

    void listReadersRefuseNonObjects()
    {
        // One non-object refuses the whole list; an object that only lacks its id is merely
        // skipped, as in scenesOfAllHomes.
        QVERIFY(!TuyaReaders::homes(tuyaSuccess(R"([{"home_id":1},2])")));
        QVERIFY(!TuyaReaders::scenes(tuyaSuccess(R"({"scene_id":"s"})"), u"h"_s));
        QVERIFY(!TuyaReaders::token(tuyaSuccess(R"({"access_token":"t","expire_time":"60"})"), tuyaNow()));
        // A fractional life is cut to whole seconds, 60.9 to 60, while the same field written as
        // text is refused above.
        QCOMPARE(TuyaReaders::token(tuyaSuccess(R"({"access_token":"t","expire_time":60.9})"), tuyaNow()),
                 std::optional(TuyaToken{u"t"_s, tuyaNow().addSecs(60)}));
    }

    void scenesOfAllHomes()
    {
        // The numeric id 42 becomes the text "42" in the next path. The home without an id is
        // skipped, so one request for homes and two for scenes make the 3 counted at the end.
        m_server.route("GET", u"/v1.0/users/u1/homes"_s,
                       LoopbackResponse::json(tuyaSuccess(R"([{"home_id":42,"name":"Flat"},{"home_id":"h2"},{"name":"no id"}])")));
        // s2 is disabled and left out. s3 has no `enabled` field, which counts as enabled, and
        // takes its id as name.
        m_server.route("GET", u"/v1.0/homes/42/scenes"_s, LoopbackResponse::json(tuyaSuccess(R"([)"
            R"({"scene_id":"s1","name":"Evening","enabled":true},{"scene_id":"s2","enabled":false},{"scene_id":"s3"}])")));
        // One home that fails must not cost the scenes of the others.
        m_server.route("GET", u"/v1.0/homes/h2/scenes"_s, LoopbackResponse{.status = 500});
        const std::optional<QList<TuyaScene>> scenes = QCoro::waitFor(client().scenes(u"u1"_s, u"T"_s));
        QVERIFY(scenes);
        QCOMPARE(*scenes, (QList<TuyaScene>{{u"s1"_s, u"Evening"_s, u"42"_s}, {u"s3"_s, u"s3"_s, u"42"_s}}));
        QCOMPARE(m_server.requests().size(), 3);
    }

    // Ids become part of the URL path, where a slash, question mark or hash would point the
    // request elsewhere. The empty log at the end proves that the client refused them before
    // sending.
    void unsafeIDsSendNothing()
    {
        const TuyaService::Commands commands{{u"switch_led"_s, TuyaValue::fromBool(true)}};
        QVERIFY(!QCoro::waitFor(client().send(commands, u"../../v1.0/token"_s, u"T"_s)));
        QVERIFY(!QCoro::waitFor(client().dataPoints(u"a/b"_s, u"T"_s)));
        QVERIFY(!QCoro::waitFor(client().scenes(u"u?x"_s, u"T"_s)));
        QVERIFY(!QCoro::waitFor(client().triggerScene({u"s#1"_s, u"S"_s, u"h"_s}, u"T"_s)));
        QVERIFY(m_server.requests().isEmpty());
    }

    void envelope_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("hasResult");
        QTest::addColumn<bool>("succeeded");
        // An invalid QVariant means no message at all, which differs from a valid one holding
        // empty text, as in the "empty msg" row.
        QTest::addColumn<QVariant>("message");
        QTest::newRow("msg") << QByteArray(R"({"success":false,"msg":"bad"})") << false << false << QVariant(u"bad"_s);
        QTest::newRow("code only") << QByteArray(R"({"success":false,"code":501})") << false << false << QVariant(u"Error 501"_s);
        QTest::newRow("neither") << QByteArray(R"({"success":false})") << false << false << QVariant(u"Error 0"_s);
        QTest::newRow("empty msg") << QByteArray(R"({"success":false,"msg":""})") << false << false << QVariant(u""_s);
        QTest::newRow("success, no result") << QByteArray(R"({"success":true})") << false << true << QVariant();
        // A null result is still a result; only an absent one reads as none, as in the row above.
        QTest::newRow("null result") << QByteArray(R"({"success":true,"result":null})") << true << true << QVariant();
        // Only a boolean counts: the text "true" is no success, but it isn't a reported failure
        // either, so there is no message.
        QTest::newRow("success as text") << QByteArray(R"({"success":"true","result":1})") << false << false << QVariant();
        QTest::newRow("no object") << QByteArray("[1]") << false << false << QVariant();
    }
    void envelope()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, hasResult);
        QFETCH(bool, succeeded);
        QFETCH(QVariant, message);
        QCOMPARE(TuyaEnvelope::successResult(bytes).has_value(), hasResult);
        QCOMPARE(TuyaEnvelope::succeeded(bytes), succeeded);
        const std::optional<QString> read = TuyaEnvelope::errorMessage(bytes);
        QCOMPARE(read.has_value(), message.isValid());
        if (read)
            QCOMPARE(*read, message.toString());
    }

private:
    // Returns a temporary, which lives until the end of the full expression. Call and waitFor
    // therefore belong in one statement; a task kept and awaited later would outlive its client.
    [[nodiscard]] TuyaService client() const { return TuyaService(m_server.url(), tuyaClientID, tuyaSecret); }

    LoopbackHttpServer m_server;
};

} // namespace TuyaServiceTest

// Creates a QCoreApplication, whose event loop waitFor depends on, without needing a display. The
// .moc include has to follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TuyaServiceTest::tst_TuyaService)
#include "tst_TuyaService.moc"
