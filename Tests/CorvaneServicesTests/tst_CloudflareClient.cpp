/*
 * Checks a Cloudflare API client from two sides: the requests it sends and the values it makes of
 * the replies. The request tests point the client at a local HTTP server with a canned handler,
 * wait for the coroutine to finish, and then read back what the server recorded. The parsing tests
 * hand bytes straight to the static parsers and need no network. On both sides a reply that can't
 * be used is expected to give std::nullopt, which is kept apart from an empty but valid result.
 * One server serves the whole class, so its handler and request log are reset before each test.
 */
#include "CorvaneServices/Business/CloudflareClient.h"

#include "CorvaneModels/Business/CloudflareState.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CloudflareClientTest {

namespace {

// Builds one deployment object. status and created are placed between quotes, but message is
// spliced in raw, so a caller passes either a quoted JSON string with its own escapes or a bare
// null. Branch and URL are fixed, and deployment() compares against the same two values.
QByteArray cloudflareDeploymentJson(const QByteArray &status, const QByteArray &created, const QByteArray &message)
{
    return "{\"url\":\"https://abc.site.pages.dev\",\"created_on\":\"" + created
           + "\",\"latest_stage\":{\"name\":\"deploy\",\"status\":\"" + status
           + "\"},\"deployment_trigger\":{\"metadata\":{\"branch\":\"main\",\"commit_message\":" + message + "}}}";
}

// Puts the groups into a single zone. An empty argument still leaves one zone with an empty list,
// which parses as zero traffic, whereas a reply without a zone is a failure.
QByteArray cloudflareTrafficJson(const QByteArray &groups)
{
    return "{\"data\":{\"viewer\":{\"zones\":[{\"httpRequests1dGroups\":[" + groups + "]}]}},\"errors\":null}";
}

// Makes the group for one day; several are joined with commas before they go to
// cloudflareTrafficJson().
QByteArray cloudflareGroup(const char *date, int requests, int uniques)
{
    return QByteArray("{\"dimensions\":{\"date\":\"") + date + "\"},\"sum\":{\"requests\":" + QByteArray::number(requests)
           + "},\"uniq\":{\"uniques\":" + QByteArray::number(uniques) + "}}";
}

} // namespace

