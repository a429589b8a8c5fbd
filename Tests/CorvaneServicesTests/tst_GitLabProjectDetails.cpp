#include "CorvaneServices/Business/DeliveryService.h"

#include "DeliveryLoopback.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace GitLabProjectDetailsTest {

namespace {

QByteArray gitLabProjectsPage(qint64 firstID, qsizetype count, const QList<QByteArray> &names = {})
{
    QByteArray body = "[";
    for (qsizetype index = 0; index < count; ++index) {
        const QByteArray name = index < names.size() ? names.at(index) : "Group / Project " + QByteArray::number(firstID + index);
        body += (index ? "," : "") + QByteArray("{\"id\":") + QByteArray::number(firstID + index)
            + ",\"name_with_namespace\":\"" + name + "\"}";
    }
    return body + ']';
}

const QByteArray gitLabPipelineList =
    R"([{"id":900,"status":"failed","ref":"main","sha":"abc","web_url":"https://gl/p/900"}])";
const QByteArray gitLabPipelineFull =
    R"({"id":900,"status":"failed","ref":"main","sha":"abc","web_url":"https://gl/p/900","duration":61.5})";
const QByteArray gitLabFailedJobs =
    R"([{"id":1,"name":"test","stage":"test","status":"failed","web_url":"https://gl/j/1","failure_reason":"script_failure"}])";
const QByteArray gitLabReviews =
    R"([{"id":5,"iid":2,"project_id":7,"title":"Refactor","web_url":"https://gl/mr/2","milestone":null,"labels":["x"]}])";
const QByteArray gitLabIssues = R"([{"id":6,"iid":3,"project_id":7,"title":"Bug","web_url":"https://gl/i/3",)"
    R"("milestone":{"title":"v2"},"due_date":"2026-03-09"}])";
const QByteArray gitLabTodos = R"([{"id":8,"body":"Review","target_type":"MergeRequest","target_url":"https://gl/mr/2"}])";

/// A GitLab whose answers the test sets by path; other paths answer 404.
void routeGitLab(LoopbackHttpServer &server, const QMap<QString, LoopbackResponse> &answers)
{
    server.setHandler([answers](const LoopbackRequest &request) {
        return answers.value(request.path.section(u'?', 0, 0), LoopbackResponse{.status = 404});
    });
}

QMap<QString, LoopbackResponse> everyGitLabPart()
{
    return {{u"/api/v4/projects/7/pipelines"_s, LoopbackResponse::json(gitLabPipelineList)},
            {u"/api/v4/projects/7/pipelines/900"_s, LoopbackResponse::json(gitLabPipelineFull)},
            {u"/api/v4/projects/7/pipelines/900/jobs"_s, LoopbackResponse::json(gitLabFailedJobs)},
            {u"/api/v4/merge_requests"_s, LoopbackResponse::json(gitLabReviews)},
            {u"/api/v4/issues"_s, LoopbackResponse::json(gitLabIssues)},
            {u"/api/v4/todos"_s, LoopbackResponse::json(gitLabTodos)}};
}

} // namespace

/// The GitLab project list and the followed project's details against a loopback GitLab.
class tst_GitLabProjectDetails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void everyPartLoaded();
    void partsFailOnTheirOwn_data();
    void partsFailOnTheirOwn();
    void refusedHostLoadsNothing();
    void projectPages_data();
    void projectPages();
    void projectsSortedAsPeopleRead();

private:
    DeliveryLoopback m_loopback;
};

void tst_GitLabProjectDetails::initTestCase()
{
    QVERIFY(m_loopback.start());
}

void tst_GitLabProjectDetails::init()
{
    m_loopback.server.clearRequests();
    m_loopback.server.setHandler({});
}

