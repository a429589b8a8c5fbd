#include "ModelUnderTest.h"

#include "CorvaneServices/Business/ClickUpClient.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Secrets/DeliveryTokenStore.h"

#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"

#include <QtNetwork/QSslConfiguration>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryActionsTest {

namespace {

/// A model whose delivery and ClickUp clients talk to one TLS server on 127.0.0.1, which
/// stands in for GitHub's API, a GitLab ("localhost:<port>"), the Jira site
/// "team.atlassian.test" and ClickUp. Each profile request is answered with `status`.
struct DeliveryActionsModel {
    TestCertificateAuthority authority;
    LoopbackHttpServer server;
    std::unique_ptr<ModelUnderTest> test;
    int status = 200;

    DeliveryActionsModel()
    {
        QSslConfiguration::setDefaultConfiguration(authority.clientConfiguration());
        if (!authority.isValid() || !server.listenTls(authority))
            qFatal("loopback server did not start");
        server.setHandler([this](const LoopbackRequest &) { return LoopbackResponse::json("{}", status); });
        DeliveryService::Hosts hosts;
        hosts.gitHubAPI = server.url();
        hosts.jiraCloudDomain = u"atlassian.test"_s;
        hosts.reroutes.insert(u"team.atlassian.test"_s, server.url());
        const QUrl api = server.url();
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            factory.delivery = std::make_unique<DeliveryService>(hosts);
            factory.clickUp = std::make_unique<ClickUpClient>(api);
            enableModules(factory.defaults(), {u"github"_s, u"gitlab"_s, u"jira"_s});
        });
        test->settleAndForget();
        server.clearRequests();
    }

    [[nodiscard]] AppModel &model() const { return *test->model; }
    [[nodiscard]] InMemorySecretBackend &secrets() const { return test->factory->secrets; }
    [[nodiscard]] SettingsStore &defaults() const { return test->factory->defaults(); }
    [[nodiscard]] QString gitLabHost() const { return server.url().authority(); }

    /// The delivery item of `account`, as the keyring holds it.
    [[nodiscard]] std::optional<QString> stored(QStringView account) const
    {
        const std::optional<QByteArray> bytes = secrets().item(DeliveryTokenStore::item(account));
        return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
    }

    /// The requests' header `name`, in order.
    [[nodiscard]] QStringList headers(const QByteArray &name) const
    {
        QStringList values;
        for (const LoopbackRequest &request : server.requests())
            values.append(QString::fromUtf8(request.header(name)));
        return values;
    }
};

const QString checking = u"Checking\u2026"_s;
const QString notSaved = u"Not saved: keyring locked or unavailable"_s;

} // namespace

/// The credential and option actions behind the Integrations page's forms, on the model: what
/// lands in the keyring and the settings, the token checks against a real server, and a keyring
/// that refuses.
class tst_DeliveryActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gitHubTokenIsStoredTrimmedAndChecked_data();
    void gitHubTokenIsStoredTrimmedAndChecked();
    void emptyTokenDeletesTheStoredOne();
    void keptTokenIsOnlyCheckedAgain();
    void refusedKeyringWriteChangesNothing();
    void gitLabConnection_data();
    void gitLabConnection();
    void jiraCredentialsAreSecretsAndCheckedAgainstTheSite();
    void verifyDeliveryWithoutUsableAddressIsFalse();
    void repository_data();
    void repository();
    void clickUpToken();
    void clickUpSameTokenKeepsTasks();
    void clickUpRefusedWrite();
    void clickUpView_data();
    void clickUpView();
    void clickUpElements();
    void usageSpent_data();
    void usageSpent();
    void checksAreForgotten();
};

void tst_DeliveryActions::gitHubTokenIsStoredTrimmedAndChecked_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("accepted") << 200 << u"Connected"_s;
    QTest::newRow("refused") << 401 << u"Invalid"_s;
    QTest::newRow("any other success is not 200") << 204 << u"Invalid"_s;
}

