/*
 * Runs the Cloudflare workflow of a whole model against an HTTP server on the loopback interface
 * that plays the API. Each test builds a model with its own stored token and choices, waits for
 * the refresh of the launch to end and clears the request list, so that later counts belong to the
 * test. It then calls the model, waits until the model is no longer busy and compares the state,
 * the stored defaults, the secrets and the requests received. Time for the repeated look at a
 * build comes from a manual clock, while the network answers arrive in real time.
 */
#include "ModelUnderTest.h"

#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Secrets/CloudflareKeychain.h"

#include "LoopbackHttpServer.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CloudflareWorkflowTest {

namespace {

// The secret item of the Cloudflare token, taken from the keychain class itself so that the tests
// do not repeat its naming. The backend and the cache serve only this call; callers use the result
// with the factory's own backend.
SecretItem cloudflareFlowItem()
{
    InMemorySecretBackend unused;
    SecretCache cache;
    return IntegrationSecretKeychain(CloudflareKeychain::service.toString(), unused, cache)
        .item(CloudflareKeychain::identifier);
}

/// The stored choices of a launch.
struct CloudflareFlowChoices {
    // An empty choice is not written to the defaults at all, which stands for a launch where it
    // was never made.
    QString account;
    QString project;
    QString zone;
};

/// A model whose Cloudflare client talks to a loopback API. Account "acc1" has the projects
/// "site-a" and "site-b", account "acc2" has "site-c"; zone "z1". The newest deployment of a
/// project carries the project's name as its commit message, in `deployStatus`; today's
/// traffic has `visitors` unique visitors.
struct CloudflareFlowModel {
    // Declared before the model and therefore destroyed after it, so the model's client has its
    // server until the end.
    LoopbackHttpServer server;
    std::unique_ptr<ModelUnderTest> test;
    // This and the values below are read anew for each request, so a test can change what the API
    // says between two refreshes. The text goes into the answer as it is, which lets a test send a
    // null list.
    QByteArray accounts = R"([{"id":"acc1","name":"First"},{"id":"acc2","name":"Second"}])";
    QByteArray deployStatus = "success";
    bool deploymentsFail = false;
    bool trafficFails = false;
    int visitors = 40;
    std::chrono::milliseconds deploymentDelay{0};

