/*
 * Drives a CloudflareFeature through its client against a loopback HTTP server, and checks the
 * state it shows, the requests it sends and what it leaves in the settings and the keyring. The
 * fixture fills both stores, loads the feature from them and then clears the request log, so a
 * test counts from zero. Canned answers are built from the fixture's fields when a request comes
 * in, so changing a field changes the next answer. Repeat looks at a deployment follow the
 * context's clock, which tests advance by hand, while answers arrive through the event loop and
 * have to be waited for.
 */
#include "AsyncTestSupport.h"
#include "FeatureTestContext.h"
#include "LoopbackHttpServer.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Cloudflare/CloudflareFeature.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Secrets/SecretStatus.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CloudflareFeatureTest {

namespace {

// The fixture stores its token under this item and the connect test reads it back from the same
// one, so both follow the slot the feature's secrets are defined by.
SecretItem cloudflareFlowItem()
{
    return SecretSlots::cloudflare.item();
}

/// The stored choices of a launch.
struct CloudflareFlowChoices {
    // An empty string leaves the key out of the settings altogether, because the constructor skips
    // it.
    QString account;
    QString project;
    QString zone;
};

/// The feature with its client aimed at a loopback API, its choices read from the settings and
/// the stored token told as at launch. Account "acc1" has the projects "site-a" and "site-b",
/// account "acc2" has "site-c"; zone "z1". The newest deployment of a project carries the
/// project's name as its commit message, in `deployStatus`; today's traffic has `visitors`
/// unique visitors. `moduleOn` is whether the Cloudflare module is on.
struct CloudflareFlow {
    // Members are destroyed in reverse order, so the feature goes first, before the event and the
    // context it was built with and the server it talks to. Keep it declared after them.
    LoopbackHttpServer server;
    FeatureTestContext context;
    OneShotEvent secretsRead;
    std::unique_ptr<CloudflareFeature> feature;
    // Spliced without quotes into the answer as the JSON value of "result", so a test can put a
    // list, an empty list or a bare null here.
    QByteArray accounts = R"([{"id":"acc1","name":"First"},{"id":"acc2","name":"Second"}])";
    QByteArray deployStatus = "success";
    bool deploymentsFail = false;
    bool trafficFails = false;
    int visitors = 40;
    // Read through the cardShown callback each time the feature asks, so a test can switch the
    // module off after construction.
    bool moduleOn = true;
    std::chrono::milliseconds deploymentDelay{0};

    explicit CloudflareFlow(bool tokenStored, const CloudflareFlowChoices &choices = {})
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        // The handler holds `this`, so the fixture has to stay where it was built for as long as
        // the server can answer.
        server.setHandler([this](const LoopbackRequest &request) { return answer(request); });
        if (tokenStored)
            context.secrets.setItem(cloudflareFlowItem(), "cf_stored");
        if (!choices.account.isEmpty())
            context.settings->set(u"cloudflareAccountID"_s, choices.account);
        if (!choices.project.isEmpty())
            context.settings->set(u"cloudflareProject"_s, choices.project);
        if (!choices.zone.isEmpty())
            context.settings->set(u"cloudflareZoneID"_s, choices.zone);
        feature = std::make_unique<CloudflareFeature>(
            context.context(),
            CloudflareServices{.api = server.url(u"/cf"), .cardShown = [this] { return moduleOn; }}, secretsRead);
        // The order is that of a launch: the choices, then whether a token is stored, then the
        // event saying the secrets were read. Setting the event earlier would let whoever awaits
        // it go on before the token is known.
        feature->load(SettingsReader(*context.settings));
        feature->applyStoredToken(tokenStored);
        secretsRead.set();
        AsyncTestSupport::settle();
        // Requests and trace lines from the start are dropped after the event loop has settled, so
        // a test sees just what its own calls cause.
        server.clearRequests();
        context.traced.clear();
    }

