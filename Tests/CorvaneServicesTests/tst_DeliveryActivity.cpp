/*
 * Asks a delivery client for GitHub and Jira activity pages and checks the requests sent, the rows
 * built from the answer and the note shown with them. A loopback server plays both services: a
 * test routes a path to a fixed reply, gets a client, waits on the coroutine and then looks at the
 * page and often at the recorded requests. The server lives for the whole run, so init clears its
 * recorded requests and handler before each test. An answer that is refused or malformed must give
 * no page at all, not a partial one.
 */
#include "CorvaneServices/Business/DeliveryService.h"

#include "DeliveryLoopback.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryActivityTest {

namespace {

// Separates the parts of a row's text, with a space on both sides. Some expected rows start with
// it because the part before it is missing.
const QString dot = u" \u00B7 "_s;

// The first run is complete. The second has a null name, conclusion and branch and no display
// title, so it exercises the replacement texts. The total of 3 does not match the two runs and
// must not matter.
const QByteArray runsReply = R"({"total_count":3,"workflow_runs":[)"
    R"({"id":11,"name":"CI","display_title":"Fix the build","status":"completed","conclusion":"success",)"
    R"("head_branch":"main","head_sha":"0123456789abcdef0123456789abcdef01234567","html_url":"https://github.example/r/1",)"
    R"("run_number":42},)"
    R"({"id":12,"name":null,"status":"in_progress","conclusion":null,"head_branch":null,)"
    R"("head_sha":"abc","html_url":"https://github.example/r/2","run_number":7}]})";

// The subject has no link of its own, and the reason has several underscores, so replacing just
// the first one would be noticed.
const QByteArray notificationsReply = R"([)"
    R"({"id":"n1","reason":"review_requested_by_team","unread":true,)"
    R"("subject":{"title":"Bump version","type":"PullRequest","url":null},)"
    R"("repository":{"full_name":"acme/app","html_url":"https://github.example/acme/app"}}])";

// The first item is a draft with an author and labels. The second lacks both "draft" and "user",
// which must not spoil the page.
const QByteArray searchReply = R"({"total_count":31,"items":[)"
    R"({"id":101,"number":5,"title":"Add login","html_url":"https://github.example/i/5","state":"open","draft":true,)"
    R"("labels":[{"name":"ui"},{"name":"p1"}],"user":{"login":"ana"},"comments":1},)"
    R"({"id":102,"number":6,"title":"Crash","html_url":"https://github.example/i/6","state":"open",)"
    R"("labels":[],"comments":0}]})";

// The three issues differ in what they lack: APP-1 has everything, APP-2 has a null priority and
// no project, assignee or due date, and APP-3 has neither priority nor labels. There is no
// "isLast", which decides the note.
const QByteArray jiraReply = R"({"issues":[)"
    R"({"id":"10001","key":"APP-1","fields":{"summary":"Login fails","status":{"name":"In Progress"},)"
    R"("priority":{"name":"High"},"project":{"name":"App"},"assignee":{"displayName":"Ana"},"duedate":"2026-03-02",)"
    R"("labels":["mobile","p1"]}},)"
    R"({"id":"10002","key":"APP-2","fields":{"summary":"Docs","status":{"name":"To Do"},"priority":null,)"
    R"("labels":[]}},)"
    R"({"id":"10003","key":"APP-3","fields":{"summary":"Due only","status":{"name":"To Do"},"duedate":"2026-04-01"}}]})";

} // namespace

/// The activity pages of the delivery detail view: GitHub's five categories and Jira's
/// three, their requests, rows and notes, against a loopback server.
class tst_DeliveryActivity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void workflowRuns();
    void actionsNeedAValidRepository();
    void notificationInbox();
    void searchCategories_data();
    void searchCategories();
    void searchRows();
    void malformedOrRefusedAnswersGiveNoPage_data();
    void malformedOrRefusedAnswersGiveNoPage();
    void jiraCategories_data();
    void jiraCategories();
    void jiraRows();

private:
    // Shared by all slots and started in initTestCase; a test that needs an answer sets its own
    // routes.
    DeliveryLoopback m_loopback;
};

void tst_DeliveryActivity::initTestCase()
{
    QVERIFY(m_loopback.start());
}

// Qt Test calls this before each table row as well, so paths() and requests().first() see the
// requests of the current row alone.
void tst_DeliveryActivity::init()
{
    m_loopback.server.clearRequests();
    m_loopback.server.setHandler({});
}