void tst_DeliveryActions::gitHubTokenIsStoredTrimmedAndChecked()
{
    QFETCH(int, status);
    QFETCH(QString, outcome);
    DeliveryActionsModel delivery;
    delivery.status = status;
    delivery.model().saveDeliveryGitHubToken(u"  ghp_secret \n"_s);
    QCOMPARE(delivery.model().deliveryGitHubCheck(), checking);
    QTRY_COMPARE(delivery.model().deliveryGitHubCheck(), outcome);
    QCOMPARE(delivery.stored(DeliveryTokenStore::gitHub), u"ghp_secret"_s);
    QCOMPARE(delivery.secrets().item({u"com.corvane.native.delivery"_s, u"github"_s}), QByteArray("ghp_secret"));
    QCOMPARE(delivery.model().deliveryGitHubToken(), u"ghp_secret"_s);
    QVERIFY(delivery.model().deliveryGitHubTokenSaved());
    // The check went to the profile with the stored token.
    QVERIFY(delivery.headers("Authorization").contains(u"Bearer ghp_secret"_s));
    QVERIFY(delivery.test->count(u"refreshDelivery"_s) >= 1);
}

void tst_DeliveryActions::emptyTokenDeletesTheStoredOne()
{
    DeliveryActionsModel delivery;
    delivery.model().saveDeliveryGitHubToken(u"ghp_secret"_s);
    QTRY_COMPARE(delivery.model().deliveryGitHubCheck(), u"Connected"_s);
    delivery.status = 401;
    delivery.model().saveDeliveryGitHubToken(u"   "_s);
    // The check runs against what is now stored: nothing.
    QTRY_COMPARE(delivery.model().deliveryGitHubCheck(), u"Invalid"_s);
    QCOMPARE(delivery.stored(DeliveryTokenStore::gitHub), std::nullopt);
    QCOMPARE(delivery.model().deliveryGitHubToken(), QString());
    QVERIFY(!delivery.model().deliveryGitHubTokenSaved());
}

void tst_DeliveryActions::keptTokenIsOnlyCheckedAgain()
{
    DeliveryActionsModel delivery;
    delivery.model().saveDeliveryGitHubToken(u"ghp_secret"_s);
    QTRY_COMPARE(delivery.model().deliveryGitHubCheck(), u"Connected"_s);
    const int writes = delivery.secrets().writeCount();
    // An untouched field: the stored token stays and is checked again.
    delivery.model().saveDeliveryGitHubToken(QString(), false);
    QCOMPARE(delivery.model().deliveryGitHubCheck(), checking);
    QTRY_COMPARE(delivery.model().deliveryGitHubCheck(), u"Connected"_s);
    QCOMPARE(delivery.secrets().writeCount(), writes);
    QCOMPARE(delivery.stored(DeliveryTokenStore::gitHub), u"ghp_secret"_s);
}

void tst_DeliveryActions::refusedKeyringWriteChangesNothing()
{
    DeliveryActionsModel delivery;
    delivery.secrets().setWriteFailure(SecretStatus::locked);
    delivery.model().saveDeliveryGitHubToken(u"ghp_secret"_s);
    QTRY_COMPARE(delivery.model().deliveryGitHubCheck(), notSaved);
    // Nothing shows as saved that the keyring does not hold, and nothing was sent out.
    QCOMPARE(delivery.model().deliveryGitHubToken(), QString());
    QVERIFY(!delivery.model().deliveryGitHubTokenSaved());
    QCOMPARE(delivery.stored(DeliveryTokenStore::gitHub), std::nullopt);
    QVERIFY(delivery.server.requests().isEmpty());

    // Jira: the e-mail went in, the token did not: neither is taken.
    delivery.secrets().setWriteFailure(std::nullopt);
    delivery.model().setDeliveryJiraCredentials(u"me@example.com"_s, u"jira_old"_s);
    QTRY_VERIFY(delivery.model().deliveryJiraCheck() != checking);
    delivery.secrets().setWriteFailure(SecretStatus::unavailable);
    delivery.model().setDeliveryJiraCredentials(u"new@example.com"_s, u"jira_new"_s);
    QTRY_COMPARE(delivery.model().deliveryJiraCheck(), notSaved);
    QCOMPARE(delivery.model().deliveryJiraEmail(), u"me@example.com"_s);
    QCOMPARE(delivery.model().deliveryJiraToken(), u"jira_old"_s);
}