    LoopbackResponse answer(const LoopbackRequest &request) const
    {
        // The query is cut off before matching, so "/cf/accounts?page=1" is answered like
        // "/cf/accounts" and the exact comparisons below don't depend on paging parameters.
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
            // The second segment from the end is the project:
            // "/cf/accounts/acc1/pages/projects/site-a/deployments" gives "site-a". Sending it
            // back as the commit message tells a test which project an answer was for.
            const QByteArray project = path.section(u'/', -2, -2).toUtf8();
            LoopbackResponse deployment = LoopbackResponse::json(
                R"({"success":true,"result":[{"url":"https://x.pages.dev","created_on":"2026-12-15T08:00:00Z",)"
                R"("latest_stage":{"name":"deploy","status":")" + deployStatus
                + R"("},"deployment_trigger":{"metadata":{"branch":"main","commit_message":")" + project + R"("}}}]})");
            // The delay is fixed when the answer is built. Setting deploymentDelay back to zero
            // afterwards leaves an answer already on its way slow and makes the next one fast.
            deployment.delay = deploymentDelay;
            return deployment;
        }
        if (path == "/cf/graphql"_L1) {
            // This flag is separate from deploymentsFail, so one half of a refresh can be refused
            // while the other half loads.
            if (trafficFails)
                return LoopbackResponse::json("{}", 403);
            const QJsonObject variables = QJsonDocument::fromJson(request.body).object().value(u"variables"_s).toObject();
            // The day asked for as `until` is sent back as the date of the one group, so the
            // visitors belong to the feature's own today, whatever date its clock shows.
            const QByteArray today = variables.value(u"until"_s).toString().toUtf8();
            return LoopbackResponse::json(R"({"data":{"viewer":{"zones":[{"httpRequests1dGroups":[{"dimensions":{"date":")"
                                          + today + R"("},"sum":{"requests":99},"uniq":{"uniques":)"
                                          + QByteArray::number(visitors) + "}}]}]}},\"errors\":null}");
        }
        // A path with no canned answer gets a 404, so a misspelt or unexpected request shows up as
        // a failed load instead of an empty success.
        return LoopbackResponse::json("{}", 404);
    }

    [[nodiscard]] CloudflareFeature &cloudflare() const { return *feature; }
    // Returns a copy, so a state taken before a call keeps its values while the feature goes on
    // changing its own.
    [[nodiscard]] CloudflareState shown() const { return feature->state()->cloudflare(); }

    [[nodiscard]] qsizetype requestsEndingWith(QStringView tail) const
    {
        // The list is held in a local so that both iterators belong to the same container.
        const QList<LoopbackRequest> requests = server.requests();
        return std::count_if(requests.cbegin(), requests.cend(), [&](const LoopbackRequest &each) {
            return each.path.section(u'?', 0, 0).endsWith(tail);
        });
    }

    /// Waits until a refresh the feature started by itself has ended.
    void settleRefresh() const
    {
        // Pending events run first because a refresh started by the feature may not have set
        // `busy` yet. Without this the wait could see `busy` still false and end before the
        // refresh had begun.
        QCoreApplication::processEvents();
        QTRY_VERIFY(!shown().busy);
    }
};

/// The commit message of the deployment shown: the project it was loaded for.
QString cloudflareFlowCommit(const CloudflareFlow &flow)
{
    // Both a missing deployment and one without a commit message give an empty string, which
    // matches no project name, so a comparison with a project fails in either case.
    const std::optional<CloudflareDeployment> shown = flow.shown().deployment;
    return shown ? shown->commitMessage.value_or(QString()) : QString();
}

// Shared by the two refusal rows below: an empty account list and a null result have to end in the
// same sentence.
const QString cloudflareConnectFailure =
    u"Cloudflare rejected this token, or it can't see any account. It needs Account → Cloudflare Pages → Read."_s;

} // namespace