/// The Cloudflare client against a loopback server standing in for the API, and its readers.
class tst_CloudflareClient : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, ahead of the test functions, and runs none of them if it fails.
    void initTestCase() { QVERIFY(m_server.listen()); }
    void init()
    {
        // Runs before each test function and again for each data row. Without it, requests() would
        // count calls left over from earlier tests and accountIdentifierStaysOneSegment() could
        // look at a stale first request.
        m_server.clearRequests();
        m_server.setHandler({});
    }

    // Makes five calls in a fixed order and then matches the server's log against them by
    // position. A call that is added or moved needs the same change in the path list and in the
    // index that marks the POST.
    void requests()
    {
        m_server.setHandler([](const LoopbackRequest &request) {
            if (request.path.startsWith("/client/v4/graphql"_L1))
                return LoopbackResponse::json(cloudflareTrafficJson(cloudflareGroup("2026-12-15", 10, 4)));
            if (request.path.contains("/deployments"_L1))
                return LoopbackResponse::json("{\"result\":[" + cloudflareDeploymentJson("success", "2026-12-15T08:00:00Z", "\"x\"") + "]}");
            // The fallback for accounts, projects and zones. The deployments check has to come
            // first, because that path would otherwise land here as well.
            return LoopbackResponse::json(R"({"success":true,"result":[{"id":"a1","name":"Site"}]})");
        });
        const CloudflareClient client(m_server.url(u"/client/v4"));
        QCOMPARE(QCoro::waitFor(client.accounts(u"cf_secret"_s)),
                 std::optional(QList<CloudflareOption>{{u"a1"_s, u"Site"_s}}));
        // The reply is the same as for accounts, yet both halves of the option are now the name
        // and the id "a1" is ignored. A project is addressed by its name, as the deployments path
        // below shows.
        QCOMPARE(QCoro::waitFor(client.pagesProjects(u"acc"_s, u"cf_secret"_s)),
                 std::optional(QList<CloudflareOption>{{u"Site"_s, u"Site"_s}}));
        QVERIFY(QCoro::waitFor(client.zones(u"cf_secret"_s)));
        QVERIFY(QCoro::waitFor(client.latestDeployment(u"acc"_s, u"my site"_s, u"cf_secret"_s)));
        // 23:30 in Kiritimati is still the 15th in UTC (10:30).
        const QDateTime now(QDate(2026, 12, 16), QTime(0, 30), QTimeZone("Pacific/Kiritimati"));
        // Half past midnight on the 16th at UTC+14 is 10:30 on the 15th in UTC, so the group dated
        // 2026-12-15 counts as today. The expected triple is today's visitors (4), yesterday's
        // visitors (0, as no group was sent) and today's requests (10).
        QCOMPARE(QCoro::waitFor(client.traffic(u"zone9"_s, u"cf_secret"_s, now)), (CloudflareTraffic{4, 0, 10}));

        const QList<LoopbackRequest> sent = m_server.requests();
        QCOMPARE(sent.size(), 5);
        // In call order. The space in "my site" has to arrive as %20, and the deployment call asks
        // for a single production entry.
        const QStringList paths{u"/client/v4/accounts?per_page=50"_s, u"/client/v4/accounts/acc/pages/projects?per_page=50"_s,
                                u"/client/v4/zones?per_page=50"_s,
                                u"/client/v4/accounts/acc/pages/projects/my%20site/deployments?env=production&per_page=1"_s,
                                u"/client/v4/graphql"_s};
        for (int index = 0; index < sent.size(); ++index) {
            const LoopbackRequest &request = sent.at(index);
            QCOMPARE(request.path, paths.at(index));
            QCOMPARE(request.header("Authorization"), QByteArrayLiteral("Bearer cf_secret"));
            // Only the traffic call, the fifth, is a POST with a JSON body; the four GETs must
            // carry no content type.
            const bool post = index == 4;
            QCOMPARE(request.method, post ? QByteArrayLiteral("POST") : QByteArrayLiteral("GET"));
            QCOMPARE(request.header("Content-Type"), post ? QByteArrayLiteral("application/json") : QByteArray());
        }
        const QJsonObject body = QJsonDocument::fromJson(sent.last().body).object();
        QCOMPARE(body.value("query"_L1).toString(), CloudflareClient::trafficQuery());
        const QJsonObject variables = body.value("variables"_L1).toObject();
        QCOMPARE(variables.value("zone"_L1).toString(), u"zone9"_s);
        // The window covers yesterday and today as UTC dates. Taking the local date of the same
        // moment would give the 15th and 16th instead.
        QCOMPARE(variables.value("since"_L1).toString(), u"2026-12-14"_s);
        QCOMPARE(variables.value("until"_L1).toString(), u"2026-12-15"_s);
    }

    void accountIdentifierStaysOneSegment()
    {
        m_server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(R"({"success":true,"result":[]})"); });
        const CloudflareClient client(m_server.url(u"/client/v4"));
        // The slashes, question mark and equals sign in the ID must be percent-encoded. Left as
        // they are, the slash would start a new path segment and the question mark would begin the
        // query, so the request would reach a different endpoint.
        QVERIFY(QCoro::waitFor(client.pagesProjects(u"../zones?x="_s, u"t"_s)));
        QCOMPARE(m_server.requests().first().path, u"/client/v4/accounts/..%2Fzones%3Fx%3D/pages/projects?per_page=50"_s);
    }

    // Replies that must fail whichever call receives them, be it through the status, the body or
    // the connection.
    void failedReplies_data()
    {
        QTest::addColumn<LoopbackResponse>("reply");
        QTest::newRow("unauthorized") << LoopbackResponse::json(R"({"success":false})", 403);
        // With status 200 this body would give accounts() a valid empty list, so here it is the
        // status alone that makes the call fail. Success in the 2xx range is not enough.
        QTest::newRow("201") << LoopbackResponse::json(R"({"success":true,"result":[]})", 201);
        QTest::newRow("server error") << LoopbackResponse::json("{}", 502);
        QTest::newRow("malformed json") << LoopbackResponse::json(R"({"success":true,"result":[)");
        QTest::newRow("dropped connection") << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close};
    }

    // Sends the same bad reply to an account, a deployment and a traffic call, since each has its
    // own parser. The handler captures the reply by value, so it holds its own copy.
    void failedReplies()
    {
        QFETCH(LoopbackResponse, reply);
        m_server.setHandler([reply](const LoopbackRequest &) { return reply; });
        const CloudflareClient client(m_server.url(u"/client/v4"));
        QCOMPARE(QCoro::waitFor(client.accounts(u"t"_s)), std::nullopt);
        QCOMPARE(QCoro::waitFor(client.latestDeployment(u"a"_s, u"p"_s, u"t"_s)), std::nullopt);
        QCOMPARE(QCoro::waitFor(client.traffic(u"z"_s, u"t"_s)), std::nullopt);
    }

    // Separates a reply that fails as a whole from one that merely loses some entries. Options()
    // is no value, while Options with an empty list is a successful answer without entries.
    void options_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<QList<CloudflareOption>>>("options");
        using Options = std::optional<QList<CloudflareOption>>;
        QTest::newRow("success false") << QByteArray(R"({"success":false,"result":[{"id":"a","name":"A"}]})") << Options();
        QTest::newRow("no success") << QByteArray(R"({"result":[{"id":"a","name":"A"}]})") << Options();
        // An object with a numeric id or without a name is dropped and the rest survive, so three
        // elements leave only "c". Extra keys such as result_info do no harm.
        QTest::newRow("bad elements skipped")
            << QByteArray(R"({"success":true,"result":[{"id":1,"name":"N"},{"id":"b"},{"id":"c","name":"C"}],"result_info":{}})")
            << Options(QList<CloudflareOption>{{u"c"_s, u"C"_s}});
        QTest::newRow("empty") << QByteArray(R"({"success":true,"result":[]})") << Options(QList<CloudflareOption>{});
        // Unlike an object with bad fields, an element that isn't an object at all rejects the
        // whole reply.
        QTest::newRow("result not objects") << QByteArray(R"({"success":true,"result":[1]})") << Options();
        // success has to be the JSON boolean; the text "true" doesn't count.
        QTest::newRow("success as text") << QByteArray(R"({"success":"true","result":[]})") << Options();
        QTest::newRow("result not a list") << QByteArray(R"({"success":true,"result":{}})") << Options();
        QTest::newRow("top level a list") << QByteArray(R"([{"success":true,"result":[]}])") << Options();
    }

    void options()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<QList<CloudflareOption>>, options);
        QCOMPARE(CloudflareClient::parseOptions(body), options);
    }

    // Where present is false, the remaining columns are fillers, because deployment() returns
    // before it compares them.
    void deployment_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("present");
        QTest::addColumn<CloudflareDeployStatus>("status");
        QTest::addColumn<QDateTime>("created");
        QTest::addColumn<std::optional<QString>>("message");
        const QDateTime instant(QDate(2026, 12, 15), QTime(8, 0, 1, 250), QTimeZone::utc());
        const QDateTime whole(QDate(2026, 12, 15), QTime(8, 0, 1), QTimeZone::utc());
        const QDateTime distantPast(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
        const auto wrap = [](const QByteArray &deployments) { return "{\"result\":[" + deployments + "]}"; };
        // Covers three rules at once: the .250 fraction is kept as 250 ms, the message is cut to
        // its first line that isn't blank ("Fix it"), and the first deployment in the list is
        // used, not the failed one after it.
        QTest::newRow("live with fraction")
            << wrap(cloudflareDeploymentJson("success", "2026-12-15T08:00:01.250Z", "\"\\n\\nFix it\\nmore\"")
                    + ',' + cloudflareDeploymentJson("failure", "2026-12-14T08:00:00Z", "null"))
            << true << CloudflareDeployStatus::success << instant << std::optional<QString>(u"Fix it"_s);
        // A status the enum doesn't know, here "queued", is read as active, and a message made up
        // only of line feeds becomes no message.
        QTest::newRow("unknown status without fraction")
            << wrap(cloudflareDeploymentJson("queued", "2026-12-15T08:00:01Z", "\"\\n\\n\""))
            << true << CloudflareDeployStatus::active << whole << std::optional<QString>();
        // An unreadable date doesn't discard the deployment; it falls back to the first day of
        // year 1 in UTC.
        QTest::newRow("unreadable date") << wrap(cloudflareDeploymentJson("canceled", "yesterday", "null")) << true
                                         << CloudflareDeployStatus::canceled << distantPast << std::optional<QString>();
        QTest::newRow("empty result") << wrap("") << false << CloudflareDeployStatus::active << QDateTime()
                                      << std::optional<QString>();
        QTest::newRow("stage without status")
            << wrap(R"({"created_on":"2026-12-15T08:00:01Z","latest_stage":{"name":"deploy"}})") << false
            << CloudflareDeployStatus::active << QDateTime() << std::optional<QString>();
        QTest::newRow("url not text")
            << wrap(R"({"url":1,"created_on":"2026-12-15T08:00:01Z","latest_stage":{"name":"deploy","status":"success"}})")
            << false << CloudflareDeployStatus::active << QDateTime() << std::optional<QString>();
        QTest::newRow("metadata not an object")
            << wrap(R"({"created_on":"2026-12-15T08:00:01Z","latest_stage":{"name":"deploy","status":"success"},)"
                    R"("deployment_trigger":{"metadata":"main"}})")
            << false << CloudflareDeployStatus::active << QDateTime() << std::optional<QString>();
        // The first entry alone would parse, but a malformed later one still rejects the reply, so
        // the whole list is decoded before the first entry is picked.
        QTest::newRow("an older deployment malformed")
            << wrap(cloudflareDeploymentJson("success", "2026-12-15T08:00:01Z", "null") + R"(,{"created_on":1})")
            << false << CloudflareDeployStatus::active << QDateTime() << std::optional<QString>();
    }

    void deployment()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, present);
        QFETCH(CloudflareDeployStatus, status);
        QFETCH(QDateTime, created);
        QFETCH(std::optional<QString>, message);
        const std::optional<CloudflareDeployment> deployment = CloudflareClient::parseLatestDeployment(body);
        QCOMPARE(deployment.has_value(), present);
        if (!deployment)
            return;
        QCOMPARE(deployment->status, status);
        QCOMPARE(deployment->createdOn, created);
        QCOMPARE(deployment->commitMessage, message);
        QCOMPARE(deployment->branch, std::optional<QString>(u"main"_s));
        QCOMPARE(deployment->url, std::optional(QUrl(u"https://abc.site.pages.dev"_s)));
        // Among the rows that get this far, only the "queued" one, read as active, counts as
        // building.
        QCOMPARE(cloudflareIsBuilding(status), status == CloudflareDeployStatus::active);
    }

    void deployStatusLabels()
    {
        QCOMPARE(cloudflareDeployStatusLabel(CloudflareDeployStatus::success), u"Live"_s);
        // idle has the same label as a running build.
        QCOMPARE(cloudflareDeployStatusLabel(CloudflareDeployStatus::idle), u"Building"_s);
        QCOMPARE(cloudflareDeployStatusLabel(CloudflareDeployStatus::failure), u"Failed"_s);
        // Raw status names are matched with case, so "Success" is not success.
        QVERIFY(!fromRaw<CloudflareDeployStatus>(u"Success"));
    }

    void traffic_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<CloudflareTraffic>>("traffic");
        using Traffic = std::optional<CloudflareTraffic>;
        // Visitors are reported for both days but requests only for today: the 900 requests of the
        // 14th appear nowhere in the result.
        QTest::newRow("both days")
            << cloudflareTrafficJson(cloudflareGroup("2026-12-15", 300, 30) + ',' + cloudflareGroup("2026-12-14", 900, 90))
            << Traffic(CloudflareTraffic{30, 90, 300});
        QTest::newRow("only yesterday") << cloudflareTrafficJson(cloudflareGroup("2026-12-14", 900, 90))
                                        << Traffic(CloudflareTraffic{0, 90, 0});
        // A zone without groups is a valid answer of zeros, not a failure.
        QTest::newRow("no groups") << cloudflareTrafficJson("") << Traffic(CloudflareTraffic{});
        QTest::newRow("data null") << QByteArray(R"({"data":null,"errors":[{"message":"x"}]})") << Traffic();
        QTest::newRow("no zones") << QByteArray(R"({"data":{"viewer":{"zones":[]}}})") << Traffic();
        QTest::newRow("requests not integer")
            << cloudflareTrafficJson(R"({"dimensions":{"date":"2026-12-15"},"sum":{"requests":"1"},"uniq":{"uniques":1}})")
            << Traffic();
        // Counts must be whole JSON numbers; 1.5 is neither rounded nor cut, it fails the reply.
        QTest::newRow("requests fractional")
            << cloudflareTrafficJson(R"({"dimensions":{"date":"2026-12-15"},"sum":{"requests":1.5},"uniq":{"uniques":1}})")
            << Traffic();
        QTest::newRow("group without dimensions")
            << cloudflareTrafficJson(R"({"sum":{"requests":1},"uniq":{"uniques":1}})") << Traffic();
        QTest::newRow("viewer null") << QByteArray(R"({"data":{"viewer":null}})") << Traffic();
    }

    void traffic()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<CloudflareTraffic>, traffic);
        // The date passed in decides which group is today, so the result doesn't depend on the
        // clock.
        QCOMPARE(CloudflareClient::parseTraffic(body, u"2026-12-15"_s), traffic);
    }

    void emptyState()
    {
        const CloudflareState state;
        QVERIFY(!state.deployment && !state.traffic && !state.updatedAt);
        QVERIFY(state.status.isEmpty() && !state.busy && !state.connected && !state.stale);
        QVERIFY(state.accountID.isEmpty() && state.project.isEmpty() && state.zoneID.isEmpty());
        QVERIFY(state.accounts.isEmpty() && state.projects.isEmpty() && state.zones.isEmpty());
        // Changes one list only, to show that equality takes zones into account.
        CloudflareState changed;
        changed.zones = {{u"z"_s, u"Z"_s}};
        QVERIFY(!(changed == state));
    }

private:
    // Shared by all the tests and listening from initTestCase() on; init() clears what one test
    // leaves for the next.
    LoopbackHttpServer m_server;
};

} // namespace CloudflareClientTest

// Creates a QCoreApplication without a GUI, whose event loop QCoro::waitFor and the sockets need.
QTEST_GUILESS_MAIN(CloudflareClientTest::tst_CloudflareClient)
#include "tst_CloudflareClient.moc"
