/*
 * Runs the credential and option actions on a model whose network clients reach a local TLS server
 * and whose keyring is in memory. Each test acts through a feature and then looks at the state,
 * the keyring or settings, and the requests the server received. DeliveryActionsModel must set up
 * trust, server and hosts before it creates the model, since the clients are built with the
 * server's address. Checks finish asynchronously, so tests wait with the QTRY macros for their
 * outcome before going on.
 */
#include "CorvaneFeatures/ClickUp/ClickUpFeature.h"
#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneServices/Business/ClickUpClient.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Networking/NetShared.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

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
    // Members are destroyed in reverse order, so the model and its clients go before the server
    // and the authority they talk to.
    TestCertificateAuthority authority;
    LoopbackHttpServer server;
    std::unique_ptr<ModelUnderTest> test;
    int status = 200;

    DeliveryActionsModel()
    {
        // The default configuration applies to the whole process, so each new fixture replaces the
        // one before. It must be in place before a client opens a connection, or the server's
        // certificate would not be accepted.
        QSslConfiguration::setDefaultConfiguration(authority.clientConfiguration());
        // The session keeps connections open with the trust they were opened with: one kept for
        // an earlier server that had this port would refuse this authority's certificate.
        NetShared::session().clearConnectionCache();
        // Ends the whole run, since without the server each test would only fail later with a less
        // telling message.
        if (!authority.isValid() || !server.listenTls(authority))
            qFatal("loopback server did not start");
        // `status` is read when a request arrives, not when the handler is set, so a test can
        // change the answer halfway through.
        server.setHandler([this](const LoopbackRequest &) { return LoopbackResponse::json("{}", status); });
        DeliveryService::Hosts hosts;
        hosts.gitHubAPI = server.url();
        hosts.jiraCloudDomain = u"atlassian.test"_s;
        // The site keeps its own name in the settings of the client, while requests for it go to
        // the loopback server.
        hosts.reroutes.insert(u"team.atlassian.test"_s, server.url());
        const QUrl api = server.url();
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            factory.delivery = std::make_unique<DeliveryService>(hosts);
            factory.clickUp = std::make_unique<ClickUpClient>(api);
            enableModules(factory.defaults(), {u"github"_s, u"gitlab"_s, u"jira"_s});
        });
        test->settleAndForget();
        // Comes after settling, so that requests made during startup are not counted as the test's
        // own.
        server.clearRequests();
    }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    [[nodiscard]] InMemorySecretBackend &secrets() const { return test->factory->secrets; }
    [[nodiscard]] SettingsStore &defaults() const { return test->factory->defaults(); }
    [[nodiscard]] QString gitLabHost() const { return server.url().authority(); }

    /// The delivery item of `account`, as the keyring holds it.
    [[nodiscard]] std::optional<QString> stored(const SecretSlot &account) const
    {
        // A missing item gives nullopt, which keeps "removed" apart from an item that holds empty
        // text.
        const std::optional<QByteArray> bytes = secrets().item(account.item());
        return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
    }

    /// The requests' header `name`, in order.
    [[nodiscard]] QStringList headers(const QByteArray &name) const
    {
        // Adds one entry per request, so the size of the list is also the number of requests so
        // far.
        QStringList values;
        for (const LoopbackRequest &request : server.requests())
            values.append(QString::fromUtf8(request.header(name)));
        return values;
    }
};

// Ends in the single ellipsis character U+2026; three dots would not compare equal.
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
    void clickUpToken();
    void clickUpSameTokenKeepsTasks();
    void clickUpRefusedWrite();
    void clickUpView_data();
    void clickUpView();
    void clickUpElements();
    void checksAreForgotten();
};

