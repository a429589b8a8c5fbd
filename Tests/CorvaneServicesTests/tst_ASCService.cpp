#include "CorvaneServices/Stores/ASCService.h"

#include "CorvaneModels/Stores/ASCAccountSummary.h"
#include "CorvanePlatform/Json/Json.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace ASCServiceTest {

namespace {

const QString ascToken = u"eyJhbGciOiJFUzI1NiJ9.eyJpc3MiOiJpIn0.c2ln"_s;

/// One client operation, run to its end; true when it gave a value.
using ASCCall = std::function<bool(const ASCService &)>;

template<typename Operation>
ASCCall ascCall(Operation operation)
{
    return [operation](const ASCService &service) { return QCoro::waitFor(operation(service)).has_value(); };
}

const QByteArray ascErrorDocument =
    R"({"errors":[{"id":"e1","status":"401","code":"NOT_AUTHORIZED","title":"Authentication credentials are missing or invalid."}]})"_ba;

QByteArray ascList(const QByteArray &resources)
{
    return R"({"data":[)"_ba + resources + R"(],"links":{"self":"https://example.test/v1/x"},"meta":{"paging":{"total":9,"limit":1}}})"_ba;
}

QByteArray ascBuild(const QByteArray &attributes)
{
    return ascList(R"({"type":"builds","id":"b1","attributes":{)"_ba + attributes + "}}");
}

const QByteArray ascBuildBase = R"("version":"42","expired":false,"minOsVersion":"17.0")"_ba;

QByteArray ascReview(int rating, const QByteArray &more = {})
{
    const QByteArray number = QByteArray::number(rating);
    return "{\"type\":\"customerReviews\",\"id\":\"r" + number + "\",\"attributes\":{\"rating\":" + number + more
        + "}}";
}

QDateTime ascUTC(int year, int month, int day, int hour, int minute, int second, int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

} // namespace

class tst_ASCService : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;

    [[nodiscard]] ASCService service() const { return ASCService(m_server.url()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
    }

    void init()
    {
        m_server.clearRequests();
    }

    void sendsEachRead_data()
    {
        QTest::addColumn<ASCCall>("call");
        QTest::addColumn<QString>("target");

        const QString app = u"1234567890"_s;
        const QString odd = u"a/b?c&d#e f"_s;
        QTest::newRow("apps") << ascCall([](const ASCService &s) { return s.apps(ascToken); })
                              << u"/v1/apps?limit=50&fields[apps]=name,bundleId"_s;
        QTest::newRow("newest build") << ascCall([app](const ASCService &s) { return s.latestBuild(app, ascToken); })
                                      << u"/v1/builds?filter[app]=1234567890&limit=1&sort=-uploadedDate"_s;
        QTest::newRow("first version")
            << ascCall([app](const ASCService &s) { return s.latestVersion(app, ascToken); })
            << u"/v1/apps/1234567890/appStoreVersions?limit=1"_s;
        QTest::newRow("reviews") << ascCall([app](const ASCService &s) { return s.reviewsSummary(app, ascToken); })
                                 << u"/v1/apps/1234567890/customerReviews?limit=20&sort=-createdDate"_s;
        QTest::newRow("identifier with delimiters, as a query value")
            << ascCall([odd](const ASCService &s) { return s.latestBuild(odd, ascToken); })
            << u"/v1/builds?filter[app]=a%2Fb%3Fc%26d%23e%20f&limit=1&sort=-uploadedDate"_s;
        QTest::newRow("identifier with delimiters, as a path segment")
            << ascCall([odd](const ASCService &s) { return s.latestVersion(odd, ascToken); })
            << u"/v1/apps/a%2Fb%3Fc%26d%23e%20f/appStoreVersions?limit=1"_s;
        QTest::newRow("identifier of two dots as a query value")
            << ascCall([](const ASCService &s) { return s.latestBuild(u".."_s, ascToken); })
            << u"/v1/builds?filter[app]=..&limit=1&sort=-uploadedDate"_s;
        QTest::newRow("an operation's own path")
            << ascCall([](const ASCService &s) {
                   return s.authorizedGET(u"/v1/betaTesters?filter[apps]=9&limit=200"_s, ascToken);
               })
            << u"/v1/betaTesters?filter[apps]=9&limit=200"_s;
    }

    void sendsEachRead()
    {
        QFETCH(ASCCall, call);
        QFETCH(QString, target);
        m_server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(ascList({})); });

