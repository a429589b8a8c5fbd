/*
 * Drives a real delivery feature and client against a TLS server on this machine and checks what
 * saving a credential leaves in the keyring, the settings and the state. A test builds its
 * fixture, calls an operation of the feature, then polls the state with the QTRY_ macros, because
 * a check finishes later on the event loop. The fixture's `status` decides what the server
 * answers; it is read when a request arrives, so a test can change it halfway. The keyring lives
 * in memory and can be told to fail its writes.
 */
#include "FeatureTestContext.h"

#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Networking/NetShared.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include "ClosedPort.h"
#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"

#include <QCoro/QCoroTask>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryCredentialsTest {

namespace {

/// The feature on a real delivery client talking to one TLS server on 127.0.0.1, which stands
/// in for GitHub's API, a GitLab ("localhost:<port>") and the Jira site "team.atlassian.test".
/// Each profile request is answered with `status`.
struct DeliveryCredentialsFlow {
    // Members are destroyed from the bottom up, so the feature goes first, while the client it
    // refers to and the context it was built on still exist. Keep `feature` last and `client`
    // right before it.
    TestCertificateAuthority authority;
    LoopbackHttpServer server;
    FeatureTestContext context;
    std::unique_ptr<DeliveryService> client;
    std::unique_ptr<DeliveryFeature> feature;
    int status = 200;

    /// With `serviceDown`, every provider's address is a closed port of this machine.
    explicit DeliveryCredentialsFlow(bool serviceDown = false)
    {
        // New connections take their trust from the default configuration, so it is set before the
        // client exists. Without this authority in it, the server's certificate would be rejected
        // and no check could end as "Connected".
        QSslConfiguration::setDefaultConfiguration(authority.clientConfiguration());
        // The session keeps connections open with the trust they were opened with: one kept for
        // an earlier server that had this port would refuse this authority's certificate.
        NetShared::session().clearConnectionCache();
        if (!authority.isValid() || !server.listenTls(authority))
            qFatal("loopback server did not start");
        // The handler keeps a pointer to this fixture, so the fixture must stay where it was
        // built. It looks at neither path nor token: the answer depends on `status` alone.
        server.setHandler([this](const LoopbackRequest &) { return LoopbackResponse::json("{}", status); });
        const QUrl api = serviceDown ? closedLoopbackURL(u"https"_s) : server.url();
        DeliveryService::Hosts hosts;
        // GitHub and Jira are pointed at the server here, Jira through a reroute of its site's
        // host name, which DNS does not resolve. GitLab has no entry, since its address is user
        // input: the tests put it into the form or the state.
        hosts.gitHubAPI = api;
        hosts.jiraCloudDomain = u"atlassian.test"_s;
        hosts.reroutes.insert(u"team.atlassian.test"_s, api);
        client = std::make_unique<DeliveryService>(hosts);
        feature = std::make_unique<DeliveryFeature>(
            context.context(), DeliveryServices{.client = *client, .enabledModules = [] {
                return QSet<ModuleID>{ModuleID::github, ModuleID::gitlab, ModuleID::jira};
            }});
    }

    [[nodiscard]] DeliveryState &state() const { return *feature->state(); }
    [[nodiscard]] InMemorySecretBackend &secrets() { return context.secrets; }
    [[nodiscard]] SettingsStore &defaults() const { return *context.settings; }
    [[nodiscard]] qsizetype count(const QString &operation) const { return context.traced.count(operation); }