    // Takes a token and choices as an earlier run would have left them. The request handler holds
    // `this`, so the object must stay where it was built.
    explicit CloudflareFlowModel(bool tokenStored, const CloudflareFlowChoices &choices = {},
                                 const QStringList &modules = {})
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        // Set before the model exists, because a model with a stored token may ask the API as soon
        // as it launches.
        server.setHandler([this](const LoopbackRequest &request) { return answer(request); });
        const QUrl api = server.url(u"/cf");
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), modules);
            factory.business.cloudflare = api;
            // The token goes into the secrets while the factory is being set up, so the model
            // finds it at launch and starts out connected.
            if (tokenStored)
                factory.secrets.setItem(cloudflareFlowItem(), "cf_stored");
            if (!choices.account.isEmpty())
                factory.defaults().set(u"cloudflareAccountID"_s, choices.account);
            if (!choices.project.isEmpty())
                factory.defaults().set(u"cloudflareProject"_s, choices.project);
            if (!choices.zone.isEmpty())
                factory.defaults().set(u"cloudflareZoneID"_s, choices.zone);
        });
        test->settleAndForget();
        // A refresh of the launch ends before anything is counted.
        if (!TestWait::until([this] { return !model().cloudflare().busy; }))
            qFatal("the launch's refresh did not end");
        server.clearRequests();
    }

    // Plays the API by path, with the query cut off. An unknown path gets a 404, so a request the
    // tests do not expect cannot pass for a success.
    LoopbackResponse answer(const LoopbackRequest &request) const
    {
        const QString path = request.path.section(u'?', 0, 0);
        if (path == "/cf/accounts"_L1)
            return LoopbackResponse::json(R"({"success":true,"result":)" + accounts + "}");
        if (path == "/cf/zones"_L1)
            return LoopbackResponse::json(R"({"success":true,"result":[{"id":"z1","name":"example.com"}]})");
        if (path == "/cf/accounts/acc1/pages/projects"_L1)
            return LoopbackResponse::json(R"({"success":true,"result":[{"name":"site-a"},{"name":"site-b"}]})");
        if (path == "/cf/accounts/acc2/pages/projects"_L1)
            return LoopbackResponse::json(R"({"success":true,"result":[{"name":"site-c"}]})");
        if (path.endsWith("/deployments"_L1)) {
            if (deploymentsFail)
                return LoopbackResponse::json("{}", 500);
            // The project is the second part from the end:
            // /cf/accounts/acc1/pages/projects/site-a/deployments gives site-a. As the commit
            // message, it later tells which project an answer was meant for.
            const QByteArray project = path.section(u'/', -2, -2).toUtf8();
            LoopbackResponse deployment = LoopbackResponse::json(
                R"({"success":true,"result":[{"url":"https://x.pages.dev","created_on":"2026-12-15T08:00:00Z",)"
                R"("latest_stage":{"name":"deploy","status":")" + deployStatus
                + R"("},"deployment_trigger":{"metadata":{"branch":"main","commit_message":")" + project + R"("}}}]})");
            // Only a successful answer is held back; the failure above is sent at once.
            deployment.delay = deploymentDelay;
            return deployment;
        }
        if (path == "/cf/graphql"_L1) {
            if (trafficFails)
                return LoopbackResponse::json("{}", 403);
            const QJsonObject variables = QJsonDocument::fromJson(request.body).object().value(u"variables"_s).toObject();
            // The last day asked for comes back as the date of the only group, so the numbers
            // count as today's whatever day the model believes it is.
            const QByteArray today = variables.value(u"until"_s).toString().toUtf8();
            // The 99 requests differ from the visitors on purpose of telling them apart: a mix-up
            // of the two sums would show in the visitor count.
            return LoopbackResponse::json(R"({"data":{"viewer":{"zones":[{"httpRequests1dGroups":[{"dimensions":{"date":")"
                                          + today + R"("},"sum":{"requests":99},"uniq":{"uniques":)"
                                          + QByteArray::number(visitors) + "}}]}]}},\"errors\":null}");
        }
        return LoopbackResponse::json("{}", 404);
    }

    [[nodiscard]] AppModel &model() const { return *test->model; }

    // Counts requests by the end of their path without the query, so deployments of different
    // projects are counted together.
    [[nodiscard]] qsizetype requestsEndingWith(QStringView tail) const
    {
        const QList<LoopbackRequest> requests = server.requests();
        return std::count_if(requests.cbegin(), requests.cend(), [&](const LoopbackRequest &each) {
            return each.path.section(u'?', 0, 0).endsWith(tail);
        });
    }

    /// Waits until a refresh the model started by itself has ended.
    void settleRefresh() const
    {
        // Lets a refresh that is only queued begin first; otherwise the model would not be busy
        // yet and the wait would end too early. If the wait times out, the test is marked as
        // failed but only this helper returns.
        QCoreApplication::processEvents();
        QTRY_VERIFY(!model().cloudflare().busy);
    }
};

/// The commit message of the deployment shown: the project it was loaded for.
QString cloudflareFlowCommit(const AppModel &model)
{
    // Empty both when no deployment is shown and when the one shown has no message.
    const std::optional<CloudflareDeployment> shown = model.cloudflare().deployment;
    return shown ? shown->commitMessage.value_or(QString()) : QString();
}

const QString cloudflareConnectFailure =
    u"Cloudflare rejected this token, or it can't see any account. It needs Account → Cloudflare Pages → Read."_s;

} // namespace