void tst_DeliveryActivity::workflowRuns()
{
    // The route is the bare path, while the recorded request below also carries the query. The
    // capital letter and the dot in the repository must survive unchanged.
    m_loopback.server.route("GET", u"/repos/Acme/app.js/actions/runs"_s, LoopbackResponse::json(runsReply));
    const auto client = m_loopback.client();
    // The space and the line break around the repository name must be trimmed before it goes into
    // the path.
    const std::optional<DeliveryActivityPage> page =
        QCoro::waitFor(client->githubActivity(u"tok"_s, u"Actions"_s, u" Acme/app.js\n"_s));
    QVERIFY(page);
    QCOMPARE(m_loopback.paths(), QStringList{u"/repos/Acme/app.js/actions/runs?per_page=20"_s});
    QCOMPARE(m_loopback.server.requests().first().header("Authorization"), QByteArrayLiteral("Bearer tok"));
    // A conclusion wins over the status: the first run shows "success", not "completed", and the
    // second falls back to "in_progress". Commits are cut to eight characters, so 0123456789ab...
    // becomes 01234567 and "abc" stays whole. Without a title and a name the second run shows
    // "Workflow run" and "Workflow #7".
    QCOMPARE(page->items,
             (QList<DeliveryActivityItem>{
                 {u"11"_s, u"Fix the build"_s, u"success"_s, u"CI #42"_s + dot + u"main"_s, u"Commit 01234567"_s,
                  u"https://github.example/r/1"_s},
                 {u"12"_s, u"Workflow run"_s, u"in_progress"_s, u"Workflow #7"_s + dot + u"No branch"_s,
                  u"Commit abc"_s, u"https://github.example/r/2"_s}}));
    QCOMPARE(page->note, u"Latest 20 runs in Acme/app.js. Open a run for jobs and logs."_s);
}

void tst_DeliveryActivity::actionsNeedAValidRepository()
{
    const auto client = m_loopback.client();
    // An empty repository and one with a ".." segment are refused before anything is sent.
    QCOMPARE(QCoro::waitFor(client->githubActivity(u"tok"_s, u"Actions"_s, QString())), std::nullopt);
    QCOMPARE(QCoro::waitFor(client->githubActivity(u"tok"_s, u"Actions"_s, u"acme/../x"_s)), std::nullopt);
    // Has to come before the valid request further down, which does reach the server.
    QVERIFY(m_loopback.server.requests().isEmpty());

    // One run without a commit spoils the page.
    m_loopback.server.route("GET", u"/repos/acme/app/actions/runs"_s,
                            LoopbackResponse::json(R"({"workflow_runs":[{"id":1,"status":"queued",)"
    R"("html_url":"u","run_number":1}]})"));
    QCOMPARE(QCoro::waitFor(client->githubActivity(u"tok"_s, u"Actions"_s, u"acme/app"_s)), std::nullopt);
}

void tst_DeliveryActivity::notificationInbox()
{
    m_loopback.server.route("GET", u"/notifications"_s, LoopbackResponse::json(notificationsReply));
    const auto client = m_loopback.client();
    const std::optional<DeliveryActivityPage> page =
        QCoro::waitFor(client->githubActivity(u"tok"_s, u"Inbox"_s, QString()));
    QVERIFY(page);
    QCOMPARE(m_loopback.paths(), QStringList{u"/notifications?per_page=20"_s});
    // Underscores in the reason become spaces. The row opens the notifications page and not the
    // repository, whose address is also in the reply.
    QCOMPARE(page->items,
             (QList<DeliveryActivityItem>{{u"n1"_s, u"Bump version"_s, u"review requested by team"_s,
                                           u"acme/app"_s + dot + u"PullRequest"_s, u"Unread notification"_s,
                                           u"https://github.example/notifications"_s}}));
    QCOMPARE(page->note, u"Latest 20 unread notifications. Requires a classic token with notifications access."_s);
}

void tst_DeliveryActivity::searchCategories_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("query");

    QTest::newRow("PRs") << u"PRs"_s << u"is:open is:pr author:@me"_s;
    QTest::newRow("Reviews") << u"Reviews"_s << u"is:open is:pr review-requested:@me"_s;
    QTest::newRow("Issues") << u"Issues"_s << u"is:open is:issue assignee:@me"_s;
    // Category names are matched by exact letter case. "actions" is therefore not the workflow
    // page, even with a valid repository, but falls back to the query for pull requests, as an
    // empty name does.
    QTest::newRow("lower-case actions") << u"actions"_s << u"is:open is:pr author:@me"_s;
    QTest::newRow("empty") << QString() << u"is:open is:pr author:@me"_s;
}