    /// The delivery item of `account`, as the keyring holds it.
    [[nodiscard]] std::optional<QString> stored(const SecretSlot &account) const
    {
        // Asks the keyring itself instead of the feature's state, so a token that is shown but was
        // not written is noticed. A missing item gives nullopt, which keeps a deleted token apart
        // from one stored empty.
        const std::optional<QByteArray> bytes = context.secrets.item(account.item());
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

/// The credential and option operations behind the delivery forms, on the feature: what lands
/// in the keyring and the settings, the token checks against a real server, and a keyring that
/// refuses.
class tst_DeliveryCredentials : public QObject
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
    void unreachedCheckKeepsTheSavedToken_data();
    void unreachedCheckKeepsTheSavedToken();
    void lateCheckOfARemovedTokenIsDropped();
    void repository_data();
    void repository();
};

void tst_DeliveryCredentials::gitHubTokenIsStoredTrimmedAndChecked_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("accepted") << 200 << u"Connected"_s;
    QTest::newRow("refused") << 401 << u"Invalid"_s;
    // A check accepts 200 alone: 204 is a success in HTTP, yet the row ends as "Invalid".
    QTest::newRow("any other success is not 200") << 204 << u"Invalid"_s;
}

void tst_DeliveryCredentials::gitHubTokenIsStoredTrimmedAndChecked()
{
    QFETCH(int, status);
    QFETCH(QString, outcome);
    DeliveryCredentialsFlow delivery;
    delivery.status = status;
    delivery.feature->saveDeliveryGitHubToken(u"  ghp_secret \n"_s);
    // Plain QCOMPARE, without running the event loop: the row has to show the running check by the
    // time the save returns. The final text needs the server's answer, hence the polling on the
    // next line.
    QCOMPARE(delivery.state().deliveryGitHubCheck(), checking);
    QTRY_COMPARE(delivery.state().deliveryGitHubCheck(), outcome);
    QCOMPARE(delivery.stored(SecretSlots::gitHub), u"ghp_secret"_s);
    // The same item again, with its service and account names written out. Tokens already in a
    // keyring are found by these names, so renaming them in the slot would lose those tokens; here
    // such a change fails.
    QCOMPARE(delivery.secrets().item({u"com.corvane.native.delivery"_s, u"github"_s}), QByteArray("ghp_secret"));
    QCOMPARE(delivery.state().deliveryGitHubToken(), u"ghp_secret"_s);
    QVERIFY(delivery.state().deliveryGitHubTokenSaved());
    // The check went to the profile with the stored token.
    QVERIFY(delivery.headers("Authorization").contains(u"Bearer ghp_secret"_s));
    QVERIFY(delivery.count(u"refreshDelivery"_s) >= 1);
}

void tst_DeliveryCredentials::emptyTokenDeletesTheStoredOne()
{
    DeliveryCredentialsFlow delivery;
    delivery.feature->saveDeliveryGitHubToken(u"ghp_secret"_s);
    QTRY_COMPARE(delivery.state().deliveryGitHubCheck(), u"Connected"_s);
    // From here on a check that went out would come back as "Invalid", which makes a wrongly sent
    // one visible in the row.
    delivery.status = 401;
    const qsizetype asked = delivery.server.requests().size();
    delivery.feature->saveDeliveryGitHubToken(u"   "_s);
    // Nothing is stored now, so nothing is checked: the row says so rather than "Invalid".
    QTRY_COMPARE(delivery.state().deliveryGitHubCheck(), u"Not connected"_s);
    QCOMPARE(delivery.server.requests().size(), asked);
    QCOMPARE(delivery.stored(SecretSlots::gitHub), std::nullopt);
    QCOMPARE(delivery.state().deliveryGitHubToken(), QString());
    QVERIFY(!delivery.state().deliveryGitHubTokenSaved());
}

void tst_DeliveryCredentials::keptTokenIsOnlyCheckedAgain()
{
    DeliveryCredentialsFlow delivery;
    delivery.feature->saveDeliveryGitHubToken(u"ghp_secret"_s);
    QTRY_COMPARE(delivery.state().deliveryGitHubCheck(), u"Connected"_s);
    const int writes = delivery.secrets().writeCount();
    // An untouched field: the stored token stays and is checked again.
    delivery.feature->saveDeliveryGitHubToken(QString(), false);
    QCOMPARE(delivery.state().deliveryGitHubCheck(), checking);
    QTRY_COMPARE(delivery.state().deliveryGitHubCheck(), u"Connected"_s);
    QCOMPARE(delivery.secrets().writeCount(), writes);
    QCOMPARE(delivery.stored(SecretSlots::gitHub), u"ghp_secret"_s);
}

void tst_DeliveryCredentials::refusedKeyringWriteChangesNothing()
{
    DeliveryCredentialsFlow delivery;
    delivery.secrets().setWriteFailure(SecretStatus::locked);
    delivery.feature->saveDeliveryGitHubToken(u"ghp_secret"_s);
    // The keyring write decides about the rest of the save: the state takes the token, and a check
    // goes out, after the write has succeeded.
    QTRY_COMPARE(delivery.state().deliveryGitHubCheck(), notSaved);
    // Nothing shows as saved that the keyring does not hold, and nothing was sent out.
    QCOMPARE(delivery.state().deliveryGitHubToken(), QString());
    QVERIFY(!delivery.state().deliveryGitHubTokenSaved());
    QCOMPARE(delivery.stored(SecretSlots::gitHub), std::nullopt);
    QVERIFY(delivery.server.requests().isEmpty());

    // Jira: the e-mail went in, the token did not: neither is taken.
    delivery.secrets().setWriteFailure(std::nullopt);
    delivery.feature->setDeliveryJiraCredentials(u"me@example.com"_s, u"jira_old"_s);
    QTRY_VERIFY(delivery.state().deliveryJiraCheck() != checking);
    delivery.secrets().setWriteFailure(SecretStatus::unavailable);
    delivery.feature->setDeliveryJiraCredentials(u"new@example.com"_s, u"jira_new"_s);
    QTRY_COMPARE(delivery.state().deliveryJiraCheck(), notSaved);
    // The pair is taken as one. A new e-mail beside the old token would be a login that does not
    // belong together, so the state goes on showing both old values.
    QCOMPARE(delivery.state().deliveryJiraEmail(), u"me@example.com"_s);
    QCOMPARE(delivery.state().deliveryJiraToken(), u"jira_old"_s);
}

void tst_DeliveryCredentials::gitLabConnection_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("projectKept");
    QTest::newRow("same server typed differently keeps the project") << u"HTTPS://LOCALHOST:%1/"_s << true << true;
    QTest::newRow("bare host of the same server") << u"localhost:%1"_s << true << true;
    // The same listener under its numeric address. Servers are told apart by the written host, so
    // this is another one, and a project number from the old server would have no meaning there.
    QTest::newRow("another server forgets the project") << u"127.0.0.1:%1"_s << true << false;
    QTest::newRow("plain http changes nothing") << u"http://localhost:%1"_s << false << true;
    QTest::newRow("a path changes nothing") << u"localhost:%1/group"_s << false << true;
}

