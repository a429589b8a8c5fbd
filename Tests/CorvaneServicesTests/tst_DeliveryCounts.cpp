#include "CorvaneServices/Business/DeliveryService.h"

#include "ClosedPort.h"
#include "DeliveryLoopback.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryCountsTest {

namespace {

using GitHubCounts = DeliveryService::GitHubCounts;

/// Answers GitHub's two searches with `prs` and `issues` and the notification list with
/// `notifications` entries, 50 a page; a list of 1,000 or more is full on every page.
LoopbackHttpServer::Handler gitHubAnswers(qint64 prs, qint64 issues, qint64 notifications)
{
    return [=](const LoopbackRequest &request) {
        if (request.path.startsWith("/search/issues"_L1)) {
            const bool assigned = deliveryQueryItem(request.path, u"q"_s).contains("assignee"_L1);
            return LoopbackResponse::json("{\"total_count\":" + QByteArray::number(assigned ? issues : prs)
                                          + ",\"items\":[]}");
        }
        if (request.path.startsWith("/notifications"_L1)) {
            const qint64 page = deliveryQueryItem(request.path, u"page"_s).toLongLong();
            const qint64 left = notifications >= 1000 ? 50 : std::clamp<qint64>(notifications - 50 * (page - 1), 0, 50);
            return LoopbackResponse::json(deliveryArray(left));
        }
        return LoopbackResponse{.status = 404};
    };
}

/// A Jira count page.
QByteArray jiraPage(qsizetype issues, std::optional<bool> isLast, std::optional<QByteArray> next = std::nullopt)
{
    QByteArray body = "{\"issues\":" + deliveryArray(issues);
    if (isLast)
        body += QByteArray(",\"isLast\":") + (*isLast ? "true" : "false");
    if (next)
        body += ",\"nextPageToken\":\"" + *next + '"';
    return body + '}';
}

} // namespace

/// The delivery client's counts against a loopback server standing in for GitHub, GitLab and
/// Jira: the requests they send, paging and its limits, failures and refusals, cancellation,
/// redirects, and the credential checks.
class tst_DeliveryCounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void gitHubCountsAskForTheUsersWork();
    void notificationPaging_data();
    void notificationPaging();
    void oneFailedGitHubRequestLosesAllThree_data();
    void oneFailedGitHubRequestLosesAllThree();
    void gitLabCountsStandAlone();
    void refusedGitLabHostSendsNothing();
    void jiraPaging_data();
    void jiraPaging();
    void refusedJiraSendsNothing_data();
    void refusedJiraSendsNothing();
    void tokensStayOnTheirHost();
    void cancelledBeforeSending();
    void cancelledOrDestroyedWhileWaiting();
    void credentialChecks_data();
    void credentialChecks();
    void credentialChecksOfServiceDown_data();
    void credentialChecksOfServiceDown();

private:
    DeliveryLoopback m_loopback;
};

void tst_DeliveryCounts::initTestCase()
{
    QVERIFY(m_loopback.start());
}

void tst_DeliveryCounts::init()
{
    m_loopback.server.clearRequests();
    m_loopback.server.setHandler({});
}

void tst_DeliveryCounts::gitHubCountsAskForTheUsersWork()
{
    m_loopback.server.setHandler(gitHubAnswers(5, 2, 3));
    const auto client = m_loopback.client();
    QCOMPARE(QCoro::waitFor(client->githubCounts(u"ghp_token"_s)), (GitHubCounts{5, 2, 3}));

    QCOMPARE(m_loopback.paths(), (QStringList{u"/search/issues?q=is:open is:pr author:@me&per_page=1"_s,
                                              u"/search/issues?q=is:open is:issue assignee:@me&per_page=1"_s,
                                              u"/notifications?per_page=50&page=1"_s}));
    for (const LoopbackRequest &request : m_loopback.server.requests()) {
        QCOMPARE(request.header("Authorization"), QByteArrayLiteral("Bearer ghp_token"));
        QCOMPARE(request.header("User-Agent"), QByteArrayLiteral("Corvane/1.0"));
    }
    QCOMPARE(m_loopback.server.requests().last().header("Accept"), QByteArrayLiteral("application/json"));
    // Spaces travel percent-encoded.
    QVERIFY(m_loopback.server.requests().first().path.contains("%20is%3Apr%20"_L1));
}

