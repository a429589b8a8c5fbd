#include "CorvaneServices/Business/DeliveryService.h"

#include "CorvaneModels/Business/DeliveryCounts.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryRulesTest {

/// The delivery client's rules that need no server: the Jira and GitLab addresses the user
/// types, the repository setting, the providers and the readers of counted replies.
class tst_DeliveryRules : public QObject
{
    Q_OBJECT

private slots:
    void jiraSites_data();
    void jiraSites();
    void gitlabHosts_data();
    void gitlabHosts();
    void repositories_data();
    void repositories();
    void providers();
    void countedReplies_data();
    void countedReplies();
    void jiraCredentials();
    void emptyValues();
};

void tst_DeliveryRules::jiraSites_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("base"); // empty: refused

    QTest::newRow("site") << u"https://team.atlassian.net"_s << u"https://team.atlassian.net"_s;
    QTest::newRow("site with a slash, spaces and a line break")
        << u"  https://team.atlassian.net/\n"_s << u"https://team.atlassian.net/"_s;
    QTest::newRow("no scheme") << u"team.atlassian.net"_s << QString();
    QTest::newRow("http") << u"http://team.atlassian.net"_s << QString();
    QTest::newRow("upper-case scheme") << u"HTTPS://team.atlassian.net"_s << QString();
    QTest::newRow("another domain") << u"https://team.example.com"_s << QString();
    QTest::newRow("domain as a prefix") << u"https://team.atlassian.net.example.com"_s << QString();
    QTest::newRow("bare domain") << u"https://atlassian.net"_s << QString();
    QTest::newRow("port") << u"https://team.atlassian.net:8443"_s << QString();
    QTest::newRow("path below the site") << u"https://team.atlassian.net/jira"_s << QString();
    QTest::newRow("query") << u"https://team.atlassian.net/?a=b"_s << QString();
    QTest::newRow("fragment") << u"https://team.atlassian.net/#top"_s << QString();
    QTest::newRow("user") << u"https://me@team.atlassian.net"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void tst_DeliveryRules::jiraSites()
{
    QFETCH(QString, typed);
    QFETCH(QString, base);
    const std::optional<QUrl> url = DeliveryService::jiraBaseURL(typed);
    QCOMPARE(url.has_value(), !base.isEmpty());
    if (url)
        QCOMPARE(url->toString(), base);
}

void tst_DeliveryRules::gitlabHosts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("base"); // empty: refused

    QTest::newRow("bare host") << u"gitlab.example.com"_s << u"https://gitlab.example.com"_s;
    QTest::newRow("upper-case host") << u"GitLab.Example.COM"_s << u"https://gitlab.example.com"_s;
    QTest::newRow("upper-case scheme") << u"HTTPS://gitlab.example.com"_s << u"https://gitlab.example.com"_s;
    QTest::newRow("trailing slash") << u"https://gitlab.example.com/"_s << u"https://gitlab.example.com"_s;
    QTest::newRow("port kept") << u" https://gitlab.example.com:8443\n"_s << u"https://gitlab.example.com:8443"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank") << u"  \n"_s << QString();
    QTest::newRow("http") << u"http://gitlab.example.com"_s << QString();
    QTest::newRow("sub-path") << u"https://example.com/gitlab"_s << QString();
    QTest::newRow("query") << u"https://gitlab.example.com?private_token=x"_s << QString();
    QTest::newRow("fragment") << u"https://gitlab.example.com#x"_s << QString();
    QTest::newRow("credentials") << u"https://me:secret@gitlab.example.com"_s << QString();
    QTest::newRow("space in the host") << u"gitlab example.com"_s << QString();
}

void tst_DeliveryRules::gitlabHosts()
{
    QFETCH(QString, typed);
    QFETCH(QString, base);
    const std::optional<QUrl> url = DeliveryService::gitlabBaseURL(typed);
    QCOMPARE(url.has_value(), !base.isEmpty());
    if (url)
        QCOMPARE(url->toString(), base);
}