void tst_DeliveryCredentials::gitLabConnection()
{
    QFETCH(QString, host);
    QFETCH(bool, taken);
    QFETCH(bool, projectKept);
    DeliveryCredentialsFlow delivery;
    const QString base = u"https://localhost:"_s + QString::number(delivery.server.port());
    delivery.state().setDeliveryGitLabHost(base);
    delivery.state().setDeliveryGitLabProjectID(42);
    delivery.defaults().set(u"deliveryGitLabProjectID"_s, 42);

    delivery.feature->setDeliveryGitLabConnection(host.arg(delivery.server.port()), u" glpat-secret "_s);
    if (!taken) {
        // Not even the token.
        QCoreApplication::processEvents();
        QCOMPARE(delivery.state().deliveryGitLabCheck(), std::nullopt);
        QCOMPARE(delivery.stored(SecretSlots::gitLab), std::nullopt);
        QCOMPARE(delivery.state().deliveryGitLabHost(), base);
        QCOMPARE(delivery.state().deliveryGitLabProjectID(), 42);
        return;
    }
    QTRY_VERIFY(delivery.state().deliveryGitLabCheck() != checking);
    QCOMPARE(delivery.stored(SecretSlots::gitLab), u"glpat-secret"_s);
    QCOMPARE(delivery.defaults().string(u"deliveryGitLabHost"_s), std::optional(delivery.state().deliveryGitLabHost()));
    // In the state 0 stands for no project, while in the settings the key is removed instead of
    // being set to 0.
    QCOMPARE(delivery.state().deliveryGitLabProjectID(), projectKept ? 42 : 0);
    QCOMPARE(delivery.defaults().contains(u"deliveryGitLabProjectID"_s), projectKept);
    if (projectKept) {
        QCOMPARE(delivery.state().deliveryGitLabHost(), base);
        // The check reached the GitLab API with the token in its own header.
        QCOMPARE(delivery.state().deliveryGitLabCheck(), u"Connected"_s);
        QVERIFY(delivery.headers("PRIVATE-TOKEN").contains(u"glpat-secret"_s));
    }
}