        call(service());
        QCOMPARE(m_server.requests().size(), 1);
        const LoopbackRequest request = m_server.requests().constFirst();
        QCOMPARE(request.method, "GET"_ba);
        QCOMPARE(request.path, target);
        QCOMPARE(request.headerValues("Authorization"), QList<QByteArray>{"Bearer "_ba + ascToken.toLatin1()});
        QCOMPARE(request.headerValues("Accept"), QList<QByteArray>{"application/json"_ba});
        QCOMPARE(request.header("User-Agent"), "Mozilla/5.0"_ba); // Qt's own, none of the application's
        QVERIFY(request.header("Content-Type").isEmpty());
        QVERIFY(request.header("Cookie").isEmpty());
        QVERIFY(request.body.isEmpty());
    }

    void refusesPathsOutsideTheFirstVersion_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("second version") << u"/v2/apps"_s;
        QTest::newRow("no leading slash") << u"v1/apps"_s;
        QTest::newRow("version without its slash") << u"/v1"_s;
        QTest::newRow("another host") << u"//example.test/v1/apps"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("dot segments out of it") << u"/v1/../v2/apps"_s;
        QTest::newRow("encoded dot segments out of it") << u"/v1/%2E%2E/v2/apps"_s;
    }

    void refusesPathsOutsideTheFirstVersion()
    {
        QFETCH(QString, path);
        auto task = service().authorizedGET(path, ascToken);
        QVERIFY(task.isReady());
        QCOMPARE(QCoro::waitFor(task), std::nullopt);
        QVERIFY(m_server.requests().isEmpty());
    }

    // Paths are sent with dot segments resolved, so no identifier may be one.
    void refusesIdentifiersThatStepAside_data()
    {
        QTest::addColumn<ASCCall>("call");
        for (const QString &app : {u"."_s, u".."_s}) {
            QTest::addRow("first version of %s", qPrintable(app))
                << ascCall([app](const ASCService &s) { return s.latestVersion(app, ascToken); });
            QTest::addRow("reviews of %s", qPrintable(app))
                << ascCall([app](const ASCService &s) { return s.reviewsSummary(app, ascToken); });
        }
    }

    void refusesIdentifiersThatStepAside()
    {
        QFETCH(ASCCall, call);
        m_server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(ascList(ascReview(5))); });
        QVERIFY(!call(service()));
        QVERIFY(m_server.requests().isEmpty());
    }

    // The token never travels in clear to another computer.
    void refusesAddressesThatWouldExposeTheToken_data()
    {
        QTest::addColumn<QUrl>("base");
        QTest::newRow("plain http to another host") << QUrl(u"http://api.example.test"_s);
        QTest::newRow("another scheme") << QUrl(u"ftp://127.0.0.1"_s);
        QTest::newRow("no address") << QUrl();
    }

    void refusesAddressesThatWouldExposeTheToken()
    {
        QFETCH(QUrl, base);
        auto task = ASCService(base).apps(ascToken);
        QVERIFY(task.isReady());
        QCOMPARE(QCoro::waitFor(task), std::nullopt);
        QVERIFY(ASCService::isAcceptableBaseAddress(ASCService::defaultBaseAddress()));
    }

    // The authorised GET gives any answer's body; the readers find no list in an error document.
    void everyStatusGivesItsBodyAndNoList_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        for (int status : {400, 401, 403, 404, 409, 429, 500, 503})
            QTest::addRow("HTTP %d with an error document", status) << status << ascErrorDocument;
        QTest::newRow("HTTP 200 with an error document") << 200 << ascErrorDocument;
        QTest::newRow("HTTP 204 without a body") << 204 << QByteArray();
        QTest::newRow("HTTP 502 with an HTML page") << 502 << "<html>Bad gateway</html>"_ba;
    }

    void everyStatusGivesItsBodyAndNoList()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_server.setHandler([=](const LoopbackRequest &) { return LoopbackResponse::json(body, status); });

        const ASCService client = service();
        QCOMPARE(QCoro::waitFor(client.authorizedGET(u"/v1/apps"_s, ascToken)), std::optional(body));
        QCOMPARE(QCoro::waitFor(client.apps(ascToken)), std::nullopt);
        QCOMPARE(QCoro::waitFor(client.latestBuild(u"1"_s, ascToken)), std::nullopt);
        QCOMPARE(QCoro::waitFor(client.latestVersion(u"1"_s, ascToken)), std::nullopt);
        QCOMPARE(QCoro::waitFor(client.reviewsSummary(u"1"_s, ascToken)), std::nullopt);
    }

    void noAnswerGivesNothing()
    {
        m_server.setHandler([](const LoopbackRequest &) {
            return LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close};
        });
        QCOMPARE(QCoro::waitFor(service().authorizedGET(u"/v1/apps"_s, ascToken)), std::nullopt);
        QCOMPARE(QCoro::waitFor(service().apps(ascToken)), std::nullopt);
        QVERIFY(!m_server.requests().isEmpty());
    }

    // The token goes to the configured host only: a redirect elsewhere is not followed.
    void redirectToAnotherHostIsNotFollowed()
    {
        QUrl elsewhere = m_server.url(u"/v1/elsewhere"_s);
        elsewhere.setHost(u"localhost"_s);
        m_server.route("GET", u"/v1/apps"_s,
                       LoopbackResponse{.status = 302, .headers = {{"Location", elsewhere.toEncoded()}}});
        m_server.route("GET", u"/v1/elsewhere"_s, LoopbackResponse::json(ascList({})));
        QCOMPARE(QCoro::waitFor(service().apps(ascToken)), std::nullopt);
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(m_server.requests().constFirst().path, u"/v1/apps?limit=50&fields[apps]=name,bundleId"_s);
    }

    // The card's four reads through the server, each one request, and a call that outlives
    // the service value it came from.
    void readsTheCardsValues()
    {
        m_server.route("GET", u"/v1/apps"_s, LoopbackResponse::json(ascList(
            R"({"type":"apps","id":"1","attributes":{"name":"Notes","bundleId":"com.example.notes","sku":"N"}},)"
            R"({"type":"apps","id":"2","attributes":{"name":"Maps","bundleId":"com.example.maps"}})"_ba)));
        m_server.route("GET", u"/v1/builds"_s, LoopbackResponse::json(ascBuild(
            ascBuildBase + R"(,"processingState":"VALID","uploadedDate":"2024-05-02T10:20:30.5-07:00")"_ba)));
        m_server.route("GET", u"/v1/apps/1/appStoreVersions"_s, LoopbackResponse::json(ascList(
            R"({"id":"v2","attributes":{"versionString":"2.0","appStoreState":"IN_REVIEW"}},)"
            R"({"id":"v1","attributes":{"versionString":"1.9","appStoreState":"READY_FOR_SALE"}})"_ba)));
        m_server.route("GET", u"/v1/apps/1/customerReviews"_s, LoopbackResponse::json(ascList(
            ascReview(5, R"(,"title":"Great","body":"Love it")"_ba) + "," + ascReview(2))));

        auto apps = ASCService(m_server.url()).apps(ascToken);
        QCOMPARE(QCoro::waitFor(apps),
                 std::optional(QList<ASCApp>{{u"1"_s, u"Notes"_s, u"com.example.notes"_s},
                                             {u"2"_s, u"Maps"_s, u"com.example.maps"_s}}));
        const ASCService client = service();
        const std::optional<ASCBuild> build = QCoro::waitFor(client.latestBuild(u"1"_s, ascToken));
        QVERIFY(build);
        QCOMPARE(build->version, u"42"_s);
        QCOMPARE(build->processingState, ASCBuildProcessingState::valid);
        QCOMPARE(build->uploadedDate, ascUTC(2024, 5, 2, 17, 20, 30, 500));
        QCOMPARE(QCoro::waitFor(client.latestVersion(u"1"_s, ascToken)),
                 std::optional(ASCAppVersion{u"2.0"_s, u"IN_REVIEW"_s}));
        QCOMPARE(QCoro::waitFor(client.reviewsSummary(u"1"_s, ascToken)),
                 std::optional(ASCReviewsSummary{3.5, 2, u"Great"_s, u"Love it"_s}));
        QCOMPARE(m_server.requests().size(), 4);
    }

    void readsApps_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<QList<ASCApp>>>("expected");
        using Apps = std::optional<QList<ASCApp>>;

        QTest::newRow("empty list is a list") << ascList({}) << Apps(QList<ASCApp>{});
        QTest::newRow("one app lacking its bundle identifier spoils the list")
            << ascList(R"({"id":"1","attributes":{"name":"A","bundleId":"a"}},{"id":"2","attributes":{"name":"B"}})"_ba)
            << Apps();
        QTest::newRow("null counts as missing")
            << ascList(R"({"id":"1","attributes":{"name":"A","bundleId":null}})"_ba) << Apps();
        QTest::newRow("resource without attributes") << ascList(R"({"id":"1"})"_ba) << Apps();
        QTest::newRow("identifier as a number") << ascList(R"({"id":1,"attributes":{"name":"A","bundleId":"a"}})"_ba)
                                                << Apps();
        QTest::newRow("no data") << R"({"links":{}})"_ba << Apps();
        QTest::newRow("not JSON") << "<html/>"_ba << Apps();
        QTest::newRow("empty body") << QByteArray() << Apps();
    }

    void readsApps()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<QList<ASCApp>>, expected);
        QCOMPARE(ASCService::parseApps(body), expected);
    }

    void readsTheNewestBuild_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<ASCBuildProcessingState>("state");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QDateTime>("uploaded");
        QTest::addColumn<std::optional<QUrl>>("icon");

        const QDateTime now = ascUTC(2030, 1, 1, 0, 0, 0);
        const auto date = [](const char *text) { return ",\"uploadedDate\":\""_ba + text + "\""; };
        const QByteArray onTime = date("2024-05-02T10:20:30Z");
        const QDateTime onTimeUTC = ascUTC(2024, 5, 2, 10, 20, 30);
        using Icon = std::optional<QUrl>;
        QTest::newRow("processing") << R"("processingState":"PROCESSING")"_ba + onTime
                                    << ASCBuildProcessingState::processing << u"Processing"_s << onTimeUTC << Icon();
        QTest::newRow("valid is Ready") << R"("processingState":"VALID")"_ba + onTime << ASCBuildProcessingState::valid
                                        << u"Ready"_s << onTimeUTC << Icon();
        QTest::newRow("failed") << R"("processingState":"FAILED")"_ba + onTime << ASCBuildProcessingState::failed
                                << u"Failed"_s << onTimeUTC << Icon();
        QTest::newRow("invalid") << R"("processingState":"INVALID")"_ba + onTime << ASCBuildProcessingState::invalid
                                 << u"Invalid"_s << onTimeUTC << Icon();
        QTest::newRow("lower-case state is processing") << R"("processingState":"valid")"_ba + onTime
                                                        << ASCBuildProcessingState::processing << u"Processing"_s
                                                        << onTimeUTC << Icon();
        QTest::newRow("unknown state is processing") << R"("processingState":"ARCHIVED")"_ba + onTime
                                                     << ASCBuildProcessingState::processing << u"Processing"_s
                                                     << onTimeUTC << Icon();
        QTest::newRow("fraction and numeric offset")
            << R"("processingState":"VALID")"_ba + date("2024-05-02T12:20:30.123+02:00")
            << ASCBuildProcessingState::valid << u"Ready"_s << ascUTC(2024, 5, 2, 10, 20, 30, 123) << Icon();
        QTest::newRow("offset without its colon is no date")
            << R"("processingState":"VALID")"_ba + date("2024-05-02T12:20:30+0200") << ASCBuildProcessingState::valid
            << u"Ready"_s << now << Icon();
        QTest::newRow("no date at all reads as the time of reading")
            << R"("processingState":"VALID")"_ba + date("yesterday") << ASCBuildProcessingState::valid << u"Ready"_s
            << now << Icon();
        QTest::newRow("icon template filled in")
            << R"("processingState":"VALID")"_ba + onTime
                   + R"(,"iconAssetToken":{"templateUrl":"https:\/\/is1.example.test/image/{w}x{h}bb.{f}","width":1024,"height":1024})"_ba
            << ASCBuildProcessingState::valid << u"Ready"_s << onTimeUTC
            << Icon(QUrl(u"https://is1.example.test/image/64x64bb.png"_s));
        QTest::newRow("icon template that is no address")
            << R"("processingState":"VALID")"_ba + onTime
                   + R"(,"iconAssetToken":{"templateUrl":"https:\/\/bad host\/{w}.{f}","width":1,"height":1})"_ba
            << ASCBuildProcessingState::valid << u"Ready"_s << onTimeUTC << Icon();
    }

    void readsTheNewestBuild()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(ASCBuildProcessingState, state);
        QFETCH(QString, label);
        QFETCH(QDateTime, uploaded);
        QFETCH(std::optional<QUrl>, icon);

        const std::optional<ASCBuild> build =
            ASCService::parseLatestBuild(ascBuild(ascBuildBase + ',' + attributes), ascUTC(2030, 1, 1, 0, 0, 0));
        QVERIFY(build);
        QCOMPARE(build->version, u"42"_s);
        QCOMPARE(build->expired, false);
        QCOMPARE(build->processingState, state);
        QCOMPARE(::label(build->processingState), label);
        QCOMPARE(build->uploadedDate, uploaded);
        QCOMPARE(build->iconURL, icon);
    }

    void refusesBuildDocuments_data()
    {
        QTest::addColumn<QByteArray>("body");
        const QByteArray state = R"(,"processingState":"VALID","uploadedDate":"2024-05-02T10:20:30Z")"_ba;
        QTest::newRow("empty list") << ascList({});
        QTest::newRow("no expired flag") << ascBuild(R"("version":"1")"_ba + state);
        QTest::newRow("expired as text") << ascBuild(R"("version":"1","expired":"false")"_ba + state);
        QTest::newRow("icon without its width")
            << ascBuild(ascBuildBase + state + R"(,"iconAssetToken":{"templateUrl":"https:\/\/x.test/a","height":1})"_ba);
        QTest::newRow("error document") << ascErrorDocument;
    }

    void refusesBuildDocuments()
    {
        QFETCH(QByteArray, body);
        QCOMPARE(ASCService::parseLatestBuild(body), std::nullopt);
    }

    void readsTheFirstVersion()
    {
        QCOMPARE(ASCService::parseLatestVersion(ascList(
                     R"({"id":"v","attributes":{"versionString":"3.1","appStoreState":"PREPARE_FOR_SUBMISSION","platform":"IOS"}})"_ba)),
                 std::optional(ASCAppVersion{u"3.1"_s, u"PREPARE_FOR_SUBMISSION"_s}));
        QCOMPARE(ASCService::parseLatestVersion(ascList({})), std::nullopt);
        QCOMPARE(ASCService::parseLatestVersion(ascList(R"({"id":"v","attributes":{"versionString":"3.1"}})"_ba)),
                 std::nullopt);
    }

    void labelsVersionStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("label");
        const std::pair<const char *, const char *> rows[] = {
            {"READY_FOR_SALE", "Ready for sale"},
            {"PENDING_DEVELOPER_RELEASE", "Pending release"},
            {"PENDING_APPLE_RELEASE", "Pending Apple release"},
            {"IN_REVIEW", "In review"},
            {"WAITING_FOR_REVIEW", "Waiting for review"},
            {"REJECTED", "Rejected"},
            {"DEVELOPER_REJECTED", "Rejected"},
            {"PREPARE_FOR_SUBMISSION", "Preparing"},
            {"METADATA_REJECTED", "Metadata rejected"},
            {"INVALID_BINARY", "Invalid binary"},
            {"PROCESSING_FOR_APP_STORE", "Processing"},
            {"REPLACED_WITH_NEW_VERSION", "Replaced"},
            {"REMOVED_FROM_SALE", "Removed from sale"},
            {"NOT_APPLICABLE", "Not Applicable"},
            {"ready_for_sale", "Ready For Sale"},
            {"ACCEPTED", "Accepted"},
            {"", ""},
        };
        for (const auto &[state, label] : rows)
            QTest::addRow("%s", *state ? state : "(empty)") << QString::fromLatin1(state) << QString::fromLatin1(label);
    }

    void labelsVersionStates()
    {
        QFETCH(QString, state);
        QFETCH(QString, label);
        QCOMPARE((ASCAppVersion{u"1.0"_s, state}.stateLabel()), label);
    }

    void summarisesReviews_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<ASCReviewsSummary>>("expected");
        using Summary = std::optional<ASCReviewsSummary>;

        QTest::newRow("three reviews, the first is the newest")
            << ascList(ascReview(5, R"(,"title":"Superb","body":"Does it all")"_ba) + ',' + ascReview(4, R"(,"title":"Good")"_ba)
                       + ',' + ascReview(3))
            << Summary(ASCReviewsSummary{4.0, 3, u"Superb"_s, u"Does it all"_s});
        QTest::newRow("newest without a title")
            << ascList(ascReview(2, R"(,"title":null,"body":"Meh")"_ba))
            << Summary(ASCReviewsSummary{2.0, 1, std::nullopt, u"Meh"_s});
        QTest::newRow("no reviews, no summary") << ascList({}) << Summary();
        QTest::newRow("rating that is not whole") << ascList(R"({"id":"r","attributes":{"rating":4.5}})"_ba)
                                                  << Summary();
        QTest::newRow("review without a rating") << ascList(R"({"id":"r","attributes":{"title":"x"}})"_ba)
                                                 << Summary();
    }

    void summarisesReviews()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<ASCReviewsSummary>, expected);
        QCOMPARE(ASCService::parseReviewsSummary(body), expected);
    }

    void teamSummaryLeavesOutWhatItLacks()
    {
        const ASCAccountSummary onlyName{u"Notes"_s};
        QCOMPARE(Json::encodeBytes(onlyName), R"({"appName":"Notes"})"_ba);
        QCOMPARE(Json::decodeBytes<ASCAccountSummary>(R"({"appName":"Notes"})"_ba).value(), onlyName);
        QCOMPARE(Json::decodeBytes<ASCAccountSummary>(R"({"appName":"Notes","rating":null,"buildVersion":null})"_ba).value(),
                 onlyName);
        QVERIFY(!Json::decodeBytes<ASCAccountSummary>(R"({"rating":4})"_ba));
    }
};

} // namespace ASCServiceTest

QTEST_GUILESS_MAIN(ASCServiceTest::tst_ASCService)
#include "tst_ASCService.moc"