/// The deploys feature through the real Cloudflare client against a loopback API: connecting
/// keeps a token only after Cloudflare listed an account, the choices and pickers, the refresh
/// and its sentences, and the second look while a deployment builds.
class tst_CloudflareFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these private slots in the order declared, and runs a slot once per row of the
    // `_data` slot that shares its name. Each test builds its own fixture, so no order between
    // them is needed.
    void storedChoicesAndToken_data();
    void storedChoicesAndToken();
    void connectRefused_data();
    void connectRefused();
    void connectKeyringRefuses();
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
    void viewsCannotAssignTheState();
};

void tst_CloudflareFeature::storedChoicesAndToken_data()
{
    QTest::addColumn<bool>("tokenStored");
    QTest::newRow("token in the keyring") << true;
    QTest::newRow("no token") << false;
}

void tst_CloudflareFeature::storedChoicesAndToken()
{
    QFETCH(bool, tokenStored);
    // All three choices are stored in both rows. They have to be read back without a token too, so
    // `connected` is the one value that differs.
    CloudflareFlow flow(tokenStored, {u"acc1"_s, u"site-a"_s, u"z1"_s});
    const CloudflareState state = flow.shown();
    QCOMPARE(state.connected, tokenStored);
    QCOMPARE(state.accountID, u"acc1"_s);
    QCOMPARE(state.project, u"site-a"_s);
    QCOMPARE(state.zoneID, u"z1"_s);
    // Reading the stored choices asks nothing.
    QVERIFY(flow.server.requests().isEmpty());
}

void tst_CloudflareFeature::connectRefused_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("accounts");
    QTest::addColumn<QString>("sentence");
    // Whether connecting sends a request at all; the test turns it into an expected count of one
    // or zero.
    QTest::addColumn<bool>("asks");

    // The token is nothing but white space, so it is dropped before the network is used, and the
    // status stays empty instead of blaming Cloudflare.
    QTest::newRow("only blanks") << u" \n "_s << QByteArray("[]") << QString() << false;
    QTest::newRow("sees no account") << u"cf_new"_s << QByteArray("[]") << cloudflareConnectFailure << true;
    // The answer still says "success":true and just its result is null, so success alone must not
    // count as a token that works.
    QTest::newRow("refused") << u"cf_new"_s << QByteArray("null") << cloudflareConnectFailure << true;
}

void tst_CloudflareFeature::connectRefused()
{
    QFETCH(QString, token);
    QFETCH(QByteArray, accounts);
    QFETCH(QString, sentence);
    QFETCH(bool, asks);

    CloudflareFlow flow(false);
    // Set after construction, which works because the handler reads the field when the request
    // arrives.
    flow.accounts = accounts;
    QCoro::waitFor(flow.cloudflare().connectCloudflare(token));
    QCOMPARE(flow.shown().status, sentence);
    QVERIFY(!flow.shown().connected);
    QVERIFY(!flow.shown().busy);
    QCOMPARE(flow.context.secrets.itemCount(), 0);
    // Exactly one request means that connecting stops at the account list: no projects, zones or
    // deployments are asked for with a token that was refused.
    QCOMPARE(flow.server.requests().size(), asks ? 1 : 0);
}

void tst_CloudflareFeature::connectKeyringRefuses()
{
    CloudflareFlow flow(false);
    // The default account list is left in place, so Cloudflare accepts the token and saving it is
    // the step that fails. The feature must then stay disconnected, and the token must not turn up
    // in the plain settings either.
    flow.context.secrets.setWriteFailure(SecretStatus::locked);
    QCoro::waitFor(flow.cloudflare().connectCloudflare(u"cf_new"_s));
    QCOMPARE(flow.shown().status,
             u"The token couldn't be saved in your keyring, so it isn't kept. Unlock the keyring and try again."_s);
    QVERIFY(!flow.shown().connected);
    QVERIFY(!flow.shown().busy);
    QCOMPARE(flow.context.secrets.itemCount(), 0);
    // Nothing else is kept in its place.
    for (const QString &key : flow.context.settings->keys())
        QVERIFY2(!flow.context.settings->value(key)->toString().contains(u"cf_new"_s), qPrintable(key));
}