void tst_DeliveryActions::gitLabConnection_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("projectKept");
    QTest::newRow("same server typed differently keeps the project") << u"HTTPS://LOCALHOST:%1/"_s << true << true;
    QTest::newRow("bare host of the same server") << u"localhost:%1"_s << true << true;
    QTest::newRow("another server forgets the project") << u"127.0.0.1:%1"_s << true << false;
    QTest::newRow("plain http changes nothing") << u"http://localhost:%1"_s << false << true;
    QTest::newRow("a path changes nothing") << u"localhost:%1/group"_s << false << true;
}

void tst_DeliveryActions::gitLabConnection()
{
    QFETCH(QString, host);
    QFETCH(bool, taken);
    QFETCH(bool, projectKept);
    DeliveryActionsModel delivery;
    const QString base = u"https://localhost:"_s + QString::number(delivery.server.port());
    delivery.model().setDeliveryGitLabHost(base);
    delivery.model().setDeliveryGitLabProjectID(42);
    delivery.defaults().set(u"deliveryGitLabProjectID"_s, 42);

    delivery.model().setDeliveryGitLabConnection(host.arg(delivery.server.port()), u" glpat-secret "_s);
    if (!taken) {
        // Not even the token.
        QCoreApplication::processEvents();
        QCOMPARE(delivery.model().deliveryGitLabCheck(), std::nullopt);
        QCOMPARE(delivery.stored(DeliveryTokenStore::gitLab), std::nullopt);
        QCOMPARE(delivery.model().deliveryGitLabHost(), base);
        QCOMPARE(delivery.model().deliveryGitLabProjectID(), 42);
        return;
    }
    QTRY_VERIFY(delivery.model().deliveryGitLabCheck() != checking);
    QCOMPARE(delivery.stored(DeliveryTokenStore::gitLab), u"glpat-secret"_s);
    QCOMPARE(delivery.defaults().string(u"deliveryGitLabHost"_s), std::optional(delivery.model().deliveryGitLabHost()));
    QCOMPARE(delivery.model().deliveryGitLabProjectID(), projectKept ? 42 : 0);
    QCOMPARE(delivery.defaults().contains(u"deliveryGitLabProjectID"_s), projectKept);
    if (projectKept) {
        QCOMPARE(delivery.model().deliveryGitLabHost(), base);
        // The check reached the GitLab API with the token in its own header.
        QCOMPARE(delivery.model().deliveryGitLabCheck(), u"Connected"_s);
        QVERIFY(delivery.headers("PRIVATE-TOKEN").contains(u"glpat-secret"_s));
    }
}

void tst_DeliveryActions::jiraCredentialsAreSecretsAndCheckedAgainstTheSite()
{
    DeliveryActionsModel delivery;
    // No site: the credentials go nowhere and the check fails.
    delivery.model().setDeliveryJiraCredentials(u" me@example.com "_s, u" jira-token "_s);
    QTRY_COMPARE(delivery.model().deliveryJiraCheck(), u"Invalid"_s);
    QVERIFY(delivery.server.requests().isEmpty());
    QCOMPARE(delivery.stored(DeliveryTokenStore::jiraEmail), u"me@example.com"_s);
    QCOMPARE(delivery.stored(DeliveryTokenStore::jiraToken), u"jira-token"_s);
    QVERIFY(!delivery.defaults().contains(u"deliveryJiraEmail"_s));

    delivery.model().setJiraWorkspaceURL(u"https://team.atlassian.test"_s);
    delivery.model().setDeliveryJiraCredentials(u"me@example.com"_s, u"jira-token"_s);
    QTRY_COMPARE(delivery.model().deliveryJiraCheck(), u"Connected"_s);
    const QString basic = QString::fromLatin1(DeliveryService::jiraAuthorization(u"me@example.com"_s, u"jira-token"_s));
    QVERIFY(delivery.headers("Authorization").contains(basic));

    // An empty e-mail deletes it; the token stays when it is not replaced.
    delivery.model().setDeliveryJiraCredentials(QString(), QString(), false);
    QTRY_VERIFY(delivery.model().deliveryJiraCheck() != checking);
    QCOMPARE(delivery.stored(DeliveryTokenStore::jiraEmail), std::nullopt);
    QCOMPARE(delivery.stored(DeliveryTokenStore::jiraToken), u"jira-token"_s);
}