/// The deploys workflow of the model through the real Cloudflare client: connecting keeps a
/// token only after Cloudflare listed an account, the choices and pickers, the refresh and
/// its sentences, and the second look while a deployment builds.
class tst_CloudflareWorkflow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void connectRefused_data();
    void connectRefused();
    void connectChoosesAnAccount_data();
    void connectChoosesAnAccount();
    void accountChoice();
    void refreshSentences_data();
    void refreshSentences();
    void newChoiceDuringRefreshShowsItsOwnDeployment();
    void buildingDeploymentIsCheckedAgain_data();
    void buildingDeploymentIsCheckedAgain();
    void buildWatchEnds();
    void disconnectForgetsChoices();
};

void tst_CloudflareWorkflow::connectRefused_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("accounts");
    QTest::addColumn<QString>("sentence");
    // Whether the list of accounts is requested at all.
    QTest::addColumn<bool>("asks");

    // Nothing is left of this token once its blanks are removed, so the model neither asks
    // Cloudflare nor shows a sentence.
    QTest::newRow("only blanks") << u" \n "_s << QByteArray("[]") << QString() << false;
    QTest::newRow("sees no account") << u"cf_new"_s << QByteArray("[]") << cloudflareConnectFailure << true;
    // The answer still says success but its result is null instead of a list; that must end like
    // an empty list.
    QTest::newRow("refused") << u"cf_new"_s << QByteArray("null") << cloudflareConnectFailure << true;
}

void tst_CloudflareWorkflow::connectRefused()
{
    QFETCH(QString, token);
    QFETCH(QByteArray, accounts);
    QFETCH(QString, sentence);
    QFETCH(bool, asks);

    CloudflareFlowModel flow(false);
    flow.accounts = accounts;
    QCoro::waitFor(flow.model().connectCloudflare(token));
    QCOMPARE(flow.model().cloudflare().status, sentence);
    QVERIFY(!flow.model().cloudflare().connected);
    QVERIFY(!flow.model().cloudflare().busy);
    // The token was turned down, so it must not have reached the secrets.
    QCOMPARE(flow.test->factory->secrets.itemCount(), 0);
    QCOMPARE(flow.server.requests().size(), asks ? 1 : 0);
}

// In the first row the stored account comes second in the list and the stored project second in
// its account, so simply taking the first of each would fail. In the second row acc1 is gone, and
// with it site-b, so the choice falls to acc2 and its only project.
void tst_CloudflareWorkflow::connectChoosesAnAccount_data()
{
    QTest::addColumn<QByteArray>("accounts");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("project");

    QTest::newRow("stored account still seen") << QByteArray(R"([{"id":"acc2","name":"B"},{"id":"acc1","name":"A"}])")
                                               << u"acc1"_s << u"site-b"_s;
    QTest::newRow("stored account not seen") << QByteArray(R"([{"id":"acc2","name":"B"}])") << u"acc2"_s << u"site-c"_s;
}

void tst_CloudflareWorkflow::connectChoosesAnAccount()
{
    QFETCH(QByteArray, accounts);
    QFETCH(QString, account);
    QFETCH(QString, project);

    // The choices are stored without a token, so the model knows what was chosen before but is not
    // connected yet.
    CloudflareFlowModel flow(false, {u"acc1"_s, u"site-b"_s, u"z1"_s});
    flow.accounts = accounts;
    QCoro::waitFor(flow.model().connectCloudflare(u" cf_new "_s));
    // The project may still be the old one when connecting returns, because the lists are loaded
    // and the refresh run after it; hence this wait and the next.
    QTRY_COMPARE(flow.model().cloudflare().project, project);
    flow.settleRefresh();

    const CloudflareState state = flow.model().cloudflare();
    QVERIFY(state.connected);
    QCOMPARE(state.accountID, account);
    QCOMPARE(state.zoneID, u"z1"_s);
    QCOMPARE(state.zones.size(), 1);
    QCOMPARE(state.projects.constLast().id, project);
    // The token was given with a blank on either side; it is stored, and sent in the header below,
    // without them.
    QCOMPARE(flow.test->factory->secrets.item(cloudflareFlowItem()), std::optional<QByteArray>("cf_new"));
    QCOMPARE(flow.test->factory->defaults().string(u"cloudflareAccountID"_s).value_or(QString()), account);
    QCOMPARE(flow.test->factory->defaults().string(u"cloudflareProject"_s).value_or(QString()), project);
    QCOMPARE(flow.server.requests().constFirst().header("Authorization"), "Bearer cf_new");
    // The log of the model's operations must never contain the token.
    QVERIFY(!flow.test->operations.join(u' ').contains(u"cf_new"_s));
}