void tst_GitLabProjectDetails::everyPartLoaded()
{
    routeGitLab(m_loopback.server, everyGitLabPart());
    const auto client = m_loopback.client();
    const GitLabDetails details = QCoro::waitFor(client->gitlabDetails(m_loopback.gitlabHost(), u"glpat"_s, 7));

    QVERIFY(details.pipelines && details.pipelines->size() == 1);
    QCOMPARE(details.pipelines->first().duration, 61.5);
    QVERIFY(details.failedJobs && details.failedJobs->first().failure_reason == u"script_failure"_s);
    QVERIFY(details.reviews && details.reviews->first().title == u"Refactor"_s);
    QCOMPARE(details.reviews->first().milestone, std::nullopt);
    QCOMPARE(details.reviews->first().draft, std::nullopt);
    QCOMPARE(details.issues->first().milestone->title, u"v2"_s);
    QCOMPARE(details.issues->first().due_date, u"2026-03-09"_s);
    QCOMPARE(details.todos->first().target_type, u"MergeRequest"_s);

    QStringList paths = m_loopback.paths();
    paths.sort();
    QCOMPARE(paths, (QStringList{u"/api/v4/issues?scope=assigned_to_me&state=opened&per_page=20"_s,
                                 u"/api/v4/merge_requests?scope=reviews_for_me&state=opened&per_page=20"_s,
                                 u"/api/v4/projects/7/pipelines/900"_s,
                                 u"/api/v4/projects/7/pipelines/900/jobs?scope[]=failed&per_page=20"_s,
                                 u"/api/v4/projects/7/pipelines?per_page=1&order_by=id&sort=desc"_s,
                                 u"/api/v4/todos?state=pending&per_page=20"_s}));
    for (const LoopbackRequest &request : m_loopback.server.requests())
        QCOMPARE(request.header("PRIVATE-TOKEN"), QByteArrayLiteral("glpat"));
}

void tst_GitLabProjectDetails::partsFailOnTheirOwn_data()
{
    QTest::addColumn<qint64>("projectID");
    QTest::addColumn<QString>("path");
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<QString>("present"); // the parts present, as letters: p f r i t
    QTest::addColumn<int>("pipelineEntries");
    QTest::addColumn<int>("requests");

    const LoopbackResponse failing = LoopbackResponse::json("{}", 500);
    QTest::newRow("no project followed") << qint64(0) << QString() << failing << u"rit"_s << 0 << 3;
    QTest::newRow("project without pipelines") << qint64(7) << u"/api/v4/projects/7/pipelines"_s
                                               << LoopbackResponse::json("[]") << u"prit"_s << 0 << 4;
    QTest::newRow("pipeline list fails") << qint64(7) << u"/api/v4/projects/7/pipelines"_s << failing << u"rit"_s << 0
                                         << 4;
    QTest::newRow("full pipeline fails: the listed one stays")
        << qint64(7) << u"/api/v4/projects/7/pipelines/900"_s << failing << u"pfrit"_s << 1 << 6;
    QTest::newRow("jobs fail") << qint64(7) << u"/api/v4/projects/7/pipelines/900/jobs"_s << failing << u"prit"_s << 1
                               << 6;
    QTest::newRow("no failed jobs") << qint64(7) << u"/api/v4/projects/7/pipelines/900/jobs"_s
                                    << LoopbackResponse::json("[]") << u"pfrit"_s << 1 << 6;
    QTest::newRow("to-do without target_url")
        << qint64(7) << u"/api/v4/todos"_s
        << LoopbackResponse::json(R"([{"id":8,"body":"b","target_type":"Issue"}])") << u"pfri"_s << 1 << 6;
    QTest::newRow("reviews refused") << qint64(7) << u"/api/v4/merge_requests"_s
                                     << LoopbackResponse::json("{}", 401) << u"pfit"_s << 1 << 6;
}

void tst_GitLabProjectDetails::partsFailOnTheirOwn()
{
    QFETCH(qint64, projectID);
    QFETCH(QString, path);
    QFETCH(LoopbackResponse, answer);
    QFETCH(QString, present);
    QFETCH(int, pipelineEntries);
    QFETCH(int, requests);
    QMap<QString, LoopbackResponse> answers = everyGitLabPart();
    if (!path.isEmpty())
        answers.insert(path, answer);
    routeGitLab(m_loopback.server, answers);
    const auto client = m_loopback.client();
    const GitLabDetails details = QCoro::waitFor(client->gitlabDetails(m_loopback.gitlabHost(), u"glpat"_s, projectID));

    QString parts;
    parts += details.pipelines ? u"p"_s : QString();
    parts += details.failedJobs ? u"f"_s : QString();
    parts += details.reviews ? u"r"_s : QString();
    parts += details.issues ? u"i"_s : QString();
    parts += details.todos ? u"t"_s : QString();
    QCOMPARE(parts, present);
    if (details.pipelines) {
        QCOMPARE(details.pipelines->size(), pipelineEntries);
        if (pipelineEntries)
            QCOMPARE(details.pipelines->first().duration.has_value(), !path.endsWith("pipelines/900"_L1));
    }
    QCOMPARE(m_loopback.server.requests().size(), requests);
}