void tst_DeliveryActions::clickUpToken()
{
    DeliveryActionsModel delivery;
    // Whitespace around the token, the line break included, is trimmed: both the keyring and the
    // request header must hold "pk_1".
    delivery.model().clickUp()->saveClickUpToken(u"\n pk_1 "_s);
    // A plain compare, because the state must show the running check as soon as the call returns.
    // The result needs the event loop, hence the waiting compare after it.
    QCOMPARE(delivery.model().clickUp()->state()->clickUpCheck(), checking);
    QTRY_COMPARE(delivery.model().clickUp()->state()->clickUpCheck(), u"Connected"_s);
    QCOMPARE(delivery.stored(SecretSlots::clickUp), u"pk_1"_s);
    QVERIFY(delivery.model().clickUp()->state()->clickUpTokenSaved());
    // Looks for a whole header equal to the token, with no prefix. How many requests carry it is
    // left open.
    QVERIFY(delivery.headers("Authorization").contains(u"pk_1"_s));

    // An empty save disconnects: the item goes, so does what it loaded; no reload, and with no
    // token there is nothing to check: "Not connected", not "Invalid".
    delivery.model().clickUp()->state()->setClickUpTasks({ClickUpTask{.id = u"t"_s, .name = u"t"_s}});
    // An old error and a task are planted so that the disconnect has something visible to clear.
    delivery.model().clickUp()->state()->setClickUpError(u"old"_s);
    delivery.test->operations.clear();
    // From now on a request would be refused, so a token check sent by mistake could not end in
    // "Not connected" unnoticed; the unchanged request count confirms that none was sent.
    delivery.status = 401;
    const qsizetype asked = delivery.headers("Authorization").size();
    delivery.model().clickUp()->saveClickUpToken(QString());
    QTRY_COMPARE(delivery.model().clickUp()->state()->clickUpCheck(), u"Not connected"_s);
    QCOMPARE(delivery.headers("Authorization").size(), asked);
    QCOMPARE(delivery.stored(SecretSlots::clickUp), std::nullopt);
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
    // The first save also starts a reload. It has to be over before tasks are planted, or its
    // reply could replace them.
    QTRY_VERIFY(!delivery.model().clickUp()->state()->clickUpSyncing());
    const QList<ClickUpTask> kept{ClickUpTask{.id = u"t"_s, .name = u"kept"_s}};
    delivery.model().clickUp()->state()->setClickUpTasks(kept);
    const int writes = delivery.secrets().writeCount();
    delivery.test->operations.clear();
    // The leading space is trimmed, so this is the token already held and not a new one.
    delivery.model().clickUp()->saveClickUpToken(u" pk_1"_s);
    // The earlier "Connected" cannot satisfy this wait, because saving puts the check back to
    // "Checking…" before it returns.
    QTRY_COMPARE(delivery.model().clickUp()->state()->clickUpCheck(), u"Connected"_s);
    // Written again and reloaded, but nothing dropped first.
    QCOMPARE(delivery.secrets().writeCount(), writes + 1);
    QCOMPARE(delivery.test->count(u"refreshClickUp"_s), 1);
}

void tst_DeliveryActions::clickUpRefusedWrite()
{
    DeliveryActionsModel delivery;
    // Set once the model is running, so only the save below meets the refusal.
    delivery.secrets().setWriteFailure(SecretStatus::locked);
    delivery.model().clickUp()->saveClickUpToken(u"pk_1"_s);
    QTRY_COMPARE(delivery.model().clickUp()->state()->clickUpCheck(), notSaved);
    QVERIFY(!delivery.model().clickUp()->state()->clickUpTokenSaved());
    QCOMPARE(delivery.model().clickUp()->state()->clickUpToken(), QString());
    // The server's list was emptied at the end of setup, so this proves that a token the keyring
    // refused is not sent out for checking either.
    QVERIFY(delivery.server.requests().isEmpty());
}

void tst_DeliveryActions::clickUpView_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("viewID");
    QTest::addColumn<bool>("refused");
    // The refused rows below expect "old", the id saved before the text under test; accepted rows
    // expect the id taken from the text.
    QTest::newRow("bare id") << u" 6-901-2 "_s << u"6-901-2"_s << false;
    // The id is the path part after "/v/l/", and the query is cut off: "6-901-2?pr=1" gives
    // "6-901-2".
    QTest::newRow("view link with query") << u"https://app.clickup.com/9001/v/l/6-901-2?pr=1"_s << u"6-901-2"_s << false;
    // The host is compared without regard to case, and the part between "v" and the id may be "b"
    // as well as "l".
    QTest::newRow("host in capitals") << u"https://APP.ClickUp.com/9001/v/b/abc_1"_s << u"abc_1"_s << false;
    QTest::newRow("empty clears") << QString() << QString() << false;
    QTest::newRow("space inside") << u"6 901"_s << u"old"_s << true;
    QTest::newRow("slash") << u"a/b"_s << u"old"_s << true;
    // A letter outside ASCII is refused, so a general Unicode letter test would be too wide for
    // ids.
    QTest::newRow("non-ASCII letter") << u"\u00E9t\u00E9"_s << u"old"_s << true;
    QTest::newRow("plain http") << u"http://app.clickup.com/9001/v/l/abc"_s << u"old"_s << true;
    QTest::newRow("other host") << u"https://example.com/9001/v/l/abc"_s << u"old"_s << true;
    // The scheme and host are right here; the link is refused only because no "v" part marks where
    // the id stands.
    QTest::newRow("no v component") << u"https://app.clickup.com/9001/l/abc"_s << u"old"_s << true;
}