void tst_CloudflareFeature::connectChoosesAnAccount_data()
{
    QTest::addColumn<QByteArray>("accounts");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("project");

    // The stored account comes second in the list and the stored project second among its
    // projects. Taking the first entry of either list would give acc2 or site-a, so this row
    // passes just when the stored choices win.
    QTest::newRow("stored account still seen") << QByteArray(R"([{"id":"acc2","name":"B"},{"id":"acc1","name":"A"}])")
                                               << u"acc1"_s << u"site-b"_s;
    // The stored acc1 is not in the list, so the choice moves to acc2. The stored site-b doesn't
    // belong to that account and gives way to site-c, its one project.
    QTest::newRow("stored account not seen") << QByteArray(R"([{"id":"acc2","name":"B"}])") << u"acc2"_s << u"site-c"_s;
}

void tst_CloudflareFeature::connectChoosesAnAccount()
{
    QFETCH(QByteArray, accounts);
    QFETCH(QString, account);
    QFETCH(QString, project);

    CloudflareFlow flow(false, {u"acc1"_s, u"site-b"_s, u"z1"_s});
    flow.accounts = accounts;
    // The blanks around the token have to be trimmed before it is used: the keyring and the
    // Authorization header are both compared with the bare "cf_new" below.
    QCoro::waitFor(flow.cloudflare().connectCloudflare(u" cf_new "_s));
    // The project may be settled only after the connect task has ended, since its list is a
    // further request. The refresh that follows is then waited out, so the state read next is a
    // finished one.
    QTRY_COMPARE(flow.shown().project, project);
    flow.settleRefresh();

    const CloudflareState state = flow.shown();
    QVERIFY(state.connected);
    QCOMPARE(state.accountID, account);
    QCOMPARE(state.zoneID, u"z1"_s);
    QCOMPARE(state.zones.size(), 1);
    // The expected project is the last of its account in both rows: site-a, site-b for acc1 and
    // site-c alone for acc2. This shows that the project list was loaded for the chosen account.
    QCOMPARE(state.projects.constLast().id, project);
    QCOMPARE(flow.context.secrets.item(cloudflareFlowItem()), std::optional<QByteArray>("cf_new"));
    QCOMPARE(flow.context.settings->string(u"cloudflareAccountID"_s).value_or(QString()), account);
    QCOMPARE(flow.context.settings->string(u"cloudflareProject"_s).value_or(QString()), project);
    QCOMPARE(flow.server.requests().constFirst().header("Authorization"), "Bearer cf_new");
    // The trace may name what was done but must not hold the token. The constructor cleared it, so
    // all that is searched here comes from connecting.
    QVERIFY(!flow.context.traced.join(u' ').contains(u"cf_new"_s));
}

void tst_CloudflareFeature::accountChoice()
{
    CloudflareFlow flow(true, {u"acc1"_s, u"site-a"_s, u"z1"_s});
    CloudflareFeature &feature = flow.cloudflare();

    // Choosing the account already chosen does nothing: it sends no request and doesn't clear the
    // project.
    feature.setCloudflareAccount(u"acc1"_s);
    QCoreApplication::processEvents();
    QVERIFY(flow.server.requests().isEmpty());
    QCOMPARE(flow.shown().project, u"site-a"_s);

    // The old project is cleared at once, in the state and in the settings, because it belongs to
    // the other account. These comparisons run before the event loop does, so no answer can have
    // filled it in yet.
    feature.setCloudflareAccount(u"acc2"_s);
    QCOMPARE(flow.shown().project, QString());
    QCOMPARE(flow.context.settings->string(u"cloudflareAccountID"_s).value_or(QString()), u"acc2"_s);
    QCOMPARE(flow.context.settings->string(u"cloudflareProject"_s).value_or(QString()), QString());
    // Once the projects of acc2 have arrived, its first one is chosen without a further call. The
    // zone is independent of the account choice and stays.
    QTRY_COMPARE(flow.shown().project, u"site-c"_s);
    QCOMPARE(flow.shown().zoneID, u"z1"_s);
    flow.settleRefresh();
    // Nothing here calls a refresh, so the deployment shown proves that the new choice started one
    // for the new project.
    QCOMPARE(cloudflareFlowCommit(flow), u"site-c"_s);
}