void tst_DeliveryActions::verifyDeliveryWithoutUsableAddressIsFalse()
{
    DeliveryActionsModel delivery;
    delivery.model().setDeliveryGitLabToken(u"glpat"_s);
    for (const QString &host : {QString(), u"http://localhost"_s, u"localhost/path"_s}) {
        delivery.model().setDeliveryGitLabHost(host);
        QVERIFY(!QCoro::waitFor(delivery.model().verifyDelivery(u"gitlab"_s)));
    }
    QVERIFY(!QCoro::waitFor(delivery.model().verifyDelivery(u"bitbucket"_s)));
    QVERIFY(delivery.server.requests().isEmpty());
}

void tst_DeliveryActions::repository_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("trimmed") << u"  corvane/notch "_s << u"corvane/notch"_s;
    QTest::newRow("empty clears") << QString() << QString();
    QTest::newRow("three parts") << u"a/b/c"_s << u"old/repo"_s;
    QTest::newRow("empty part") << u"a/"_s << u"old/repo"_s;
    QTest::newRow("two slashes") << u"a//b"_s << u"old/repo"_s;
    QTest::newRow("dot dot") << u"../b"_s << u"old/repo"_s;
    QTest::newRow("web address") << u"https://github.com/a/b"_s << u"old/repo"_s;
}

void tst_DeliveryActions::repository()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    DeliveryActionsModel delivery;
    delivery.model().saveDeliveryGitHubRepository(u"old/repo"_s);
    delivery.test->operations.clear();
    delivery.model().saveDeliveryGitHubRepository(text);
    QCOMPARE(delivery.model().deliveryGitHubRepository(), stored);
    QCOMPARE(delivery.defaults().string(u"deliveryGitHubRepository"_s), std::optional(stored));
    QVERIFY(delivery.defaults().contains(u"deliveryGitHubRepository"_s));
    QCOMPARE(delivery.test->count(u"refreshDelivery"_s), 0);
}

void tst_DeliveryActions::clickUpToken()
{
    DeliveryActionsModel delivery;
    delivery.model().clickUp()->saveClickUpToken(u"\n pk_1 "_s);
    QCOMPARE(delivery.model().clickUp()->state()->clickUpCheck(), checking);
    QTRY_COMPARE(delivery.model().clickUp()->state()->clickUpCheck(), u"Connected"_s);
    QCOMPARE(delivery.stored(DeliveryTokenStore::clickUp), u"pk_1"_s);
    QVERIFY(delivery.model().clickUp()->state()->clickUpTokenSaved());
    QVERIFY(delivery.headers("Authorization").contains(u"pk_1"_s));

    // An empty save disconnects: the item goes, so does what it loaded; no reload, and the
    // check of no token fails.
    delivery.model().clickUp()->state()->setClickUpTasks({ClickUpTask{.id = u"t"_s, .name = u"t"_s}});
    delivery.model().clickUp()->state()->setClickUpError(u"old"_s);
    delivery.test->operations.clear();
    delivery.status = 401;
    delivery.model().clickUp()->saveClickUpToken(QString());
    QTRY_COMPARE(delivery.model().clickUp()->state()->clickUpCheck(), u"Invalid"_s);
    QCOMPARE(delivery.stored(DeliveryTokenStore::clickUp), std::nullopt);
    QVERIFY(!delivery.model().clickUp()->state()->clickUpTokenSaved());
    QVERIFY(delivery.model().clickUp()->state()->clickUpTasks().isEmpty());
    QCOMPARE(delivery.model().clickUp()->state()->clickUpError(), std::nullopt);
    QVERIFY(!delivery.model().clickUp()->state()->clickUpSyncing());
    QCOMPARE(delivery.test->count(u"refreshClickUp"_s), 0);
}