void tst_DeliveryActions::clickUpView()
{
    QFETCH(QString, text);
    QFETCH(QString, viewID);
    QFETCH(bool, refused);
    DeliveryActionsModel delivery;
    // Gives both outcomes something to show: a refused text must leave the id and the filter
    // alone, an accepted one replaces the id and clears the filter.
    delivery.model().clickUp()->saveClickUpViewID(u"old"_s);
    delivery.model().clickUp()->setClickUpWorkspaceFilter(u"Alpha"_s);
    // Cleared so that the error expected for a refused text can only come from the next save.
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
    // An empty id removes the key instead of storing empty text, so the key exists exactly when
    // there is an id.
    QCOMPARE(delivery.defaults().contains(u"clickUpViewID"_s), !viewID.isEmpty());
    if (!viewID.isEmpty())
        QCOMPARE(delivery.defaults().string(u"clickUpViewID"_s), std::optional(viewID));
}

void tst_DeliveryActions::clickUpElements()
{
    DeliveryActionsModel delivery;
    delivery.model().clickUp()->setClickUpElementVisible(u"openTile"_s, false);
    delivery.model().clickUp()->setClickUpElementVisible(u"nextUpTask"_s, false);
    // Hiding a part and showing it again must bring it back, so openTile ends up as the only one
    // missing.
    delivery.model().clickUp()->setClickUpElementVisible(u"nextUpTask"_s, true);
    const QSet<ClickUpCardElement> expected{ClickUpCardElement::overdueTile, ClickUpCardElement::dueTodayTile,
                                            ClickUpCardElement::nextUpTask, ClickUpCardElement::workspaceLabel};
    QCOMPARE(delivery.model().clickUp()->state()->clickUpVisibleElements(), expected);
    QStringList stored = delivery.defaults().stringList(u"clickUpVisibleElements"_s).value_or(QStringList());
    // A QSet has no fixed order, so the stored list is sorted before it is compared with the
    // alphabetical one.
    stored.sort();
    QCOMPARE(stored, (QStringList{u"dueTodayTile"_s, u"nextUpTask"_s, u"overdueTile"_s, u"workspaceLabel"_s}));
    // An unknown part changes nothing.
    delivery.model().clickUp()->setClickUpElementVisible(u"everything"_s, false);
    QCOMPARE(delivery.model().clickUp()->state()->clickUpVisibleElements(), expected);
}

void tst_DeliveryActions::checksAreForgotten()
{
    DeliveryActionsModel delivery;
    delivery.model().delivery()->saveDeliveryGitHubToken(u"ghp"_s);
    delivery.model().clickUp()->saveClickUpToken(u"pk"_s);
    // Both results must be in before they are forgotten; a reply still on its way could otherwise
    // set a check again after it was cleared.
    QTRY_COMPARE(delivery.model().delivery()->state()->deliveryGitHubCheck(), u"Connected"_s);
    QTRY_COMPARE(delivery.model().clickUp()->state()->clickUpCheck(), u"Connected"_s);
    // As the Integrations page does when it shows.
    delivery.model().delivery()->forgetDeliveryChecks();
    delivery.model().clickUp()->forgetClickUpCheck();
    QCOMPARE(delivery.model().delivery()->state()->deliveryGitHubCheck(), std::nullopt);
    QCOMPARE(delivery.model().clickUp()->state()->clickUpCheck(), std::nullopt);
}

} // namespace DeliveryActionsTest

QTEST_MAIN(DeliveryActionsTest::tst_DeliveryActions)
#include "tst_DeliveryActions.moc"