void tst_CloudflareFeature::refreshSentences_data()
{
    QTest::addColumn<bool>("tokenStored");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("deploymentsFail");
    QTest::addColumn<bool>("trafficFails");
    QTest::addColumn<QString>("sentence"); ///< empty: the update sentence
    // The last path segments of the expected requests in sorted order, so that the test can
    // compare them as a list.
    QTest::addColumn<QStringList>("asked");

    const QString deploys = u"/deployments"_s;
    const QString traffic = u"/graphql"_s;
    QTest::newRow("no token") << false << u"site-a"_s << u"z1"_s << false << false
                              << u"Add a Cloudflare API token in Settings."_s << QStringList();
    QTest::newRow("no project") << true << QString() << u"z1"_s << false << false
                                << u"Choose a Pages project in Settings."_s << QStringList();
    // A zone is optional: without one the traffic is not asked for, and the refresh still counts
    // as a full update.
    QTest::newRow("no zone") << true << u"site-a"_s << QString() << false << false << QString() << QStringList{deploys};
    QTest::newRow("both load") << true << u"site-a"_s << u"z1"_s << false << false << QString()
                               << QStringList{deploys, traffic};
    QTest::newRow("traffic refused") << true << u"site-a"_s << u"z1"_s << false << true
                                     << u"Traffic needs Zone → Analytics → Read on the token."_s
                                     << QStringList{deploys, traffic};
    // A failed deployment load doesn't hold back the traffic, which is still requested and shown.
    QTest::newRow("deploys fail") << true << u"site-a"_s << u"z1"_s << true << false
                                  << u"Couldn't load deploys. Showing the last update."_s
                                  << QStringList{deploys, traffic};
}

void tst_CloudflareFeature::refreshSentences()
{
    QFETCH(bool, tokenStored);
    QFETCH(QString, project);
    QFETCH(QString, zone);
    QFETCH(bool, deploymentsFail);
    QFETCH(bool, trafficFails);
    QFETCH(QString, sentence);
    QFETCH(QStringList, asked);

    CloudflareFlow flow(tokenStored, {u"acc1"_s, project, zone});
    CloudflareFeature &feature = flow.cloudflare();
    // What an earlier refresh showed.
    const CloudflareDeployment shownDeployment{.stage = u"old"_s};
    const CloudflareTraffic shownTraffic{.todayVisitors = 7};
    const QDateTime shownAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc());
    // The state is filled directly with values that the loopback API never sends: stage "old", 7
    // visitors and a fixed time. Each field then tells whether the refresh replaced it or kept it.
    feature.state()->editCloudflare([&](CloudflareState &state) {
        state.deployment = shownDeployment;
        state.traffic = shownTraffic;
        state.updatedAt = shownAt;
    });
    flow.deploymentsFail = deploymentsFail;
    flow.trafficFails = trafficFails;
    QCoro::waitFor(feature.refreshCloudflare());

    const CloudflareState state = flow.shown();
    if (sentence.isEmpty())
        QVERIFY2(state.status.startsWith(u"Updated "_s), qPrintable(state.status));
    else
        QCOMPARE(state.status, sentence);
    QVERIFY(!state.busy);
    QStringList paths;
    // A request such as "/cf/accounts/acc1/pages/projects/site-a/deployments" becomes
    // "/deployments", the short form used in the rows.
    for (const LoopbackRequest &request : flow.server.requests())
        paths.append(u"/"_s + request.path.section(u'?', 0, 0).section(u'/', -1));
    // Deployments and traffic may reach the server in either order, so the order of arrival is not
    // part of the check.
    paths.sort();
    QCOMPARE(paths, asked);
    // Without a token or a project nothing was loaded, and the checks below are about what a load
    // replaces.
    if (asked.isEmpty())
        return;
    // Deployments alone decide whether the card is stale. When traffic is refused, the status
    // names the missing permission, but the update still counts.
    QCOMPARE(state.stale, deploymentsFail);
    QCOMPARE(state.deployment->stage, deploymentsFail ? u"old"_s : u"deploy"_s);
    // The time of the last update moves on unless the deployments failed; then it has to stay at
    // the earlier time, so the card doesn't claim to be newer than what it shows.
    QCOMPARE(state.updatedAt.has_value() && *state.updatedAt == shownAt, deploymentsFail);
    const bool newTraffic = !zone.isEmpty() && !trafficFails;
    // 40 is the fixture's default for `visitors` and 7 the earlier value. Traffic that was
    // refused, or not asked for because no zone is chosen, leaves the 7 standing.
    QCOMPARE(state.traffic->todayVisitors, newTraffic ? 40 : 7);
}