void tst_DeliveryCounts::notificationPaging_data()
{
    QTest::addColumn<qint64>("notifications");
    QTest::addColumn<std::optional<qint64>>("counted");
    QTest::addColumn<int>("pages");

    QTest::newRow("none") << qint64(0) << std::optional<qint64>(0) << 1;
    QTest::newRow("49 on one page") << qint64(49) << std::optional<qint64>(49) << 1;
    QTest::newRow("50 need an empty second page") << qint64(50) << std::optional<qint64>(50) << 2;
    QTest::newRow("120 on three pages") << qint64(120) << std::optional<qint64>(120) << 3;
    QTest::newRow("20 full pages are not counted") << qint64(1000) << std::optional<qint64>() << 20;
}

void tst_DeliveryCounts::notificationPaging()
{
    QFETCH(qint64, notifications);
    QFETCH(std::optional<qint64>, counted);
    QFETCH(int, pages);
    m_loopback.server.setHandler(gitHubAnswers(1, 1, notifications));
    const auto client = m_loopback.client();
    const std::optional<GitHubCounts> counts = QCoro::waitFor(client->githubCounts(u"t"_s));
    QCOMPARE(counts ? std::optional<qint64>(counts->notifications) : std::nullopt, counted);
    const QStringList paths = m_loopback.paths().mid(2);
    QCOMPARE(paths.size(), pages);
    QCOMPARE(paths.last(), u"/notifications?per_page=50&page="_s + QString::number(pages));
}

void tst_DeliveryCounts::oneFailedGitHubRequestLosesAllThree_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<LoopbackResponse>("answer");

    const QString search = u"/search/issues"_s;
    const QString notifications = u"/notifications"_s;
    QTest::newRow("search without a total") << search << LoopbackResponse::json(R"({"items":[]})");
    QTest::newRow("refused token") << search << LoopbackResponse::json(R"({"message":"Bad credentials"})", 401);
    QTest::newRow("rate limit spent")
        << notifications
        << LoopbackResponse{.status = 403, .headers = {{"X-RateLimit-Remaining", "0"}}, .body = "{}"};
    QTest::newRow("too many requests")
        << notifications << LoopbackResponse{.status = 429, .headers = {{"Retry-After", "60"}}, .body = "[]"};
    QTest::newRow("server error") << search << LoopbackResponse::json("{}", 500);
    QTest::newRow("not JSON") << notifications << LoopbackResponse{.body = "<html>Unicorn</html>"};
    QTest::newRow("object for a list") << notifications << LoopbackResponse::json(R"({"items":[]})");
    QTest::newRow("connection closed")
        << notifications << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close};
}

void tst_DeliveryCounts::oneFailedGitHubRequestLosesAllThree()
{
    QFETCH(QString, path);
    QFETCH(LoopbackResponse, answer);
    m_loopback.server.setHandler(gitHubAnswers(4, 4, 4));
    m_loopback.server.route("GET", path, answer);
    const auto client = m_loopback.client();
    QCOMPARE(QCoro::waitFor(client->githubCounts(u"t"_s)), std::nullopt);
    // Every request is still made (the network layer sends one again on a closed connection).
    QStringList paths = m_loopback.paths();
    paths.removeDuplicates();
    QCOMPARE(paths.size(), 3);
}

void tst_DeliveryCounts::gitLabCountsStandAlone()
{
    m_loopback.server.setHandler([](const LoopbackRequest &request) {
        const QString scope = deliveryQueryItem(request.path, u"scope"_s);
        if (request.path.startsWith("/api/v4/merge_requests"_L1) && scope == "assigned_to_me"_L1)
            return LoopbackResponse::json(deliveryArray(3));
        if (request.path.startsWith("/api/v4/merge_requests"_L1) && scope == "created_by_me"_L1)
            return LoopbackResponse::json(deliveryArray(1));
        if (request.path.startsWith("/api/v4/issues"_L1))
            return LoopbackResponse::json("[]");
        return LoopbackResponse::json(R"({"message":"500 Internal Server Error"})", 500);
    });
    const auto client = m_loopback.client();
    const DeliveryService::GitLabActivity activity =
        QCoro::waitFor(client->gitlabActivity(u"glpat-token"_s, m_loopback.gitlabHost()));
    QCOMPARE(activity, (DeliveryService::GitLabActivity{.assigned = 3, .reviews = std::nullopt, .authored = 1,
                                                        .issues = 0}));
    QVERIFY(activity.hasFailure());

    QStringList paths = m_loopback.paths();
    paths.sort();
    QCOMPARE(paths, (QStringList{u"/api/v4/issues?state=opened&scope=assigned_to_me&per_page=100&page=1"_s,
                                 u"/api/v4/merge_requests?state=opened&scope=assigned_to_me&per_page=100&page=1"_s,
                                 u"/api/v4/merge_requests?state=opened&scope=created_by_me&per_page=100&page=1"_s,
                                 u"/api/v4/merge_requests?state=opened&scope=reviews_for_me&per_page=100&page=1"_s}));
    for (const LoopbackRequest &request : m_loopback.server.requests()) {
        QCOMPARE(request.header("PRIVATE-TOKEN"), QByteArrayLiteral("glpat-token"));
        QCOMPARE(request.header("Accept"), QByteArrayLiteral("application/json"));
        QCOMPARE(request.header("Authorization"), QByteArray());
    }

    m_loopback.server.clearRequests();
    QCOMPARE(QCoro::waitFor(client->gitlabMRCount(u"glpat-token"_s, m_loopback.gitlabHost())), 3);
    QCOMPARE(m_loopback.server.requests().size(), 1);
}