void tst_CloudflareWorkflow::accountChoice()
{
    CloudflareFlowModel flow(true, {u"acc1"_s, u"site-a"_s, u"z1"_s});
    AppModel &model = flow.model();

    // Choosing the account already chosen changes nothing: no request goes out and the project
    // stays.
    model.setCloudflareAccount(u"acc1"_s);
    QCoreApplication::processEvents();
    QVERIFY(flow.server.requests().isEmpty());
    QCOMPARE(model.cloudflare().project, u"site-a"_s);

    model.setCloudflareAccount(u"acc2"_s);
    // Cleared at once, before the projects of acc2 have arrived, so a project of the old account
    // is never shown under the new one.
    QCOMPARE(model.cloudflare().project, QString());
    QCOMPARE(flow.test->factory->defaults().string(u"cloudflareAccountID"_s).value_or(QString()), u"acc2"_s);
    // An absent key and an empty value both pass here.
    QCOMPARE(flow.test->factory->defaults().string(u"cloudflareProject"_s).value_or(QString()), QString());
    QTRY_COMPARE(model.cloudflare().project, u"site-c"_s);
    // The zone does not depend on the account chosen and survives the switch.
    QCOMPARE(model.cloudflare().zoneID, u"z1"_s);
    flow.settleRefresh();
    QCOMPARE(cloudflareFlowCommit(model), u"site-c"_s);
}

void tst_CloudflareWorkflow::refreshSentences_data()
{
    QTest::addColumn<bool>("tokenStored");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("deploymentsFail");
    QTest::addColumn<bool>("trafficFails");
    QTest::addColumn<QString>("sentence"); ///< empty: the update sentence
    // The last part of each path requested, in alphabetical order, because the test sorts what it
    // received.
    QTest::addColumn<QStringList>("asked");

    const QString deploys = u"/deployments"_s;
    const QString traffic = u"/graphql"_s;
    QTest::newRow("no token") << false << u"site-a"_s << u"z1"_s << false << false
                              << u"Add a Cloudflare API token in Settings."_s << QStringList();
    QTest::newRow("no project") << true << QString() << u"z1"_s << false << false
                                << u"Choose a Pages project in Settings."_s << QStringList();
    QTest::newRow("no zone") << true << u"site-a"_s << QString() << false << false << QString() << QStringList{deploys};
    QTest::newRow("both load") << true << u"site-a"_s << u"z1"_s << false << false << QString()
                               << QStringList{deploys, traffic};
    QTest::newRow("traffic refused") << true << u"site-a"_s << u"z1"_s << false << true
                                     << u"Traffic needs Zone → Analytics → Read on the token."_s
                                     << QStringList{deploys, traffic};
    // Traffic is asked for even though the deployments fail, and its new numbers are shown beside
    // the old deployment.
    QTest::newRow("deploys fail") << true << u"site-a"_s << u"z1"_s << true << false
                                  << u"Couldn't load deploys. Showing the last update."_s
                                  << QStringList{deploys, traffic};
}