void tst_DeliveryActions::clickUpSameTokenKeepsTasks()
{
    DeliveryActionsModel delivery;
    delivery.model().clickUp()->saveClickUpToken(u"pk_1"_s);
    QTRY_COMPARE(delivery.model().clickUp()->state()->clickUpCheck(), u"Connected"_s);
    QTRY_VERIFY(!delivery.model().clickUp()->state()->clickUpSyncing());
    const QList<ClickUpTask> kept{ClickUpTask{.id = u"t"_s, .name = u"kept"_s}};
    delivery.model().clickUp()->state()->setClickUpTasks(kept);
    const int writes = delivery.secrets().writeCount();
    delivery.test->operations.clear();
    delivery.model().clickUp()->saveClickUpToken(u" pk_1"_s);
    QTRY_COMPARE(delivery.model().clickUp()->state()->clickUpCheck(), u"Connected"_s);
    // Written again and reloaded, but nothing dropped first.
    QCOMPARE(delivery.secrets().writeCount(), writes + 1);
    QCOMPARE(delivery.test->count(u"refreshClickUp"_s), 1);
}

void tst_DeliveryActions::clickUpRefusedWrite()
{
    DeliveryActionsModel delivery;
    delivery.secrets().setWriteFailure(SecretStatus::locked);
    delivery.model().clickUp()->saveClickUpToken(u"pk_1"_s);
    QTRY_COMPARE(delivery.model().clickUp()->state()->clickUpCheck(), notSaved);
    QVERIFY(!delivery.model().clickUp()->state()->clickUpTokenSaved());
    QCOMPARE(delivery.model().clickUp()->state()->clickUpToken(), QString());
    QVERIFY(delivery.server.requests().isEmpty());
}

void tst_DeliveryActions::clickUpView_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("viewID");
    QTest::addColumn<bool>("refused");
    QTest::newRow("bare id") << u" 6-901-2 "_s << u"6-901-2"_s << false;
    QTest::newRow("view link with query") << u"https://app.clickup.com/9001/v/l/6-901-2?pr=1"_s << u"6-901-2"_s << false;
    QTest::newRow("host in capitals") << u"https://APP.ClickUp.com/9001/v/b/abc_1"_s << u"abc_1"_s << false;
    QTest::newRow("empty clears") << QString() << QString() << false;
    QTest::newRow("space inside") << u"6 901"_s << u"old"_s << true;
    QTest::newRow("slash") << u"a/b"_s << u"old"_s << true;
    QTest::newRow("non-ASCII letter") << u"\u00E9t\u00E9"_s << u"old"_s << true;
    QTest::newRow("plain http") << u"http://app.clickup.com/9001/v/l/abc"_s << u"old"_s << true;
    QTest::newRow("other host") << u"https://example.com/9001/v/l/abc"_s << u"old"_s << true;
    QTest::newRow("no v component") << u"https://app.clickup.com/9001/l/abc"_s << u"old"_s << true;
}

void tst_DeliveryActions::clickUpView()
{
    QFETCH(QString, text);
    QFETCH(QString, viewID);
    QFETCH(bool, refused);
    DeliveryActionsModel delivery;
    delivery.model().clickUp()->saveClickUpViewID(u"old"_s);
    delivery.model().clickUp()->setClickUpWorkspaceFilter(u"Alpha"_s);
    delivery.model().clickUp()->state()->setClickUpError(std::nullopt);
    delivery.model().clickUp()->saveClickUpViewID(text);
    QCOMPARE(delivery.model().clickUp()->state()->clickUpViewID(), viewID);
    if (refused) {
        QCOMPARE(delivery.model().clickUp()->state()->clickUpError(),
                 u"Enter a valid ClickUp view ID or an https://app.clickup.com view URL."_s);
        QCOMPARE(delivery.model().clickUp()->state()->clickUpWorkspaceFilter(), u"Alpha"_s);
        return;
    }
    QCOMPARE(delivery.model().clickUp()->state()->clickUpWorkspaceFilter(), QString());
    QCOMPARE(delivery.defaults().contains(u"clickUpViewID"_s), !viewID.isEmpty());
    if (!viewID.isEmpty())
        QCOMPARE(delivery.defaults().string(u"clickUpViewID"_s), std::optional(viewID));
}