void tst_DeliveryCounts::refusedGitLabHostSendsNothing()
{
    const auto client = m_loopback.client();
    const QString plain = u"http://"_s + m_loopback.gitlabHost();
    QCOMPARE(QCoro::waitFor(client->gitlabActivity(u"t"_s, plain)), DeliveryService::GitLabActivity());
    QCOMPARE(QCoro::waitFor(client->gitlabMRCount(u"t"_s, u"https://example.com/gitlab"_s)), std::nullopt);
    QVERIFY(m_loopback.server.requests().isEmpty());
}

void tst_DeliveryCounts::jiraPaging_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<std::optional<qint64>>("counted");

    QTest::newRow("last on the first page") << QList<QByteArray>{jiraPage(3, true)} << std::optional<qint64>(3);
    QTest::newRow("empty last page") << QList<QByteArray>{jiraPage(0, true)} << std::optional<qint64>(0);
    QTest::newRow("two pages") << QList<QByteArray>{jiraPage(100, false, "p2"), jiraPage(7, true, "p3")}
                               << std::optional<qint64>(107);
    QTest::newRow("no isLast") << QList<QByteArray>{jiraPage(3, std::nullopt)} << std::optional<qint64>();
    QTest::newRow("not last without a token") << QList<QByteArray>{jiraPage(3, false)} << std::optional<qint64>();
    QTest::newRow("the token just sent comes back")
        << QList<QByteArray>{jiraPage(100, false, "p2"), jiraPage(100, false, "p2")} << std::optional<qint64>();
    QList<QByteArray> twenty;
    for (int page = 1; page <= 20; ++page)
        twenty.append(jiraPage(100, false, "p" + QByteArray::number(page + 1)));
    QTest::newRow("twentieth reply still not last") << twenty << std::optional<qint64>();
    QTest::newRow("issues not a list") << QList<QByteArray>{R"({"issues":{},"isLast":true})"}
                                       << std::optional<qint64>();
}

void tst_DeliveryCounts::jiraPaging()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(std::optional<qint64>, counted);
    auto next = std::make_shared<qsizetype>(0);
    m_loopback.server.setHandler([replies, next](const LoopbackRequest &) {
        return *next < replies.size() ? LoopbackResponse::json(replies.at((*next)++)) : LoopbackResponse{.status = 410};
    });
    const auto client = m_loopback.client();
    QCOMPARE(QCoro::waitFor(client->jiraIssueCount(u"me@example.com"_s, u"api-token"_s,
                                                   u" https://team.atlassian.test/ "_s)),
             counted);

    const QList<LoopbackRequest> requests = m_loopback.server.requests();
    QCOMPARE(requests.size(), replies.size());
    const QString first = requests.first().path;
    QCOMPARE(first.section(u'?', 0, 0), u"/rest/api/3/search/jql"_s);
    QCOMPARE(deliveryQueryItem(first, u"jql"_s), u"assignee = currentUser() AND statusCategory != Done"_s);
    QCOMPARE(deliveryQueryItem(first, u"maxResults"_s), u"100"_s);
    QCOMPARE(deliveryQueryItem(first, u"fields"_s), u"id"_s);
    QVERIFY(!first.contains("nextPageToken"_L1));
    if (requests.size() > 1)
        QCOMPARE(deliveryQueryItem(requests.at(1).path, u"nextPageToken"_s), u"p2"_s);
    QCOMPARE(requests.first().header("Authorization"),
             "Basic " + QByteArrayLiteral("me@example.com:api-token").toBase64());
}

