/*
 * Drives the ClickUp client over real HTTP against a loopback server and compares both its results
 * and the requests it sent. Small builders produce JSON for tasks, pages and workspaces, and one
 * shared handler routes requests by path to those answers. A task load asks for the profile, then
 * the workspaces, then the task pages of each workspace, and the tests count requests on that
 * basis. The server is shared by the tests and cleared before each row. Parsing of single tasks
 * and of pasted view links is tested without the server.
 */
#include "CorvaneServices/Business/ClickUpClient.h"

#include "CorvaneModels/App/AppVersion.h"

#include "ClosedPort.h"
#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QTimeZone>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace ClickUpClientTest {

namespace {

/// A task of a ClickUp page as JSON, with its due instant in milliseconds as text when given.
QByteArray clickUpTaskJson(const QString &id, const char *due = nullptr, const char *priority = nullptr)
{
    // The object is left open here so that optional members can be appended. The closing brace
    // comes with the return.
    QByteArray json = "{\"id\":\"" + id.toUtf8() + "\",\"name\":\"Task " + id.toUtf8()
                      + "\",\"status\":{\"status\":\"to do\"},\"url\":\"https://app.clickup.com/t/" + id.toUtf8() + '"';
    // The due text goes in raw, so the caller chooses the JSON type: "\"1700003600000\"" gives a
    // string and "null" gives a JSON null. A null pointer leaves the member out. The priority, in
    // contrast, gets its quotes here.
    if (due)
        json += QByteArray(",\"due_date\":") + due;
    if (priority)
        json += QByteArray(",\"priority\":{\"priority\":\"") + priority + "\"}";
    return json + '}';
}

// Ids are the prefix plus the index, so a count of 2 with prefix "a" gives a0 and a1. A count of 0
// gives a valid page with an empty list.
QByteArray clickUpPage(qsizetype count, const QString &prefix)
{
    QByteArrayList tasks;
    for (qsizetype index = 0; index < count; ++index)
        tasks.append(clickUpTaskJson(prefix + QString::number(index)));
    return "{\"tasks\":[" + tasks.join(',') + "]}";
}

QString clickUpQueryItem(const QString &target, const QString &name)
{
    // Everything after the first question mark is read as the query. A missing item gives an empty
    // string, which the page lookup then turns into 0.
    return QUrlQuery(target.section(u'?', 1)).queryItemValue(name, QUrl::FullyDecoded);
}

QByteArray clickUpTeams(int count)
{
    QByteArrayList teams;
    // Ids start at 900, so a count of 2 gives 900 "Team 0" and 901 "Team 1". They must be numeric,
    // because the client refuses a load with any other kind of workspace id.
    for (int index = 0; index < count; ++index)
        teams.append("{\"id\":\"" + QByteArray::number(900 + index) + "\",\"name\":\"Team " + QByteArray::number(index)
                     + "\"}");
    return "{\"teams\":[" + teams.join(',') + "]}";
}

/// Answers the profile and workspace requests; task pages come from `pages` (by workspace id and page).
LoopbackHttpServer::Handler clickUpAnswers(QByteArray teams,
                                           std::function<LoopbackResponse(const QString &, int)> pages)
{
    // The handler is called long after this function has returned, so it owns the team list and
    // the page function instead of referring to the parameters.
    return [teams = std::move(teams), pages = std::move(pages)](const LoopbackRequest &request) {
        const QString path = request.path.section(u'?', 0, 0);
        if (path == "/api/v2/user"_L1)
            return LoopbackResponse::json("{\"user\":{\"id\":4711,\"username\":\"me\"}}");
        if (path == "/api/v2/team"_L1)
            return LoopbackResponse::json(teams);
        // The path starts with a slash, so section 0 is empty and "/api/v2/team/900/task" has its
        // workspace id, 900, in section 4.
        if (path.startsWith("/api/v2/team/"_L1) && path.endsWith("/task"_L1))
            return pages(path.section(u'/', 4, 4), clickUpQueryItem(request.path, u"page"_s).toInt());
        // A request to an unexpected path gets 404, so a wrongly built address shows up as a
        // failed load.
        return LoopbackResponse{.status = 404};
    };
}

} // namespace