void tst_GitLabProjectDetails::refusedHostLoadsNothing()
{
    routeGitLab(m_loopback.server, everyGitLabPart());
    const auto client = m_loopback.client();
    const QString plain = u"http://"_s + m_loopback.gitlabHost();
    const GitLabDetails details = QCoro::waitFor(client->gitlabDetails(plain, u"glpat"_s, 7));
    QVERIFY(!details.pipelines && !details.failedJobs && !details.reviews && !details.issues && !details.todos);
    QCOMPARE(QCoro::waitFor(client->gitlabProjects(plain, u"glpat"_s)), std::nullopt);
    QVERIFY(m_loopback.server.requests().isEmpty());
}

void tst_GitLabProjectDetails::projectPages_data()
{
    QTest::addColumn<qint64>("projects"); // 2000 or more: every page full
    QTest::addColumn<qint64>("failingPage");
    QTest::addColumn<qsizetype>("listed"); // -1: no list
    QTest::addColumn<int>("requests");

    QTest::newRow("one short page") << qint64(3) << qint64(0) << qsizetype(3) << 1;
    QTest::newRow("exactly 100: an empty second page") << qint64(100) << qint64(0) << qsizetype(100) << 2;
    QTest::newRow("twenty full pages") << qint64(2000) << qint64(0) << qsizetype(-1) << 20;
    QTest::newRow("third page fails after two full ones") << qint64(250) << qint64(3) << qsizetype(-1) << 3;
}

void tst_GitLabProjectDetails::projectPages()
{
    QFETCH(qint64, projects);
    QFETCH(qint64, failingPage);
    QFETCH(qsizetype, listed);
    QFETCH(int, requests);
    m_loopback.server.setHandler([=](const LoopbackRequest &request) {
        const qint64 page = deliveryQueryItem(request.path, u"page"_s).toLongLong();
        if (page == failingPage)
            return LoopbackResponse::json("{}", 502);
        const qint64 count = projects >= 2000 ? 100 : std::clamp<qint64>(projects - 100 * (page - 1), 0, 100);
        return LoopbackResponse::json(gitLabProjectsPage(100 * (page - 1) + 1, count));
    });
    const auto client = m_loopback.client();
    const std::optional<QList<GitLabProject>> list =
        QCoro::waitFor(client->gitlabProjects(m_loopback.gitlabHost(), u"glpat"_s));
    QCOMPARE(list ? list->size() : -1, listed);
    QCOMPARE(m_loopback.server.requests().size(), requests);
    QCOMPARE(m_loopback.paths().first(),
             u"/api/v4/projects?membership=true&simple=true&per_page=100&page=1&order_by=id&sort=asc"_s);
}

void tst_GitLabProjectDetails::projectsSortedAsPeopleRead()
{
    m_loopback.server.route("GET", u"/api/v4/projects"_s,
                            LoopbackResponse::json(gitLabProjectsPage(
                                1, 5, {"team 10", "Team 9", "alpha / web", "Team 9", "Beta"})));
    const auto client = m_loopback.client();
    const std::optional<QList<GitLabProject>> list =
        QCoro::waitFor(client->gitlabProjects(m_loopback.gitlabHost(), u"glpat"_s));
    QVERIFY(list);
    QList<qint64> order;
    for (const GitLabProject &project : *list)
        order.append(project.id);
    QCOMPARE(order, (QList<qint64>{3, 5, 2, 4, 1}));
}

} // namespace GitLabProjectDetailsTest

QTEST_GUILESS_MAIN(GitLabProjectDetailsTest::tst_GitLabProjectDetails)
#include "tst_GitLabProjectDetails.moc"