void tst_CloudflareWorkflow::refreshSentences()
{
    QFETCH(bool, tokenStored);
    QFETCH(QString, project);
    QFETCH(QString, zone);
    QFETCH(bool, deploymentsFail);
    QFETCH(bool, trafficFails);
    QFETCH(QString, sentence);
    QFETCH(QStringList, asked);

    CloudflareFlowModel flow(tokenStored, {u"acc1"_s, project, zone});
    AppModel &model = flow.model();
    // What an earlier refresh showed.
    const CloudflareDeployment shownDeployment{.stage = u"old"_s};
    const CloudflareTraffic shownTraffic{.todayVisitors = 7};
    const QDateTime shownAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc());
    // Puts in values the API never sends, stage "old" and 7 visitors, so that each field shows
    // whether it was kept or loaded anew.
    model.editCloudflare([&](CloudflareState &state) {
        state.deployment = shownDeployment;
        state.traffic = shownTraffic;
        state.updatedAt = shownAt;
    });
    // The failures start only now, so the refresh of the launch has gone through without them.
    flow.deploymentsFail = deploymentsFail;
    flow.trafficFails = trafficFails;
    QCoro::waitFor(model.refreshCloudflare());

    const CloudflareState state = model.cloudflare();
    if (sentence.isEmpty())
        QVERIFY2(state.status.startsWith(u"Updated "_s), qPrintable(state.status));
    else
        QCOMPARE(state.status, sentence);
    QVERIFY(!state.busy);
    QStringList paths;
    for (const LoopbackRequest &request : flow.server.requests())
        paths.append(u"/"_s + request.path.section(u'?', 0, 0).section(u'/', -1));
    paths.sort();
    QCOMPARE(paths, asked);
    // Without a request there is nothing loaded to compare, so the rows with no token or no
    // project end here.
    if (asked.isEmpty())
        return;
    // Only failed deployments make the card stale; refused traffic changes the sentence but not
    // this flag.
    QCOMPARE(state.stale, deploymentsFail);
    QCOMPARE(state.deployment->stage, deploymentsFail ? u"old"_s : u"deploy"_s);
    // The old time stays exactly when the deployments failed, since the card then still shows that
    // earlier update.
    QCOMPARE(state.updatedAt.has_value() && *state.updatedAt == shownAt, deploymentsFail);
    // With no zone or with traffic refused the 7 visitors stay; in the other rows, failed
    // deployments included, the 40 from the server replace them.
    const bool newTraffic = !zone.isEmpty() && !trafficFails;
    QCOMPARE(state.traffic->todayVisitors, newTraffic ? 40 : 7);
}

void tst_CloudflareWorkflow::newChoiceDuringRefreshShowsItsOwnDeployment()
{
    CloudflareFlowModel flow(true, {u"acc1"_s, u"site-a"_s, QString()});
    AppModel &model = flow.model();
    flow.deploymentDelay = std::chrono::milliseconds(300);
    auto running = model.refreshCloudflare();
    // Waits until the server has the request for site-a, so the project is changed while that
    // answer is still being held back.
    QTRY_COMPARE(flow.requestsEndingWith(u"/deployments"), 1);
    // Applies to the next request only, so site-b is answered without delay.
    flow.deploymentDelay = std::chrono::milliseconds(0);
    model.setCloudflareProject(u"site-b"_s);
    QCoro::waitFor(std::move(running));
    flow.settleRefresh();
    QTRY_COMPARE(cloudflareFlowCommit(model), u"site-b"_s);
    QCOMPARE(model.cloudflare().project, u"site-b"_s);
    QVERIFY(model.cloudflare().status.startsWith(u"Updated "_s));
}

void tst_CloudflareWorkflow::buildingDeploymentIsCheckedAgain_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("moduleOn");
    // How many more requests for deployments follow the two refreshes.
    QTest::addColumn<int>("looks");

    QTest::newRow("active") << QByteArray("active") << true << 1;
    // A deployment that has not started yet is watched like one that is building.
    QTest::newRow("idle") << QByteArray("idle") << true << 1;
    QTest::newRow("live") << QByteArray("success") << true << 0;
    QTest::newRow("module turned off") << QByteArray("active") << false << 0;
}