void tst_CloudflareFeature::newChoiceDuringRefreshShowsItsOwnDeployment()
{
    CloudflareFlow flow(true, {u"acc1"_s, u"site-a"_s, QString()});
    CloudflareFeature &feature = flow.cloudflare();
    // Long enough for the project to change while the answer for site-a is still on its way.
    flow.deploymentDelay = std::chrono::milliseconds(300);
    auto running = feature.refreshCloudflare();
    // Waits until the server has the request. Clearing the delay before that would make the site-a
    // answer fast as well, and the two loads would no longer overlap.
    QTRY_COMPARE(flow.requestsEndingWith(u"/deployments"), 1);
    flow.deploymentDelay = std::chrono::milliseconds(0);
    feature.setCloudflareProject(u"site-b"_s);
    // The first refresh is run to its end, so the late site-a answer has come in before the
    // checks. It must not stay on the card under the name of site-b.
    QCoro::waitFor(std::move(running));
    flow.settleRefresh();
    QTRY_COMPARE(cloudflareFlowCommit(flow), u"site-b"_s);
    QCOMPARE(flow.shown().project, u"site-b"_s);
    QVERIFY(flow.shown().status.startsWith(u"Updated "_s));
}

void tst_CloudflareFeature::buildingDeploymentIsCheckedAgain_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("moduleOn");
    // How many further deployment requests the feature has to send by itself.
    QTest::addColumn<int>("looks");

    QTest::newRow("active") << QByteArray("active") << true << 1;
    // "idle" counts as still building, just like "active"; "success" below is what ends the wait.
    QTest::newRow("idle") << QByteArray("idle") << true << 1;
    QTest::newRow("live") << QByteArray("success") << true << 0;
    // The module is on during both refreshes and goes off afterwards, so a look that is already
    // planned has to notice the change when it falls due.
    QTest::newRow("module turned off") << QByteArray("active") << false << 0;
}