/// The ClickUp client against a loopback server standing in for the ClickUp API.
class tst_ClickUpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_server.listen()); }
    // Runs before each test row. Clearing the recorded requests makes the request counts start at
    // zero, and no handler carries over from the row before.
    void init()
    {
        m_server.clearRequests();
        m_server.setHandler({});
    }

    void assignedTasksAcrossWorkspaces()
    {
        // Workspace 900 lists its later task first, and workspace 901 repeats "shared" without a
        // due date. The answers thus come unsorted and with a duplicate, which the client has to
        // sort out.
        m_server.setHandler(clickUpAnswers(clickUpTeams(2), [](const QString &team, int) {
            if (team == "900"_L1)
                return LoopbackResponse::json("{\"tasks\":[" + clickUpTaskJson(u"late"_s, "\"1700003600000\"") + ','
                                              + clickUpTaskJson(u"shared"_s, "\"1700000000000\"", "low") + "]}");
            return LoopbackResponse::json("{\"tasks\":[" + clickUpTaskJson(u"shared"_s) + ','
                                          + clickUpTaskJson(u"undated"_s, "null", "URGENT") + ','
                                          + clickUpTaskJson(u"letters"_s, "\"soon\"") + ',' + clickUpTaskJson(u"infinite"_s, "\"inf\"")
                                          + ',' + clickUpTaskJson(u"empty"_s, "\"\"") + "]}");
        }));
        const ClickUpClient client(m_server.url());
        const std::optional<QList<ClickUpTask>> tasks = QCoro::waitFor(client.tasks(u"pk_secret"_s));
        QVERIFY(tasks);
        QStringList ids;
        for (const ClickUpTask &task : *tasks)
            ids << task.id;
        // "shared" is due an hour before "late", so it moves to the front, and it appears once
        // although both workspaces list it. Tasks without a date follow in the order in which they
        // arrived.
        QCOMPARE(ids, (QStringList{u"shared"_s, u"late"_s, u"undated"_s, u"letters"_s, u"infinite"_s, u"empty"_s}));
        // The copy from the first workspace wins: it has the name "Team 0", the due date and the
        // priority, which the copy in the second workspace lacks.
        QCOMPARE(tasks->first().workspace, u"Team 0"_s);
        // 1700000000000 milliseconds are 1,700,000,000 seconds after 1970, which is 22:13:20 UTC
        // on 14 November 2023.
        QCOMPARE(tasks->first().dueDate, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), QTimeZone::utc()));
        QCOMPARE(tasks->first().priority, std::optional<QString>(u"low"_s));
        QCOMPARE(tasks->last().dueDate, std::nullopt);

        const QList<LoopbackRequest> requests = m_server.requests();
        // One profile request, one workspace list and one task page for each of the two
        // workspaces. Each page is short, so no second page is asked for.
        QCOMPARE(requests.size(), 4);
        QCOMPARE(requests.at(0).path, u"/api/v2/user"_s);
        QCOMPARE(requests.at(1).path, u"/api/v2/team"_s);
        const QString page = requests.at(2).path;
        QCOMPARE(page.section(u'?', 0, 0), u"/api/v2/team/900/task"_s);
        // The brackets may arrive percent-encoded, so the path is decoded first. The id 4711 comes
        // from the profile answer, and the closing ampersand makes sure that the number ends
        // there.
        QVERIFY(QUrl::fromPercentEncoding(page.toUtf8()).contains("?assignees[]=4711&"_L1));
        QCOMPARE(clickUpQueryItem(page, u"include_closed"_s), u"false"_s);
        QCOMPARE(clickUpQueryItem(page, u"page"_s), u"0"_s);
        QCOMPARE(clickUpQueryItem(page, u"order_by"_s), u"due_date"_s);
        QCOMPARE(clickUpQueryItem(page, u"subtasks"_s), u"true"_s);
        for (const LoopbackRequest &request : requests) {
            QCOMPARE(request.method, QByteArrayLiteral("GET"));
            QCOMPARE(request.header("Authorization"), QByteArrayLiteral("pk_secret"));
            QCOMPARE(request.header("Accept"), QByteArrayLiteral("application/json"));
            QCOMPARE(request.header("User-Agent"), QByteArray(AppVersion::userAgent.data()));
            QVERIFY(request.body.isEmpty());
        }
    }

    void paging_data()
    {
        QTest::addColumn<QList<int>>("pageSizes");
        QTest::addColumn<std::optional<qint64>>("count");
        QTest::addColumn<int>("pageRequests");
        // A page with fewer than 100 tasks ends the paging. With 99 one request is enough, while
        // exactly 100 leaves open whether more follow, so a second, empty page has to settle it.
        QTest::newRow("99 on one page") << QList<int>{99} << std::optional<qint64>(99) << 1;
        QTest::newRow("100 then empty") << QList<int>{100, 0} << std::optional<qint64>(100) << 2;
        // Parentheses matter here: they build twenty elements of value 100, where braces would
        // build the two elements 20 and 100.
        QList<int> full(20, 100);
        // When the twentieth page is still full, the client stops asking and gives no count at
        // all, rather than a partial count of 2000.
        QTest::newRow("20 full pages") << full << std::optional<qint64>() << 20;
    }

    void paging()
    {
        QFETCH(QList<int>, pageSizes);
        QFETCH(std::optional<qint64>, count);
        QFETCH(int, pageRequests);
        m_server.setHandler(clickUpAnswers(clickUpTeams(1), [pageSizes](const QString &, int page) {
            // The page number in the prefix keeps ids distinct across pages, as in p0-0 and p1-0,
            // so the count doesn't depend on how repeated ids are treated. Pages past the end of
            // the list are empty.
            return LoopbackResponse::json(
                clickUpPage(page < pageSizes.size() ? pageSizes.at(page) : 0, u"p%1-"_s.arg(page)));
        }));
        const ClickUpClient client(m_server.url());
        QCOMPARE(QCoro::waitFor(client.taskCount(u"t"_s)), count);
        // The 2 stands for the profile and workspace requests that come before the first task
        // page.
        QCOMPARE(m_server.requests().size(), 2 + pageRequests);
    }

    void failuresLoseTheWholeLoad_data()
    {
        QTest::addColumn<QByteArray>("teams");
        QTest::addColumn<LoopbackResponse>("page");
        const QByteArray oneTeam = clickUpTeams(1);
        // The control row: it shows that the same setup loads when nothing is wrong. The test
        // recognises it by its tag, so renaming it means changing the comparison as well.
        QTest::newRow("good") << oneTeam << LoopbackResponse::json(clickUpPage(1, u"a"_s));
        QTest::newRow("server error") << oneTeam << LoopbackResponse::json("{}", 500);
        QTest::newRow("204") << oneTeam << LoopbackResponse{.status = 204};
        QTest::newRow("malformed json") << oneTeam << LoopbackResponse::json("{\"tasks\":[");
        QTest::newRow("dropped connection")
            << oneTeam << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close};
        QTest::newRow("status without name")
            << oneTeam
            << LoopbackResponse::json("{\"tasks\":[{\"id\":\"x\",\"name\":\"n\",\"status\":{},\"url\":\"u\"}]}");
        // Each workspace would answer with a good page, so it is their number alone that makes
        // this load fail.
        QTest::newRow("21 workspaces") << clickUpTeams(21) << LoopbackResponse::json(clickUpPage(1, u"a"_s));
        // The workspace id becomes part of the task page's path, so an id with slashes or dots
        // must not be used to build a request.
        QTest::newRow("workspace id not numeric")
            << QByteArray("{\"teams\":[{\"id\":\"../9\",\"name\":\"x\"}]}") << LoopbackResponse::json(clickUpPage(1, u"a"_s));
        QTest::newRow("team without name")
            << QByteArray(R"({"teams":[{"id":"900"}]})") << LoopbackResponse::json(clickUpPage(1, u"a"_s));
        QTest::newRow("priority not an object")
            << oneTeam << LoopbackResponse::json(R"({"tasks":[{"id":"x","name":"n","status":{"status":"s"},"url":"u","priority":"high"}]})");
        QTest::newRow("tag without name") << oneTeam << LoopbackResponse::json(R"({"tasks":[{"id":"x","name":"n","status":{"status":"s"},"url":"u","tags":[{}]}]})");
        QTest::newRow("estimate as text")
            << oneTeam << LoopbackResponse::json(R"({"tasks":[{"id":"x","name":"n","status":{"status":"s"},"url":"u","time_estimate":"60"}]})");
        // The due date has to be text. A JSON number fails the whole load, whereas text that is no
        // number only leaves the task undated.
        QTest::newRow("due date a number") << oneTeam << LoopbackResponse::json(R"({"tasks":[{"id":"x","name":"n","status":{"status":"s"},"url":"u","due_date":1}]})");
        QTest::newRow("tasks not a list") << oneTeam << LoopbackResponse::json(R"({"tasks":{}})");
    }

    void taskReader_data()
    {
        QTest::addColumn<QByteArray>("task");
        QTest::addColumn<ClickUpTask>("expected");
        // Holds just the members a task can't do without. The workspace "W" isn't in the JSON but
        // comes from the second argument of the parser.
        const ClickUpTask plain{.id = u"x"_s, .name = u"n"_s, .status = u"s"_s, .workspace = u"W"_s, .url = u"u"_s};
        ClickUpTask full = plain;
        full.dueDate = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, QTimeZone::utc());
        full.priority = u"urgent"_s;
        full.listName = u"Inbox"_s;
        full.estimate = 60000;
        full.spent = 0.5;
        full.tags = {u"a"_s, u"b"_s};
        // An explicit null counts the same as a missing member, so the result equals the plain
        // task.
        QTest::newRow("optional members null")
            << QByteArray(R"({"id":"x","name":"n","status":{"status":"s"},"url":"u","priority":null,"list":null,"time_estimate":null,"due_date":null,"tags":null})") << plain;
        QTest::newRow("due date text that is no number") << QByteArray(R"({"id":"x","name":"n","status":{"status":"s"},"url":"u","due_date":"soon"})") << plain;
        // Besides filling each optional field, this row carries an unknown member, "extra", which
        // the parser has to ignore.
        QTest::newRow("every member")
            << QByteArray(R"({"id":"x","name":"n","status":{"status":"s"},"url":"u","due_date":"1700000000000","priority":{"priority":"urgent"},"list":{"name":"Inbox"},)"
                          R"("time_estimate":60000,"time_spent":0.5,"tags":[{"name":"a"},{"name":"b"}],"extra":[1]})")
            << full;
    }

    void taskReader()
    {
        QFETCH(QByteArray, task);
        QFETCH(ClickUpTask, expected);
        QCOMPARE(ClickUpClient::parseTasks("{\"tasks\":[" + task + "]}", u"W"_s), std::optional(QList<ClickUpTask>{expected}));
    }

    void failuresLoseTheWholeLoad()
    {
        QFETCH(QByteArray, teams);
        QFETCH(LoopbackResponse, page);
        m_server.setHandler(clickUpAnswers(teams, [page](const QString &, int) { return page; }));
        const ClickUpClient client(m_server.url());
        const std::optional<QList<ClickUpTask>> tasks = QCoro::waitFor(client.tasks(u"t"_s));
        // One comparison covers all rows: a value is expected for the "good" row and none for the
        // others, so an empty or partial list in a failing row would be an error.
        QCOMPARE(tasks.has_value(), QByteArray(QTest::currentDataTag()) == "good");
    }

    void tokenCheck_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<CredentialCheck>("check");
        // The body is "{}" in each row, so acceptance here rests on the status code and needs no
        // profile data.
        QTest::newRow("accepted") << 200 << CredentialCheck::accepted;
        QTest::newRow("rejected") << 401 << CredentialCheck::refused;
        // A rate limit is an answer from the service, so it counts as refused and not as
        // unreachable.
        QTest::newRow("rate limited") << 429 << CredentialCheck::refused;
    }

    void tokenCheck()
    {
        QFETCH(int, status);
        QFETCH(CredentialCheck, check);
        m_server.setHandler([status](const LoopbackRequest &) { return LoopbackResponse::json("{}", status); });
        const ClickUpClient client(m_server.url());
        QCOMPARE(QCoro::waitFor(client.profileValid(u"t"_s)), check);
        // No row yields workspaces: 401 and 429 fail by status, and the 200 answer lacks the
        // "teams" list.
        QCOMPARE(QCoro::waitFor(client.workspaces(u"t"_s)).has_value(), false);
    }

    void tokenCheckOfServiceDown()
    {
        // Offline says nothing of the token: it is not refused.
        const ClickUpClient client(closedLoopbackURL());
        QCOMPARE(QCoro::waitFor(client.profileValid(u"t"_s)), CredentialCheck::unreachable);
    }

    void workspaceList()
    {
        // The page function is left empty, and calling it would throw. That works because without
        // workspaces no task page is requested.
        m_server.setHandler(clickUpAnswers(clickUpTeams(0), {}));
        const ClickUpClient client(m_server.url());
        QCOMPARE(QCoro::waitFor(client.workspaces(u"t"_s)), std::optional(QList<ClickUpWorkspace>{}));
        QCOMPARE(QCoro::waitFor(client.tasks(u"t"_s)), std::optional(QList<ClickUpTask>{}));
        // One request for the workspace list, then two for the task load, which asks for profile
        // and workspaces again. Having no workspaces is a success with an empty list, not a
        // failure.
        QCOMPARE(m_server.requests().size(), 3);
    }

    void savedView()
    {
        m_server.setHandler([](const LoopbackRequest &request) {
            // The query is part of the comparison, so a request for page 1 would get 404. Chopping
            // the page's closing brace makes room for one more member.
            if (request.path == "/api/v2/view/6-901-1/task?page=0"_L1)
                return LoopbackResponse::json(clickUpPage(30, u"v"_s).chopped(1) + ",\"last_page\":true}");
            // An empty page that says it isn't the last one must end in no value, not in an empty
            // list.
            if (request.path == "/api/v2/view/empty/task?page=0"_L1)
                return LoopbackResponse::json("{\"tasks\":[],\"last_page\":false}");
            if (request.path == "/api/v2/view/6-901-1"_L1)
                return LoopbackResponse::json("{\"view\":{\"name\":\"Sprint\"}}");
            return LoopbackResponse{.status = 404};
        });
        const ClickUpClient client(m_server.url());
        // The leading space makes the id invalid, and the load ends before any request is sent.
        // Pasted text has to go through extractViewID first, which trims it.
        QCOMPARE(QCoro::waitFor(client.viewTasks(u"t"_s, u" 6-901-1"_s, u"Label"_s)), std::nullopt);
        QCOMPARE(m_server.requests().size(), 0);
        const std::optional<QList<ClickUpTask>> tasks = QCoro::waitFor(client.viewTasks(u"t"_s, u"6-901-1"_s, u"Label"_s));
        QVERIFY(tasks);
        QCOMPARE(tasks->size(), 30);
        QCOMPARE(tasks->first().workspace, u"Label"_s);
        // The "last_page" flag ends the paging after one request.
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(QCoro::waitFor(client.viewTasks(u"t"_s, u"empty"_s, u"Label"_s)), std::nullopt);
        QCOMPARE(QCoro::waitFor(client.viewName(u"t"_s, u"6-901-1"_s)), std::optional(u"Sprint"_s));
    }

    void viewIdentifier_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("id");
        // Surrounding white space, line breaks included, is trimmed. Letters of either case,
        // digits, hyphen and underscore are kept as they are.
        QTest::newRow("bare with spaces") << u"  ab-C_9\n"_s << u"ab-C_9"_s;
        QTest::newRow("link") << u"https://app.clickup.com/9012/v/l/6-901-1?pr=1"_s << u"6-901-1"_s;
        // The host is compared without regard to case, and the query of the row before is dropped.
        QTest::newRow("link upper host") << u"https://APP.ClickUp.com/9012/v/l/6-901-1"_s << u"6-901-1"_s;
        // From here on each row is refused, which the function reports as an empty string: only
        // https links to the expected host with a "v" component count, and a bare id may hold no
        // other characters.
        QTest::newRow("http link") << u"http://app.clickup.com/9012/v/l/6-901-1"_s << QString();
        QTest::newRow("other host") << u"https://evil.example/9012/v/l/6-901-1"_s << QString();
        QTest::newRow("no v component") << u"https://app.clickup.com/9012/l/6-901-1"_s << QString();
        QTest::newRow("slash") << u"a/b"_s << QString();
        QTest::newRow("dot") << u"a.b"_s << QString();
        QTest::newRow("accent") << u"caf\u00e9"_s << QString();
        QTest::newRow("blank") << u"  "_s << QString();
    }

    void viewIdentifier()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, id);
        QCOMPARE(ClickUpClient::extractViewID(pasted), id);
    }

private:
    LoopbackHttpServer m_server;
};

} // namespace ClickUpClientTest

QTEST_GUILESS_MAIN(ClickUpClientTest::tst_ClickUpClient)
#include "tst_ClickUpClient.moc"