void tst_CloudflareWorkflow::buildingDeploymentIsCheckedAgain()
{
    QFETCH(QByteArray, status);
    QFETCH(bool, moduleOn);
    QFETCH(int, looks);

    CloudflareFlowModel flow(true, {u"acc1"_s, u"site-a"_s, QString()}, {u"cloudflare"_s});
    AppModel &model = flow.model();
    flow.deployStatus = status;
    // A second refresh during the build moves the look instead of adding one.
    QCoro::waitFor(model.refreshCloudflare());
    // The first refresh would look again at 15 s. The second one, made at 5 s, moves that look to
    // 20 s.
    flow.test->factory->manualClock.advance(5);
    QCoro::waitFor(model.refreshCloudflare());
    // The build is finished by the time of the look, so the look itself should end the watch.
    flow.deployStatus = "success";
    flow.server.clearRequests();
    if (!moduleOn)
        model.setEnabledModules({});

    // The clock now stands at 19 s, past the 15 s of the first refresh, so a look that had not
    // been moved would show up here. One more second makes the moved one due.
    flow.test->factory->manualClock.advance(14);
    QCoreApplication::processEvents();
    QCOMPARE(flow.requestsEndingWith(u"/deployments"), 0);
    flow.test->factory->manualClock.advance(1);
    if (looks > 0)
        QTRY_COMPARE(flow.requestsEndingWith(u"/deployments"), looks);
    flow.settleRefresh();
    // A live deployment ends the watch.
    flow.test->factory->manualClock.advance(30);
    flow.settleRefresh();
    // Thirty more seconds would be room for two further looks, so an unchanged count proves that
    // the watch is over.
    QCOMPARE(flow.requestsEndingWith(u"/deployments"), looks);
}

void tst_CloudflareWorkflow::buildWatchEnds()
{
    CloudflareFlowModel flow(true, {u"acc1"_s, u"site-a"_s, QString()}, {u"cloudflare"_s});
    AppModel &model = flow.model();
    // A status outside the usual ones also counts as still building, so the watch needs a limit of
    // its own.
    flow.deployStatus = "stuck-in-queue";
    QCoro::waitFor(model.refreshCloudflare());
    // Every look sees the same build; after half an hour the card stops looking closely.
    int looks = 0;
    // Each round moves the clock by one interval and ends the loop when no request followed. The
    // bound of 200 only keeps a watch without end from hanging the test.
    for (; looks < 200; ++looks) {
        const qsizetype before = flow.requestsEndingWith(u"/deployments");
        flow.test->factory->manualClock.advance(15);
        QCoreApplication::processEvents();
        flow.settleRefresh();
        if (flow.requestsEndingWith(u"/deployments") == before)
            break;
    }
    // Half an hour is 1800 s, which makes 120 looks at 15 s each; one more or less is accepted at
    // the edge.
    QVERIFY2(looks >= 119 && looks <= 121, qPrintable(QString::number(looks)));
}

void tst_CloudflareWorkflow::disconnectForgetsChoices()
{
    CloudflareFlowModel flow(true, {u"acc1"_s, u"site-a"_s, u"z1"_s});
    AppModel &model = flow.model();
    QVERIFY(model.cloudflare().connected);
    model.disconnectCloudflare();
    // The whole state is back to its defaults as soon as the call returns, while the token may
    // leave the secrets later, hence the wait at the end.
    QCOMPARE(model.cloudflare(), CloudflareState());
    for (const QString &key : {u"cloudflareAccountID"_s, u"cloudflareProject"_s, u"cloudflareZoneID"_s})
        QVERIFY2(!flow.test->factory->defaults().contains(key), qPrintable(key));
    QTRY_COMPARE(flow.test->factory->secrets.itemCount(), 0);
}

} // namespace CloudflareWorkflowTest

QTEST_GUILESS_MAIN(CloudflareWorkflowTest::tst_CloudflareWorkflow)
#include "tst_CloudflareWorkflow.moc"
