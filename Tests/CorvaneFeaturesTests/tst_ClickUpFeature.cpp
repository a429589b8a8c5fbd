/*
 * Runs the feature and its real client against a loopback server and checks what ends up in the
 * state. ClickUpFlowModel joins the three; a test sets the token, view id or filter on the state,
 * starts a reload and then compares tasks, labels, error and the requests the server recorded. An
 * empty view id asks for the assigned tasks by workspace, a set one for the tasks of that view.
 * Tests replace a route to make an answer fail or come late, and they do so before the request it
 * is meant for.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/ClickUp/ClickUpFeature.h"
#include "CorvaneServices/Business/ClickUpClient.h"

#include "ClosedPort.h"
#include "LoopbackHttpServer.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ClickUpFeatureTest {

namespace {

/// A task page with one task per name.
QByteArray clickUpFlowPage(const QStringList &names, std::optional<bool> lastPage = std::nullopt)
{
    QByteArrayList tasks;
    // The name serves as id too and goes into the JSON unescaped, so it must hold no quote or
    // backslash.
    for (const QString &name : names)
        tasks.append("{\"id\":\"" + name.toUtf8() + "\",\"name\":\"" + name.toUtf8()
                     + "\",\"status\":{\"status\":\"to do\"},\"url\":\"https://app.clickup.com/t/x\"}");
    QByteArray body = "{\"tasks\":[" + tasks.join(',') + ']';
    // Without a value the key is left out altogether, which is not the same answer as false. The
    // assigned tasks use that form, the views say true.
    if (lastPage)
        body += *lastPage ? ",\"last_page\":true" : ",\"last_page\":false";
    return body + '}';
}

// Joins name and workspace so that one comparison covers both. For tasks of a view the second part
// is the view's label, as in "s1@Sprint".
QStringList clickUpFlowNames(const QList<ClickUpTask> &tasks)
{
    QStringList names;
    for (const ClickUpTask &task : tasks)
        names.append(task.name + u'@' + task.workspace);
    return names;
}

/// The feature on a real ClickUp client talking to a loopback server. The server knows the user,
/// workspace 900 "Alpha" with tasks a1 and a2, and view "v1" named "Sprint" with task s1.
struct ClickUpFlowModel {
    // Members are destroyed in reverse order. The feature is built on the context and the client,
    // and the client on the server's address, so the server and the context stand first and go
    // last.
    LoopbackHttpServer server;
    FeatureTestContext context;
    std::unique_ptr<ClickUpClient> client;
    std::unique_ptr<ClickUpFeature> clickUp;
    /// How many workspace lists were asked for; answers past `teamAnswers` fail.
    int teamRequests = 0;
    int teamAnswers = 1000;

    /// With `serviceDown`, the client's address is a closed port of this machine.
    explicit ClickUpFlowModel(bool serviceDown = false)
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        server.route("GET", u"/api/v2/user"_s, LoopbackResponse::json("{\"user\":{\"id\":4711}}"));
        server.route("GET", u"/api/v2/team/900/task"_s, LoopbackResponse::json(clickUpFlowPage({u"a1"_s, u"a2"_s})));
        server.route("GET", u"/api/v2/view/v1"_s, LoopbackResponse::json("{\"view\":{\"id\":\"v1\",\"name\":\"Sprint\"}}"));
        server.route("GET", u"/api/v2/view/v1/task"_s, LoopbackResponse::json(clickUpFlowPage({u"s1"_s}, true)));
        // Takes the requests that have no route. The workspace list is answered here because its
        // answer depends on how often it was asked: with teamAnswers at 1, the first request gets
        // Alpha and the second a 500. The query is cut off before the path is compared.
        server.setHandler([this](const LoopbackRequest &request) {
            if (request.path.section(u'?', 0, 0) == "/api/v2/team"_L1)
                return ++teamRequests <= teamAnswers
                           ? LoopbackResponse::json("{\"teams\":[{\"id\":\"900\",\"name\":\"Alpha\"}]}")
                           : LoopbackResponse::json("{}", 500);
            return LoopbackResponse::json("{}", 404);
        });
        const QUrl api = serviceDown ? closedLoopbackURL() : server.url();
        client = std::make_unique<ClickUpClient>(api);
        clickUp = std::make_unique<ClickUpFeature>(context.context(), *client);
    }

    [[nodiscard]] ClickUpFeature &feature() const { return *clickUp; }
    [[nodiscard]] ClickUpState &state() const { return *clickUp->state(); }

    /// Starts a reload and waits until it has stored its outcome.
    void reload() const
    {
        // The syncing flag must be set before this call returns, otherwise the wait below would
        // end at once. A wait that times out leaves only this helper, and the test goes on to its
        // own comparisons.
        feature().refreshClickUp();
        QTRY_VERIFY(!state().clickUpSyncing());
    }

    [[nodiscard]] qsizetype requestsFor(const QString &path) const
    {
        // Compares the whole path without its query, so a request for "/api/v2/view/v1/task" does
        // not count for "/api/v2/view/v1".
        const QList<LoopbackRequest> requests = server.requests();
        return std::count_if(requests.cbegin(), requests.cend(),
                             [&](const LoopbackRequest &each) { return each.path.section(u'?', 0, 0) == path; });
    }
};

const QString assignedFailure = u"ClickUp unavailable. Check the token, its permissions, and your connection."_s;
const QString viewFailure =
    u"ClickUp view unavailable. Check the view id/URL, its permissions, and your connection."_s;

} // namespace

/// The ClickUp feature through the real client: which mode asks what, what a
/// reload stores, the workspace filter and the token check.
class tst_ClickUpFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyTokenSendsNothing();
    void assignedReloadKeepsTheFilterConsistent_data();
    void assignedReloadKeepsTheFilterConsistent();
    void viewNameIsAskedOnce_data();
    void viewNameIsAskedOnce();
    void failedTaskRequestKeepsTheLastList_data();
    void failedTaskRequestKeepsTheLastList();
    void overtakenReloadStoresNothing();
    void filterMatchesExactly();
    void tokenCheck_data();
    void tokenCheck();
    void unreachedCheckKeepsTheSavedToken();
    void lateCheckOfARemovedTokenIsDropped();
    void viewsCannotWriteTheState();
    void tokenStaysOutOfTheMetaObject();
};

void tst_ClickUpFeature::emptyTokenSendsNothing()
{
    ClickUpFlowModel flow;
    // An old task shows that a missing token empties the list, whereas a failed request keeps it.
    flow.state().setClickUpTasks({ClickUpTask{.id = u"old"_s, .name = u"old"_s}});
    flow.feature().refreshClickUp();
    // No wait is needed: without a token the reload is over when the call returns.
    QVERIFY(flow.state().clickUpTasks().isEmpty());
    QCOMPARE(flow.state().clickUpError(), u"Add your ClickUp API token in Integrations."_s);
    QVERIFY(!flow.state().clickUpSyncing());
    // Gives a request that was queued by mistake a chance to go out before the server's record is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(flow.server.requests().isEmpty());
}

void tst_ClickUpFeature::assignedReloadKeepsTheFilterConsistent_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("workspacesFail");
    QTest::addColumn<QString>("filterAfter");
    QTest::addColumn<QStringList>("workspacesAfter");

    const QStringList alpha{u"Alpha"_s};
    QTest::newRow("known workspace stays") << u"Alpha"_s << false << u"Alpha"_s << alpha;
    QTest::newRow("workspace left is cleared") << u"Gone"_s << false << QString() << alpha;
    // The filter is held against the workspace names letter by letter, so "alpha" does not count
    // as "Alpha".
    QTest::newRow("case differs is cleared") << u"alpha"_s << false << QString() << alpha;
    // With no list to hold it against, even a correct filter is cleared. The tasks still arrive,
    // and no error is shown.
    QTest::newRow("workspace list fails quietly") << u"Alpha"_s << true << QString() << QStringList();
}

void tst_ClickUpFeature::assignedReloadKeepsTheFilterConsistent()
{
    QFETCH(QString, filter);
    QFETCH(bool, workspacesFail);
    QFETCH(QString, filterAfter);
    QFETCH(QStringList, workspacesAfter);

    ClickUpFlowModel flow;
    // The task request lists the workspaces itself; only the feature's own request fails.
    flow.teamAnswers = workspacesFail ? 1 : 1000;
    // Set on the state and not through saveClickUpToken, which would also check the token and add
    // requests of its own.
    flow.state().setClickUpToken(u"pk_assigned"_s);
    flow.state().setClickUpWorkspaceFilter(filter);
    flow.reload();

    QCOMPARE(clickUpFlowNames(flow.state().clickUpTasks()), (QStringList{u"a1@Alpha"_s, u"a2@Alpha"_s}));
    QStringList workspaces;
    for (const ClickUpWorkspace &workspace : flow.state().clickUpWorkspaces())
        workspaces.append(workspace.name);
    QCOMPARE(workspaces, workspacesAfter);
    QCOMPARE(flow.state().clickUpWorkspaceFilter(), filterAfter);
    // Two in each row: either the filter stayed on Alpha and both tasks match it, or it was
    // cleared and hides nothing.
    QCOMPARE(flow.feature().visibleClickUpTasks().size(), 2);
    QCOMPARE(flow.state().clickUpError(), std::nullopt);
    QVERIFY(flow.state().clickUpUpdatedAt().has_value());
    QCOMPARE(flow.server.requests().constFirst().header("Authorization"), "pk_assigned");
    // The trace may tell of the reload but must not contain the token.
    QVERIFY(!flow.context.traced.join(u' ').contains(u"pk_assigned"_s));
}

void tst_ClickUpFeature::viewNameIsAskedOnce_data()
{
    QTest::addColumn<bool>("nameAnswers");
    QTest::addColumn<QString>("label");

    QTest::newRow("named view") << true << u"Sprint"_s;
    QTest::newRow("name lookup fails") << false << u"View"_s;
}

void tst_ClickUpFeature::viewNameIsAskedOnce()
{
    QFETCH(bool, nameAnswers);
    QFETCH(QString, label);

    ClickUpFlowModel flow;
    // Only the name lookup is refused. The view's tasks still answer, so the reload succeeds and
    // the label falls back to "View".
    if (!nameAnswers)
        flow.server.route("GET", u"/api/v2/view/v1"_s, LoopbackResponse::json("{}", 403));
    flow.state().setClickUpToken(u"pk_view"_s);
    // Leftovers of the assigned mode. A reload of a view has to drop both, because a filter on
    // Alpha would hide a task labelled "s1@Sprint".
    flow.state().setClickUpWorkspaces({ClickUpWorkspace{.id = u"900"_s, .name = u"Alpha"_s}});
    flow.state().setClickUpWorkspaceFilter(u"Alpha"_s);
    flow.state().setClickUpViewID(u"v1"_s);
    flow.reload();

    QCOMPARE(clickUpFlowNames(flow.state().clickUpTasks()), QStringList{u"s1@"_s + label});
    QCOMPARE(flow.state().clickUpViewName(), label);
    QVERIFY(flow.state().clickUpWorkspaces().isEmpty());
    QCOMPARE(flow.state().clickUpWorkspaceFilter(), QString());
    QCOMPARE(flow.state().clickUpError(), std::nullopt);

    flow.reload();
    // Two reloads ask for the tasks twice but for the name once. That holds for the refused lookup
    // too: the fallback label is kept and not asked for again.
    QCOMPARE(flow.requestsFor(u"/api/v2/view/v1"_s), 1);
    QCOMPARE(flow.requestsFor(u"/api/v2/view/v1/task"_s), 2);
    QCOMPARE(flow.requestsFor(u"/api/v2/team"_s), 0);
    QCOMPARE(clickUpFlowNames(flow.state().clickUpTasks()), QStringList{u"s1@"_s + label});
}

void tst_ClickUpFeature::failedTaskRequestKeepsTheLastList_data()
{
    QTest::addColumn<QString>("viewID");
    QTest::addColumn<QString>("taskPath");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("assigned") << QString() << u"/api/v2/team/900/task"_s << assignedFailure;
    QTest::newRow("view") << u"v1"_s << u"/api/v2/view/v1/task"_s << viewFailure;
}

void tst_ClickUpFeature::failedTaskRequestKeepsTheLastList()
{
    QFETCH(QString, viewID);
    QFETCH(QString, taskPath);
    QFETCH(QString, sentence);

    ClickUpFlowModel flow;
    flow.state().setClickUpToken(u"pk_fail"_s);
    flow.state().setClickUpViewID(viewID);
    flow.reload();
    const QList<ClickUpTask> loaded = flow.state().clickUpTasks();
    // Makes sure there is something to keep, a1 and a2 or s1, so that the last comparison is not
    // between two empty lists.
    QCOMPARE(loaded.size(), viewID.isEmpty() ? 2 : 1);

    // Replaces the route after the first reload, so only the second one fails. The server's own
    // error text is not shown; the sentence for the mode is.
    flow.server.route("GET", taskPath, LoopbackResponse::json("{\"err\":\"Token invalid\"}", 401));
    flow.reload();
    QCOMPARE(flow.state().clickUpError(), sentence);
    QCOMPARE(flow.state().clickUpTasks(), loaded);
}

void tst_ClickUpFeature::overtakenReloadStoresNothing()
{
    ClickUpFlowModel flow;
    // The first reload's answer comes back while the second's is still on its way.
    LoopbackResponse first = LoopbackResponse::json(clickUpFlowPage({u"first"_s}));
    // With 100 ms against 400 ms, and the first request sent earlier, the first answer arrives at
    // least about 300 ms before the second.
    first.delay = std::chrono::milliseconds(100);
    LoopbackResponse second = LoopbackResponse::json(clickUpFlowPage({u"second"_s}, true));
    second.delay = std::chrono::milliseconds(400);
    flow.server.route("GET", u"/api/v2/team/900/task"_s, first);
    flow.server.route("GET", u"/api/v2/view/v2/task"_s, second);
    flow.state().setClickUpToken(u"pk_twice"_s);
    flow.feature().refreshClickUp();
    // The first reload must have got as far as its task request before the mode changes, or there
    // would be no late answer to drop.
    QTRY_COMPARE(flow.requestsFor(u"/api/v2/team/900/task"_s), 1);

    flow.state().setClickUpViewID(u"v2"_s);
    // With the name already known, v2 needs no lookup, for which the server has no route.
    flow.state().setClickUpViewName(u"Second"_s);
    flow.feature().refreshClickUp();
    // The first reload must leave this flag alone when it ends. If it cleared it, the wait would
    // stop early and the second list would not be there yet.
    QTRY_VERIFY(!flow.state().clickUpSyncing());
    QCOMPARE(clickUpFlowNames(flow.state().clickUpTasks()), QStringList{u"second@Second"_s});
}

void tst_ClickUpFeature::filterMatchesExactly()
{
    ClickUpFlowModel flow;
    ClickUpFeature &feature = flow.feature();
    ClickUpState &state = flow.state();
    state.setClickUpTasks({ClickUpTask{.id = u"1"_s, .name = u"one"_s, .workspace = u"Design"_s},
                           ClickUpTask{.id = u"2"_s, .name = u"two"_s, .workspace = u"design"_s},
                           ClickUpTask{.id = u"3"_s, .name = u"three"_s, .workspace = u"Design"_s}});
    // No filter is set, so all three tasks are visible.
    QCOMPARE(feature.visibleClickUpTasks().size(), 3);

    QSignalSpy changes(&state, &ClickUpState::clickUpWorkspaceFilterChanged);
    feature.setClickUpWorkspaceFilter(u"Design"_s);
    QCOMPARE(clickUpFlowNames(feature.visibleClickUpTasks()), (QStringList{u"one@Design"_s, u"three@Design"_s}));
    // Setting the same filter again is no change, so the spy still counts one signal.
    feature.setClickUpWorkspaceFilter(u"Design"_s);
    QCOMPARE(changes.size(), 1);
    // Filtering works on the tasks already loaded and asks the server nothing.
    QVERIFY(flow.server.requests().isEmpty());
}

void tst_ClickUpFeature::tokenCheck_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<CredentialCheck>("check");

    QTest::newRow("accepted") << 200 << CredentialCheck::accepted;
    QTest::newRow("refused") << 401 << CredentialCheck::refused;
}

void tst_ClickUpFeature::tokenCheck()
{
    QFETCH(int, status);
    QFETCH(CredentialCheck, check);

    ClickUpFlowModel flow;
    // The body is the same in both rows, so the status alone decides between accepted and refused.
    flow.server.route("GET", u"/api/v2/user"_s, LoopbackResponse::json("{\"user\":{\"id\":4711}}", status));
    flow.state().setClickUpToken(u"pk_check"_s);
    QCOMPARE(QCoro::waitFor(flow.feature().verifyClickUp()), check);
    // The check is one request and no reload: it sets neither the error sentence nor the syncing
    // flag.
    QCOMPARE(flow.server.requests().size(), 1);
    QCOMPARE(flow.state().clickUpError(), std::nullopt);
    QVERIFY(!flow.state().clickUpSyncing());
}

void tst_ClickUpFeature::unreachedCheckKeepsTheSavedToken()
{
    // At a closed port the connection fails without any HTTP status, which must be told apart from
    // a 401.
    ClickUpFlowModel flow(true);
    flow.feature().saveClickUpToken(u"pk_offline"_s);
    // Offline says nothing of the token: it stays saved and is not called invalid.
    QTRY_COMPARE(flow.state().clickUpCheck(), u"Couldn't check: offline"_s);
    QVERIFY(flow.state().clickUpTokenSaved());
    QCOMPARE(flow.state().clickUpToken(), u"pk_offline"_s);
}

void tst_ClickUpFeature::lateCheckOfARemovedTokenIsDropped()
{
    ClickUpFlowModel flow;
    // Holding the answers keeps the check under way while the token is removed.
    flow.server.holdAnswers();
    flow.feature().saveClickUpToken(u"pk_gone"_s);
    // Saving a token leads to more than one request for the user. Waiting for two makes sure they
    // are held at the server before the token goes.
    QTRY_VERIFY(flow.requestsFor(u"/api/v2/user"_s) >= 2);
    flow.feature().saveClickUpToken(QString());
    QTRY_COMPARE(flow.state().clickUpCheck(), u"Not connected"_s);
    // The removed token's check answers now; a check sent after it is a barrier behind it.
    flow.server.releaseAnswers();
    // The route answers 200 whatever token is sent, so accepted here shows only that this later
    // answer has come back.
    QCOMPARE(QCoro::waitFor(flow.feature().verifyClickUp()), CredentialCheck::accepted);
    QCOMPARE(flow.state().clickUpCheck(), u"Not connected"_s);
    QVERIFY(!flow.state().clickUpTokenSaved());
}

void tst_ClickUpFeature::viewsCannotWriteTheState()
{
    ClickUpFlowModel flow;
    // A view's assignment fails and changes nothing.
    ReadOnlyStateCheck::assignFromView(&flow.state(), "ClickUpState", "state.clickUpViewID = \"v9\"");
    QCOMPARE(flow.state().clickUpViewID(), QString());
}

void tst_ClickUpFeature::tokenStaysOutOfTheMetaObject()
{
    ClickUpFlowModel flow;
    flow.state().setClickUpToken(u"pk_secret"_s);
    QVERIFY(flow.state().clickUpTokenSaved());
    const QMetaObject *meta = flow.state().metaObject();
    QCOMPARE(meta->indexOfProperty("clickUpToken"), -1);
    // Starts at the class's own properties, leaving out those of its bases, and goes through them
    // by index, so a property added later is checked as well.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QVariant read = meta->property(i).read(&flow.state());
        QVERIFY(!read.toString().contains(u"secret"_s));
    }
    // Not through the fixtures' writer either.
    QVERIFY(!flow.state().assign("clickUpToken"_L1, u"replaced"_s));
    QCOMPARE(flow.state().clickUpToken(), u"pk_secret"_s);
}

} // namespace ClickUpFeatureTest

QTEST_GUILESS_MAIN(ClickUpFeatureTest::tst_ClickUpFeature)
#include "tst_ClickUpFeature.moc"