void tst_DeliveryRules::repositories_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("repository"); // empty: refused

    QTest::newRow("plain") << u"owner/repo"_s << u"owner/repo"_s;
    QTest::newRow("spaces and a line break around, case kept")
        << u"  Owner/Repo-1_x\n"_s << u"Owner/Repo-1_x"_s;
    QTest::newRow("dot-file repository") << u"owner/.github"_s << u"owner/.github"_s;
    QTest::newRow("dot inside the owner") << u"my.org/site"_s << u"my.org/site"_s;
    QTest::newRow("no slash") << u"owner"_s << QString();
    QTest::newRow("empty owner") << u"/repo"_s << QString();
    QTest::newRow("empty repository") << u"owner/"_s << QString();
    QTest::newRow("doubled slash") << u"owner//repo"_s << QString();
    QTest::newRow("third piece") << u"owner/repo/issues"_s << QString();
    QTest::newRow("dot") << u"./repo"_s << QString();
    QTest::newRow("dot dot") << u"owner/.."_s << QString();
    QTest::newRow("space inside") << u"owner/my repo"_s << QString();
    QTest::newRow("non-ASCII letter") << u"owner/caf\u00e9"_s << QString();
    QTest::newRow("query character") << u"owner/repo?x"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void tst_DeliveryRules::repositories()
{
    QFETCH(QString, typed);
    QFETCH(QString, repository);
    QCOMPARE(DeliveryService::githubRepository(typed).value_or(QString()), repository);
}

void tst_DeliveryRules::providers()
{
    QCOMPARE(DeliveryService::allCases(), (QList<DeliveryService::Service>{DeliveryService::Service::github,
                                                                          DeliveryService::Service::gitlab,
                                                                          DeliveryService::Service::jira}));
    QStringList titles;
    for (const DeliveryService::Service service : DeliveryService::allCases()) {
        QCOMPARE(DeliveryService::fromRawValue(DeliveryService::rawValue(service)), service);
        titles.append(DeliveryService::title(service));
    }
    QCOMPARE(titles, (QStringList{u"Github"_s, u"Gitlab"_s, u"Jira"_s}));
    QCOMPARE(DeliveryService::fromRawValue(u"GitHub"), std::nullopt);
    QCOMPARE(DeliveryService::fromRawValue(u""), std::nullopt);
}

void tst_DeliveryRules::countedReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<std::optional<qint64>>("total");
    QTest::addColumn<std::optional<qint64>>("length");

    QTest::newRow("search with matches") << QByteArray(R"({"total_count":7,"items":[]})") << std::optional<qint64>(7)
                                         << std::optional<qint64>();
    QTest::newRow("search without matches") << QByteArray(R"({"total_count":0})") << std::optional<qint64>(0)
                                            << std::optional<qint64>();
    QTest::newRow("search without total") << QByteArray(R"({"items":[]})") << std::optional<qint64>()
                                          << std::optional<qint64>();
    QTest::newRow("total as text") << QByteArray(R"({"total_count":"7"})") << std::optional<qint64>()
                                   << std::optional<qint64>();
    QTest::newRow("array of mixed values") << QByteArray(R"([null,1,"a",{"b":[]},[true]])") << std::optional<qint64>()
                                           << std::optional<qint64>(5);
    QTest::newRow("empty array") << QByteArray("[]") << std::optional<qint64>() << std::optional<qint64>(0);
    QTest::newRow("not JSON") << QByteArray("<html>") << std::optional<qint64>() << std::optional<qint64>();
}

void tst_DeliveryRules::countedReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(std::optional<qint64>, total);
    QFETCH(std::optional<qint64>, length);
    QCOMPARE(DeliveryService::parseSearchTotal(body), total);
    QCOMPARE(DeliveryService::parseCount(body), length);
}

void tst_DeliveryRules::jiraCredentials()
{
    QCOMPARE(DeliveryService::jiraAuthorization(u"me@example.com"_s, u"t\u00f6ken"_s),
             "Basic " + QByteArray("me@example.com:t\xc3\xb6ken").toBase64());
    QCOMPARE(DeliveryService::githubSearchURL(u"is:open is:pr author:@me"_s).toString(QUrl::FullyEncoded),
             u"https://api.github.com/search/issues?q=is%3Aopen%20is%3Apr%20author%3A%40me&per_page=1"_s);
}

void tst_DeliveryRules::emptyValues()
{
    DeliveryCounts counts;
    QVERIFY(counts.isEmpty());
    counts.jiraIssues = 0;
    QVERIFY(!counts.isEmpty());

    const GitLabDetails details;
    QVERIFY(!details.pipelines && !details.failedJobs && !details.reviews && !details.issues && !details.todos);

    DeliveryService::GitLabActivity activity{.assigned = 1, .reviews = 2, .authored = 3, .issues = 0};
    QVERIFY(!activity.hasFailure());
    activity.reviews.reset();
    QVERIFY(activity.hasFailure());
}

} // namespace DeliveryRulesTest

QTEST_GUILESS_MAIN(DeliveryRulesTest::tst_DeliveryRules)
#include "tst_DeliveryRules.moc"