void tst_DeliveryCredentials::jiraCredentialsAreSecretsAndCheckedAgainstTheSite()
{
    DeliveryCredentialsFlow delivery;
    // No site: the credentials go nowhere and the check fails.
    delivery.feature->setDeliveryJiraCredentials(u" me@example.com "_s, u" jira-token "_s);
    // Without a site there is nowhere to send the check, so it ends without a request. The pair is
    // trimmed and stored all the same.
    QTRY_COMPARE(delivery.state().deliveryJiraCheck(), u"Invalid"_s);
    QVERIFY(delivery.server.requests().isEmpty());
    QCOMPARE(delivery.stored(SecretSlots::jiraEmail), u"me@example.com"_s);
    QCOMPARE(delivery.stored(SecretSlots::jiraToken), u"jira-token"_s);
    QVERIFY(!delivery.defaults().contains(u"deliveryJiraEmail"_s));

    delivery.feature->setJiraWorkspaceURL(u"https://team.atlassian.test"_s);
    delivery.feature->setDeliveryJiraCredentials(u"me@example.com"_s, u"jira-token"_s);
    QTRY_COMPARE(delivery.state().deliveryJiraCheck(), u"Connected"_s);
    const QString basic = QString::fromLatin1(DeliveryService::jiraAuthorization(u"me@example.com"_s, u"jira-token"_s));
    QVERIFY(delivery.headers("Authorization").contains(basic));

    // An empty e-mail deletes it; the token stays when it is not replaced.
    delivery.feature->setDeliveryJiraCredentials(QString(), QString(), false);
    QTRY_VERIFY(delivery.state().deliveryJiraCheck() != checking);
    QCOMPARE(delivery.stored(SecretSlots::jiraEmail), std::nullopt);
    QCOMPARE(delivery.stored(SecretSlots::jiraToken), u"jira-token"_s);
}

void tst_DeliveryCredentials::verifyDeliveryWithoutUsableAddressIsFalse()
{
    DeliveryCredentialsFlow delivery;
    delivery.state().setDeliveryGitLabToken(u"glpat"_s);
    // The address goes straight into the state, past setDeliveryGitLabConnection(), which turns
    // plain http and paths down itself. verifyDelivery() has to refuse them on its own, without
    // sending the token.
    for (const QString &host : {QString(), u"http://localhost"_s, u"localhost/path"_s}) {
        delivery.state().setDeliveryGitLabHost(host);
        QCOMPARE(QCoro::waitFor(delivery.feature->verifyDelivery(u"gitlab"_s)), CredentialCheck::refused);
    }
    QCOMPARE(QCoro::waitFor(delivery.feature->verifyDelivery(u"bitbucket"_s)), CredentialCheck::refused);
    QVERIFY(delivery.server.requests().isEmpty());
}

void tst_DeliveryCredentials::unreachedCheckKeepsTheSavedToken_data()
{
    QTest::addColumn<QString>("provider");
    QTest::newRow("github") << u"github"_s;
    QTest::newRow("jira") << u"jira"_s;
}