void tst_DeliveryCounts::refusedJiraSendsNothing_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("workspace");

    QTest::newRow("empty e-mail") << QString() << DeliveryLoopback::jiraSite();
    QTest::newRow("http site") << u"me@example.com"_s << u"http://team.atlassian.test"_s;
    QTest::newRow("another domain") << u"me@example.com"_s << u"https://team.example.test"_s;
    QTest::newRow("no site") << u"me@example.com"_s << QString();
}

void tst_DeliveryCounts::refusedJiraSendsNothing()
{
    QFETCH(QString, email);
    QFETCH(QString, workspace);
    m_loopback.server.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(jiraPage(1, true)); });
    const auto client = m_loopback.client();
    QCOMPARE(QCoro::waitFor(client->jiraIssueCount(email, u"t"_s, workspace)), std::nullopt);
    QCOMPARE(QCoro::waitFor(client->jiraActivity(email, u"t"_s, workspace, u"Assigned"_s)), std::nullopt);
    QVERIFY(m_loopback.server.requests().isEmpty());
}

void tst_DeliveryCounts::tokensStayOnTheirHost()
{
    LoopbackHttpServer elsewhere;
    QVERIFY(elsewhere.listenTls(m_loopback.authority));
    elsewhere.setHandler([](const LoopbackRequest &) { return LoopbackResponse::json(deliveryArray(2)); });
    const LoopbackResponse moved{.status = 302, .headers = {{"Location", elsewhere.url(u"/list").toEncoded()}}};
    m_loopback.server.setHandler([moved](const LoopbackRequest &) { return moved; });

    const auto client = m_loopback.client();
    QCOMPARE(QCoro::waitFor(client->gitlabMRCount(u"glpat-secret"_s, m_loopback.gitlabHost())), std::nullopt);
    QCOMPARE(QCoro::waitFor(client->githubCounts(u"ghp_secret"_s)), std::nullopt);
    QCOMPARE(QCoro::waitFor(client->jiraIssueCount(u"me@example.com"_s, u"secret"_s, DeliveryLoopback::jiraSite())),
             std::nullopt);
    QVERIFY(!m_loopback.server.requests().isEmpty());
    QVERIFY(elsewhere.requests().isEmpty());
}

void tst_DeliveryCounts::cancelledBeforeSending()
{
    m_loopback.server.setHandler(gitHubAnswers(1, 1, 1));
    const auto client = m_loopback.client();
    CancellationToken cancel;
    cancel.cancel();
    QCOMPARE(QCoro::waitFor(client->githubCounts(u"t"_s, cancel)), std::nullopt);
    QCOMPARE(QCoro::waitFor(client->gitlabActivity(u"t"_s, m_loopback.gitlabHost(), cancel)),
             DeliveryService::GitLabActivity());
    QCOMPARE(QCoro::waitFor(client->jiraIssueCount(u"me@example.com"_s, u"t"_s, DeliveryLoopback::jiraSite(), cancel)),
             std::nullopt);
    const GitLabDetails details = QCoro::waitFor(client->gitlabDetails(m_loopback.gitlabHost(), u"t"_s, 7, cancel));
    QVERIFY(!details.pipelines && !details.reviews && !details.issues && !details.todos);
    QVERIFY(m_loopback.server.requests().isEmpty());
}

void tst_DeliveryCounts::cancelledOrDestroyedWhileWaiting()
{
    m_loopback.server.setHandler(
        [](const LoopbackRequest &) { return LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang}; });
    auto client = m_loopback.client();
    CancellationToken cancel;
    QCoro::Task<std::optional<qint64>> jira =
        client->jiraIssueCount(u"me@example.com"_s, u"t"_s, DeliveryLoopback::jiraSite(), cancel);
    QCoro::Task<DeliveryService::GitLabActivity> gitlab = client->gitlabActivity(u"t"_s, m_loopback.gitlabHost());
    QTRY_COMPARE(m_loopback.server.requests().size(), 5);
    cancel.cancel();
    QCOMPARE(QCoro::waitFor(std::move(jira)), std::nullopt);
    client.reset();
    QCOMPARE(QCoro::waitFor(std::move(gitlab)), DeliveryService::GitLabActivity());
    // Nothing further is asked once the answers are given up.
    QCOMPARE(m_loopback.server.requests().size(), 5);
}