void tst_CloudflareFeature::buildingDeploymentIsCheckedAgain()
{
    QFETCH(QByteArray, status);
    QFETCH(bool, moduleOn);
    QFETCH(int, looks);

    CloudflareFlow flow(true, {u"acc1"_s, u"site-a"_s, QString()});
    CloudflareFeature &feature = flow.cloudflare();
    flow.deployStatus = status;
    // A second refresh during the build moves the look instead of adding one.
    QCoro::waitFor(feature.refreshCloudflare());
    // A look is due 15 seconds after a refresh. The first refresh at 0 plans it for 15, the second
    // at 5 moves it to 20. Advancing by 14 reaches 19, where a look left over from the first
    // refresh would already have shown, and one more second reaches 20.
    flow.context.clock.advance(5);
    QCoro::waitFor(feature.refreshCloudflare());
    // The build finishes before the look is due, so that look finds a live deployment and must not
    // plan another.
    flow.deployStatus = "success";
    flow.server.clearRequests();
    flow.moduleOn = moduleOn;

    flow.context.clock.advance(14);
    QCoreApplication::processEvents();
    QCOMPARE(flow.requestsEndingWith(u"/deployments"), 0);
    // With no look expected there is nothing to wait for; the count at the end of the test covers
    // those rows.
    flow.context.clock.advance(1);
    if (looks > 0)
        QTRY_COMPARE(flow.requestsEndingWith(u"/deployments"), looks);
    flow.settleRefresh();
    // A live deployment ends the watch.
    flow.context.clock.advance(30);
    flow.settleRefresh();
    QCOMPARE(flow.requestsEndingWith(u"/deployments"), looks);
}

void tst_CloudflareFeature::buildWatchEnds()
{
    CloudflareFlow flow(true, {u"acc1"_s, u"site-a"_s, QString()});
    CloudflareFeature &feature = flow.cloudflare();
    // A status that is none of those in the rows above is also watched as a build, so it needs the
    // time limit to come to an end.
    flow.deployStatus = "stuck-in-queue";
    QCoro::waitFor(feature.refreshCloudflare());
    // Every look sees the same build; after half an hour the card stops looking closely.
    int looks = 0;
    for (; looks < 200; ++looks) {
        // The request log is not cleared between rounds, so a look shows as a count higher than
        // before, and an unchanged count means the watch has stopped.
        const qsizetype before = flow.requestsEndingWith(u"/deployments");
        flow.context.clock.advance(15);
        QCoreApplication::processEvents();
        flow.settleRefresh();
        if (flow.requestsEndingWith(u"/deployments") == before)
            break;
    }
    // Half an hour is 1800 seconds, and 1800 / 15 gives 120 looks. One more or less is accepted,
    // so the test doesn't fix whether the look falling exactly on the limit still runs.
    QVERIFY2(looks >= 119 && looks <= 121, qPrintable(QString::number(looks)));
}

void tst_CloudflareFeature::disconnectForgetsChoices()
{
    CloudflareFlow flow(true, {u"acc1"_s, u"site-a"_s, u"z1"_s});
    CloudflareFeature &feature = flow.cloudflare();
    QVERIFY(flow.shown().connected);
    feature.disconnectCloudflare();
    // Compared straight after the call, so the state has to be back to its defaults at once. The
    // keys are removed, not set to empty strings.
    QCOMPARE(flow.shown(), CloudflareState());
    for (const QString &key : {u"cloudflareAccountID"_s, u"cloudflareProject"_s, u"cloudflareZoneID"_s})
        QVERIFY2(!flow.context.settings->contains(key), qPrintable(key));
    // Deleting the keyring item may finish later than the call, so it is waited for.
    QTRY_COMPARE(flow.context.secrets.itemCount(), 0);
}

void tst_CloudflareFeature::viewsCannotAssignTheState()
{
    CloudflareFlow flow(true, {u"acc1"_s, u"site-a"_s, u"z1"_s});
    // Hands the state object to the check with an assignment written as a view would write it; the
    // chosen project has to be unchanged afterwards.
    ReadOnlyStateCheck::assignFromView(flow.cloudflare().state(), "CloudflareFeatureState",
                                       "state.cloudflare = state.cloudflare");
    QCOMPARE(flow.shown().project, u"site-a"_s);
}

} // namespace CloudflareFeatureTest

// Runs on a QCoreApplication, so no display is needed. The include after it brings in the moc
// output, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(CloudflareFeatureTest::tst_CloudflareFeature)
#include "tst_CloudflareFeature.moc"