void tst_DeliveryCredentials::unreachedCheckKeepsTheSavedToken()
{
    QFETCH(QString, provider);
    DeliveryCredentialsFlow delivery(true);
    const bool gitHub = provider == "github"_L1;
    if (gitHub) {
        delivery.feature->saveDeliveryGitHubToken(u"ghp_offline"_s);
    } else {
        // The site comes first: with none set the check would end as "Invalid" without trying to
        // connect, and this row would miss the offline case.
        delivery.feature->setJiraWorkspaceURL(u"https://team.atlassian.test"_s);
        delivery.feature->setDeliveryJiraCredentials(u"me@example.com"_s, u"jira-offline"_s, true);
    }
    // A lambda, so that QTRY_COMPARE reads the row anew at each poll; a value taken once would
    // keep its first text.
    const auto check = [&] {
        return gitHub ? delivery.state().deliveryGitHubCheck() : delivery.state().deliveryJiraCheck();
    };
    // Offline says nothing of the token: it is neither refused nor forgotten.
    QTRY_COMPARE(check(), u"Couldn't check: offline"_s);
    QVERIFY(gitHub ? delivery.state().deliveryGitHubTokenSaved() : delivery.state().deliveryJiraTokenSaved());
    QCOMPARE(delivery.stored(gitHub ? SecretSlots::gitHub : SecretSlots::jiraToken),
             gitHub ? u"ghp_offline"_s : u"jira-offline"_s);
}

void tst_DeliveryCredentials::lateCheckOfARemovedTokenIsDropped()
{
    DeliveryCredentialsFlow delivery;
    delivery.server.holdAnswers();
    delivery.feature->saveDeliveryGitHubToken(u"ghp_gone"_s);
    // Without this wait the removal could overtake the sending, and there would be no late answer
    // to drop.
    QTRY_VERIFY(delivery.server.requests().size() >= 1);
    delivery.feature->saveDeliveryGitHubToken(QString());
    QTRY_COMPARE(delivery.state().deliveryGitHubCheck(), u"Not connected"_s);
    // The removed token's check answers now; a check sent after it is a barrier behind it.
    delivery.server.releaseAnswers();
    // The server answers 200 whatever the token, so this is accepted although none is saved.
    // verifyDelivery() hands its result back and leaves the row alone, so a changed row could only
    // come from the late check.
    QCOMPARE(QCoro::waitFor(delivery.feature->verifyDelivery(u"github"_s)), CredentialCheck::accepted);
    QCOMPARE(delivery.state().deliveryGitHubCheck(), u"Not connected"_s);
    QVERIFY(!delivery.state().deliveryGitHubTokenSaved());
}

void tst_DeliveryCredentials::repository_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("trimmed") << u"  corvane/notch "_s << u"corvane/notch"_s;
    QTest::newRow("empty clears") << QString() << QString();
    // Valid is one slash with a usable name on either side. This row and those below break that
    // rule, and the earlier "old/repo" stays.
    QTest::newRow("three parts") << u"a/b/c"_s << u"old/repo"_s;
    QTest::newRow("empty part") << u"a/"_s << u"old/repo"_s;
    QTest::newRow("two slashes") << u"a//b"_s << u"old/repo"_s;
    QTest::newRow("dot dot") << u"../b"_s << u"old/repo"_s;
    QTest::newRow("web address") << u"https://github.com/a/b"_s << u"old/repo"_s;
}

void tst_DeliveryCredentials::repository()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    DeliveryCredentialsFlow delivery;
    delivery.feature->saveDeliveryGitHubRepository(u"old/repo"_s);
    // Takes the first save out of the trace, so the count at the end speaks of the second one
    // alone.
    delivery.context.traced.clear();
    delivery.feature->saveDeliveryGitHubRepository(text);
    QCOMPARE(delivery.state().deliveryGitHubRepository(), stored);
    QCOMPARE(delivery.defaults().string(u"deliveryGitHubRepository"_s), std::optional(stored));
    // Clearing keeps the key with an empty text, unlike the GitLab project number, whose key is
    // removed.
    QVERIFY(delivery.defaults().contains(u"deliveryGitHubRepository"_s));
    QCOMPARE(delivery.count(u"refreshDelivery"_s), 0);
}

} // namespace DeliveryCredentialsTest

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included below
// it; without that line the test would not link.
QTEST_MAIN(DeliveryCredentialsTest::tst_DeliveryCredentials)
#include "tst_DeliveryCredentials.moc"