void tst_DeliveryCounts::credentialChecks_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("path");
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<CredentialCheck>("check");

    for (const auto &[provider, path] :
         {std::pair{u"github"_s, u"/user"_s}, std::pair{u"gitlab"_s, u"/api/v4/user"_s},
          std::pair{u"jira"_s, u"/rest/api/3/myself"_s}}) {
        QTest::addRow("%s accepts", qPrintable(provider)) << provider << path << LoopbackResponse::json("{}") << CredentialCheck::accepted;
        QTest::addRow("%s refuses", qPrintable(provider))
            << provider << path << LoopbackResponse::json("{}", 401) << CredentialCheck::refused;
        QTest::addRow("%s answers 204", qPrintable(provider))
            << provider << path << LoopbackResponse{.status = 204} << CredentialCheck::refused;
        // No answer says nothing of the token.
        QTest::addRow("%s closes unanswered", qPrintable(provider))
            << provider << path << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close}
            << CredentialCheck::unreachable;
    }
}

void tst_DeliveryCounts::credentialChecks()
{
    QFETCH(QString, provider);
    QFETCH(QString, path);
    QFETCH(LoopbackResponse, answer);
    QFETCH(CredentialCheck, check);
    m_loopback.server.route("GET", path, answer);
    const auto client = m_loopback.client();
    QCoro::Task<CredentialCheck> sent = provider == "github"_L1 ? client->githubProfileValid(u"tok"_s)
        : provider == "gitlab"_L1 ? client->gitlabProfileValid(u"tok"_s, m_loopback.gitlabHost())
                                  : client->jiraProfileValid(u"me@example.com"_s, u"tok"_s, DeliveryLoopback::jiraSite());
    QCOMPARE(QCoro::waitFor(std::move(sent)), check);
    // The network layer sends a request again once when its connection closes unanswered.
    QStringList paths = m_loopback.paths();
    paths.removeDuplicates();
    QCOMPARE(paths, QStringList{path});
    const LoopbackRequest request = m_loopback.server.requests().first();
    if (provider == "github"_L1) {
        QCOMPARE(request.header("Authorization"), QByteArrayLiteral("Bearer tok"));
        QCOMPARE(request.header("Accept"), QByteArrayLiteral("application/vnd.github+json"));
    } else if (provider == "gitlab"_L1) {
        QCOMPARE(request.header("PRIVATE-TOKEN"), QByteArrayLiteral("tok"));
    } else {
        QCOMPARE(request.header("Authorization"), "Basic " + QByteArrayLiteral("me@example.com:tok").toBase64());
    }

    // A refused address sends nothing.
    m_loopback.server.clearRequests();
    QCOMPARE(QCoro::waitFor(client->gitlabProfileValid(u"tok"_s, u"http://"_s + m_loopback.gitlabHost())),
             CredentialCheck::refused);
    QCOMPARE(QCoro::waitFor(client->jiraProfileValid(u"me@example.com"_s, u"tok"_s, u"https://team.example.test"_s)),
             CredentialCheck::refused);
    QVERIFY(m_loopback.server.requests().isEmpty());
}

void tst_DeliveryCounts::credentialChecksOfServiceDown_data()
{
    QTest::addColumn<QString>("provider");
    QTest::newRow("github") << u"github"_s;
    QTest::newRow("gitlab") << u"gitlab"_s;
    QTest::newRow("jira") << u"jira"_s;
}

void tst_DeliveryCounts::credentialChecksOfServiceDown()
{
    QFETCH(QString, provider);
    // Every provider's address leads to a port of this machine that nothing listens on.
    const QUrl down = closedLoopbackURL(u"https"_s);
    DeliveryService::Hosts hosts = m_loopback.hosts();
    hosts.gitHubAPI = down;
    hosts.reroutes.insert(u"team.atlassian.test"_s, down);
    DeliveryService client(hosts);
    QCoro::Task<CredentialCheck> sent = provider == "github"_L1 ? client.githubProfileValid(u"tok"_s)
        : provider == "gitlab"_L1 ? client.gitlabProfileValid(u"tok"_s, down.authority())
                                  : client.jiraProfileValid(u"me@example.com"_s, u"tok"_s, DeliveryLoopback::jiraSite());
    QCOMPARE(QCoro::waitFor(std::move(sent)), CredentialCheck::unreachable);
}

} // namespace DeliveryCountsTest

QTEST_GUILESS_MAIN(DeliveryCountsTest::tst_DeliveryCounts)
#include "tst_DeliveryCounts.moc"