void tst_DeliveryActivity::searchCategories()
{
    QFETCH(QString, category);
    QFETCH(QString, query);
    m_loopback.server.route("GET", u"/search/issues"_s, LoopbackResponse::json(R"({"total_count":0,"items":[]})"));
    const auto client = m_loopback.client();
    // The repository is passed on purpose: the expected query has no trace of it, so it does not
    // narrow a search.
    const std::optional<DeliveryActivityPage> page =
        QCoro::waitFor(client->githubActivity(u"tok"_s, category, u"acme/app"_s));
    QVERIFY(page);
    QVERIFY(page->items.isEmpty());
    QCOMPARE(page->note, u"Showing up to 20 of 0 matches, most recently updated first."_s);
    QCOMPARE(m_loopback.paths(),
             QStringList{u"/search/issues?q="_s + query + u"&per_page=20&sort=updated&order=desc"_s});
}

void tst_DeliveryActivity::searchRows()
{
    m_loopback.server.route("GET", u"/search/issues"_s, LoopbackResponse::json(searchReply));
    const auto client = m_loopback.client();
    const std::optional<DeliveryActivityPage> page =
        QCoro::waitFor(client->githubActivity(u"tok"_s, u"Reviews"_s, QString()));
    QVERIFY(page);
    // "Draft" takes the place of the state "open". An item without an author keeps the separator
    // in front of its comment count, and an empty label list gives an empty string.
    QCOMPARE(page->items,
             (QList<DeliveryActivityItem>{
                 {u"101"_s, u"#5"_s + dot + u"Add login"_s, u"Draft"_s, u"ana"_s + dot + u"1 comments"_s,
                  u"ui"_s + dot + u"p1"_s, u"https://github.example/i/5"_s},
                 {u"102"_s, u"#6"_s + dot + u"Crash"_s, u"open"_s, dot + u"0 comments"_s, QString(),
                  u"https://github.example/i/6"_s}}));
    QCOMPARE(page->note, u"Showing up to 20 of 31 matches, most recently updated first."_s);

    // Routing the same path again replaces the earlier answer. With incomplete results the note
    // leaves out the total of 5, as the count cannot be relied on.
    m_loopback.server.route("GET", u"/search/issues"_s,
                            LoopbackResponse::json(R"({"total_count":5,"incomplete_results":true,"items":[]})"));
    QCOMPARE(QCoro::waitFor(client->githubActivity(u"tok"_s, u"PRs"_s, QString()))->note,
             u"GitHub returned partial search results. Open GitHub for the full list."_s);
}

void tst_DeliveryActivity::malformedOrRefusedAnswersGiveNoPage_data()
{
    QTest::addColumn<LoopbackResponse>("answer");

    QTest::newRow("refused token") << LoopbackResponse::json(R"({"message":"Bad credentials"})", 401);
    // The rate limit is told by a 403 with no requests remaining; for the caller it looks the same
    // as a refused token.
    QTest::newRow("rate limit") << LoopbackResponse{.status = 403, .headers = {{"X-RateLimit-Remaining", "0"}}};
    // One bad label in one item costs the whole page. The bodies with "items" also have no
    // "issues" list, so they are malformed for Jira too.
    QTest::newRow("label without a name")
        << LoopbackResponse::json(R"({"total_count":1,"items":[{"id":1,"number":1,"title":"t","html_url":"u",)"
    R"("state":"open","labels":[{}],"comments":0}]})");
    // "1" as a string is not converted to a number.
    QTest::newRow("number as text")
        << LoopbackResponse::json(R"({"total_count":1,"items":[{"id":1,"number":"1","title":"t","html_url":"u",)"
    R"("state":"open","labels":[],"comments":0}]})");
    QTest::newRow("not JSON") << LoopbackResponse{.body = "<html></html>"};
}

void tst_DeliveryActivity::malformedOrRefusedAnswersGiveNoPage()
{
    QFETCH(LoopbackResponse, answer);
    // Both services get the same answer, so each row tests the GitHub and the Jira parsing.
    m_loopback.server.route("GET", u"/search/issues"_s, answer);
    m_loopback.server.route("GET", u"/rest/api/3/search/jql"_s, answer);
    const auto client = m_loopback.client();
    QCOMPARE(QCoro::waitFor(client->githubActivity(u"tok"_s, u"Issues"_s, QString())), std::nullopt);
    QCOMPARE(QCoro::waitFor(client->jiraActivity(u"me@example.com"_s, u"tok"_s, DeliveryLoopback::jiraSite(),
                                                 u"Assigned"_s)),
             std::nullopt);
}