void tst_DeliveryActions::clickUpElements()
{
    DeliveryActionsModel delivery;
    delivery.model().clickUp()->setClickUpElementVisible(u"openTile"_s, false);
    delivery.model().clickUp()->setClickUpElementVisible(u"nextUpTask"_s, false);
    delivery.model().clickUp()->setClickUpElementVisible(u"nextUpTask"_s, true);
    const QSet<ClickUpCardElement> expected{ClickUpCardElement::overdueTile, ClickUpCardElement::dueTodayTile,
                                            ClickUpCardElement::nextUpTask, ClickUpCardElement::workspaceLabel};
    QCOMPARE(delivery.model().clickUp()->state()->clickUpVisibleElements(), expected);
    QStringList stored = delivery.defaults().stringList(u"clickUpVisibleElements"_s).value_or(QStringList());
    stored.sort();
    QCOMPARE(stored, (QStringList{u"dueTodayTile"_s, u"nextUpTask"_s, u"overdueTile"_s, u"workspaceLabel"_s}));
    // An unknown part changes nothing.
    delivery.model().clickUp()->setClickUpElementVisible(u"everything"_s, false);
    QCOMPARE(delivery.model().clickUp()->state()->clickUpVisibleElements(), expected);
}

void tst_DeliveryActions::usageSpent_data()
{
    QTest::addColumn<QList<double>>("codex");
    QTest::addColumn<std::optional<double>>("spent");
    QTest::newRow("no sample") << QList<double>{} << std::optional<double>();
    QTest::newRow("one sample") << QList<double>{70} << std::optional(0.0);
    QTest::newRow("80, 60, 70") << QList<double>{80, 60, 70} << std::optional(10.0);
    QTest::newRow("credit added") << QList<double>{40, 90} << std::optional(0.0);
    QTest::newRow("not a number") << QList<double>{qQNaN(), 20} << std::optional(0.0);
}

void tst_DeliveryActions::usageSpent()
{
    QFETCH(QList<double>, codex);
    QFETCH(std::optional<double>, spent);
    DeliveryActionsModel delivery;
    QList<AIUsagePoint> history{{.date = QDateTime::currentDateTimeUtc(), .provider = u"Claude"_s, .remaining = 5}};
    for (const double remaining : codex)
        history.append({.date = QDateTime::currentDateTimeUtc(), .provider = u"Codex"_s, .remaining = remaining});
    history.append({.date = QDateTime::currentDateTimeUtc(), .provider = u"codex"_s, .remaining = 99});
    delivery.model().setAiUsageHistory(history);
    QCOMPARE(delivery.model().usageSpent24Hours(u"Codex"_s), spent);
}

void tst_DeliveryActions::checksAreForgotten()
{
    DeliveryActionsModel delivery;
    delivery.model().saveDeliveryGitHubToken(u"ghp"_s);
    delivery.model().clickUp()->saveClickUpToken(u"pk"_s);
    QTRY_COMPARE(delivery.model().deliveryGitHubCheck(), u"Connected"_s);
    QTRY_COMPARE(delivery.model().clickUp()->state()->clickUpCheck(), u"Connected"_s);
    delivery.model().forgetCredentialChecks();
    QCOMPARE(delivery.model().deliveryGitHubCheck(), std::nullopt);
    QCOMPARE(delivery.model().clickUp()->state()->clickUpCheck(), std::nullopt);
}

} // namespace DeliveryActionsTest

QTEST_MAIN(DeliveryActionsTest::tst_DeliveryActions)
#include "tst_DeliveryActions.moc"