void tst_DeliveryActivity::jiraCategories_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("jql");

    // Every category shares this filter and this order; they differ in the user field, and Overdue
    // adds a date condition between the two.
    const QString open = u" AND statusCategory != Done"_s;
    const QString order = u" ORDER BY priority DESC, updated DESC"_s;
    QTest::newRow("Assigned") << u"Assigned"_s << u"assignee = currentUser()"_s + open + order;
    QTest::newRow("Reported") << u"Reported"_s << u"reporter = currentUser()"_s + open + order;
    QTest::newRow("Overdue") << u"Overdue"_s
                             << u"assignee = currentUser()"_s + open + u" AND duedate < startOfDay()"_s + order;
    // As with GitHub, letter case counts: "reported" asks for assigned issues, not reported ones.
    QTest::newRow("other letter case") << u"reported"_s << u"assignee = currentUser()"_s + open + order;
    QTest::newRow("empty") << QString() << u"assignee = currentUser()"_s + open + order;
}

void tst_DeliveryActivity::jiraCategories()
{
    QFETCH(QString, category);
    QFETCH(QString, jql);
    m_loopback.server.route("GET", u"/rest/api/3/search/jql"_s, LoopbackResponse::json(R"({"issues":[],"isLast":true})"));
    const auto client = m_loopback.client();
    // An e-mail of spaces is not empty and goes out as it is.
    const std::optional<DeliveryActivityPage> page =
        QCoro::waitFor(client->jiraActivity(u" "_s, u"tok"_s, DeliveryLoopback::jiraSite(), category));
    QVERIFY(page);
    QVERIFY(page->items.isEmpty());
    // "isLast" is true in this reply, so the note may claim that all matches are shown.
    QCOMPARE(page->note, u"All matching open issues, ordered by priority."_s);
    const LoopbackRequest request = m_loopback.server.requests().first();
    // Reading single query items by name keeps the check independent of their order in the
    // request.
    QCOMPARE(deliveryQueryItem(request.path, u"jql"_s), jql);
    QCOMPARE(deliveryQueryItem(request.path, u"maxResults"_s), u"20"_s);
    QCOMPARE(deliveryQueryItem(request.path, u"fields"_s), u"summary,status,priority,project,assignee,duedate,labels"_s);
    // Basic authentication is the Base64 form of e-mail, colon and token. The space in front of
    // the colon is the e-mail, sent untrimmed.
    QCOMPARE(request.header("Authorization"), "Basic " + QByteArrayLiteral(" :tok").toBase64());
}

void tst_DeliveryActivity::jiraRows()
{
    m_loopback.server.route("GET", u"/rest/api/3/search/jql"_s, LoopbackResponse::json(jiraReply));
    // The site passed below ends in a slash and is not the loopback's own address. The answer
    // still comes from the route above, while the row links use the site with a single slash
    // before "browse".
    const auto client = m_loopback.client();
    const std::optional<DeliveryActivityPage> page = QCoro::waitFor(
        client->jiraActivity(u"me@example.com"_s, u"tok"_s, u"https://team.atlassian.test/"_s, u"Assigned"_s));
    QVERIFY(page);
    // APP-1 joins project, priority, assignee and due date. APP-2 has none of the four and shows
    // the separator alone. APP-3 has just a due date and shows one separator before it, not one
    // for each missing part.
    QCOMPARE(page->items,
             (QList<DeliveryActivityItem>{
                 {u"10001"_s, u"APP-1"_s + dot + u"Login fails"_s, u"In Progress"_s,
                  u"App"_s + dot + u"High"_s + dot + u"Ana"_s + dot + u"Due 2026-03-02"_s, u"mobile"_s + dot + u"p1"_s,
                  u"https://team.atlassian.test/browse/APP-1"_s},
                 {u"10002"_s, u"APP-2"_s + dot + u"Docs"_s, u"To Do"_s, dot, QString(),
                  u"https://team.atlassian.test/browse/APP-2"_s},
                 {u"10003"_s, u"APP-3"_s + dot + u"Due only"_s, u"To Do"_s, dot + u"Due 2026-04-01"_s, QString(),
                  u"https://team.atlassian.test/browse/APP-3"_s}}));
    // The reply does not say that it is the last page, so the note stays cautious even though
    // three rows are well below the limit of 20.
    QCOMPARE(page->note, u"Showing up to 20 open issues. Open Jira for the full list."_s);
}

} // namespace DeliveryActivityTest

// A QCoreApplication is enough: the client and the loopback server need an event loop but no
// windows.
QTEST_GUILESS_MAIN(DeliveryActivityTest::tst_DeliveryActivity)
#include "tst_DeliveryActivity.moc"
