/*
 * Runs the model's uptime checks against pages of a loopback server and looks at the results, the
 * stored site list, the banners and the desktop notifications. A test puts sites and earlier
 * results into the state, scripts the status codes of the pages, starts a run and then moves the
 * model's clock until the run is over. A page that fails is asked a second time within the run,
 * and only a change from a known earlier result is announced. The scripts and delays are read when
 * a request arrives, so they have to be in place before the run starts.
 */
#include "ModelUnderTest.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Business/UptimeService.h"

#include "DbusMockService.h"
#include "LoopbackHttpServer.h"

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMetaType>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace UptimeWorkflowTest {

namespace {

/// A model watching pages of a loopback server. Each page answers the statuses of its script
/// in turn (the last one stays), after `delay`.
struct UptimeFlowModel {
    // Declared before the model, so it is destroyed after it. The handler and the signal
    // connection below both hold `this`, so the struct must stay where it was built.
    LoopbackHttpServer server;
    std::unique_ptr<ModelUnderTest> test;
    // Keyed by path, as in `/watched`, while the model's sites and results are keyed by the full
    // address that `site()` gives.
    QHash<QString, QList<int>> scripts;
    QHash<QString, std::chrono::milliseconds> delays;
    /// The uptime banners shown, in order.
    QList<SystemEvent> banners;

    /// Desktop notifications go to `notificationBus` when given, else nowhere.
    explicit UptimeFlowModel(const std::optional<QDBusConnection> &notificationBus = std::nullopt)
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        server.setHandler([this](const LoopbackRequest &request) {
            // A path without a script gets an empty list here and answers 200. With {503, 200} the
            // first request takes 503 off the list, and the second and all later ones get 200,
            // since the last entry is read but not removed.
            QList<int> &script = scripts[request.path];
            const int status = script.isEmpty() ? 200 : (script.size() > 1 ? script.takeFirst() : script.constFirst());
            LoopbackResponse response{.status = status, .body = "page"};
            response.delay = delays.value(request.path);
            return response;
        });
        test = std::make_unique<ModelUnderTest>([&notificationBus](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {});
            if (notificationBus)
                factory.notificationBus = *notificationBus;
        });
        test->settleAndForget();
        // Connected after the model has settled, so nothing shown during its start is counted. The
        // signal also comes when there is no event to show, hence the test of `shown`; other
        // banners are told apart by their eyebrow.
        QObject::connect(test->model.get(), &AppModel::systemEventChanged, test->model.get(), [this] {
            const std::optional<SystemEvent> shown = test->model->systemEvent();
            if (shown && shown->eyebrow == u"UPTIME"_s)
                banners.append(*shown);
        });
    }

    [[nodiscard]] AppModel &model() const { return *test->model; }
    [[nodiscard]] QString site(const QString &path) const { return server.url(path).toString(); }

    /// Watches `sites` with the results of an earlier run, as after a launch and one run.
    void watch(const QStringList &sites, const QMap<QString, UptimeCheck> &results = {}) const
    {
        model().editUptime([&](UptimeState &state) {
            state.sites = sites;
            state.results = results;
        });
    }

    /// Lets time pass on the model's clock until the running check has ended.
    void finishRun() const
    {
        QVERIFY(TestWait::until([this] {
            test->factory->manualClock.advance(0.5);
            return !model().uptime().busy;
        }));
    }

    // Counts over the whole life of the server, so the number covers all runs so far and not just
    // the last one.
    [[nodiscard]] qsizetype requestsFor(const QString &path) const
    {
        const QList<LoopbackRequest> requests = server.requests();
        return std::count_if(requests.cbegin(), requests.cend(),
                             [&](const LoopbackRequest &each) { return each.path == path; });
    }
};

UptimeCheck uptimeFlowCheck(bool up)
{
    return UptimeCheck{.isUp = up, .error = up ? std::nullopt : std::optional(u"HTTP 500"_s)};
}

} // namespace

/// The uptime workflow of the model through the real checker against loopback pages:
/// watching and forgetting sites, the confirmation of a failure, and what is announced.
class tst_UptimeWorkflow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addingASite_data();
    void addingASite();
    void changesAreConfirmedAndAnnounced_data();
    void changesAreConfirmedAndAnnounced();
    void siteRemovedDuringARunGetsNoResult();
    void siteAddedDuringARunWaitsForTheNext();
    void emptyListChecksNothing();
    void noticesReplaceTheSiteOwnAndSoundOnlyWhenDown();
};

void tst_UptimeWorkflow::addingASite_data()
{
    QTest::addColumn<QString>("typed");
    // `accepted` is what addUptimeSite returns, `checks` whether a run starts. They differ for a
    // site already in the list, which is accepted but not checked again.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("sites");
    QTest::addColumn<bool>("checks");

    const QString watched = u"https://status.example.com"_s;
    QTest::newRow("plain http") << u"http://shop.example.com"_s << false << QStringList{watched} << false;
    QTest::newRow("no dot") << u"intranet"_s << false << QStringList{watched} << false;
    // Without the spaces, the capitals and the final slash this is the watched address, so the
    // list must stay at one entry.
    QTest::newRow("already watched") << u" HTTPS://Status.Example.com/ "_s << true << QStringList{watched} << false;
    // Port 9 listens nowhere here: the check fails at once, without leaving this computer.
    QTest::newRow("new site") << u"127.0.0.1:9/health"_s << true
                              << QStringList{watched, u"https://127.0.0.1:9/health"_s} << true;
}

void tst_UptimeWorkflow::addingASite()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QStringList, sites);
    QFETCH(bool, checks);

    UptimeFlowModel flow;
    AppModel &model = flow.model();
    flow.watch({u"https://status.example.com"_s});
    QCOMPARE(model.addUptimeSite(typed), accepted);
    QCOMPARE(QStringList(model.uptime().sites), sites);
    // Read right after the call: for a new site the run has begun by the time addUptimeSite
    // returns.
    QCOMPARE(model.uptime().busy, checks);
    // Only a list that really grew is stored. A refused or repeated address must leave the key
    // absent.
    if (accepted && checks)
        QCOMPARE(flow.test->factory->defaults().stringList(u"uptimeSites"_s), std::optional(sites));
    else
        QVERIFY(!flow.test->factory->defaults().contains(u"uptimeSites"_s));
    flow.finishRun();
    // One result and not two: adding a site checks the new site alone, not the one already
    // watched.
    QCOMPARE(model.uptime().results.size(), checks ? 1 : 0);
    // A site's first result is never announced.
    QVERIFY(flow.banners.isEmpty());

    // The last entry is the new site in the last row and the watched site in the others. Its
    // result must go with it.
    model.removeUptimeSite(sites.constLast());
    QVERIFY(!model.uptime().sites.contains(sites.constLast()));
    QVERIFY(model.uptime().results.isEmpty());
    // Removing the only site stores an empty list and does not drop the key: one site gives mid(0,
    // 0). In the last row the watched site remains stored.
    QCOMPARE(flow.test->factory->defaults().stringList(u"uptimeSites"_s), std::optional(sites.mid(0, sites.size() - 1)));
}

void tst_UptimeWorkflow::changesAreConfirmedAndAnnounced_data()
{
    // An empty value means that the site has no earlier result, as opposed to one that was down.
    QTest::addColumn<std::optional<bool>>("wasUp");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("upAfter");
    // The requests to the watched page within one run: two when the first answer is a failure, one
    // when it is a success.
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("title"); ///< empty: nothing announced

    QTest::newRow("fails once, passes the re-check") << std::optional(true) << QList<int>{503, 200} << true << 2 << QString();
    QTest::newRow("goes down") << std::optional(true) << QList<int>{503, 503} << false << 2 << u"Site down"_s;
    QTest::newRow("comes back up") << std::optional(false) << QList<int>{200} << true << 1 << u"Back up"_s;
    // One status is enough for both requests, since the last one of a script stays.
    QTest::newRow("stays down") << std::optional(false) << QList<int>{503} << false << 2 << QString();
    QTest::newRow("first run after launch") << std::optional<bool>() << QList<int>{503} << false << 2 << QString();
}

void tst_UptimeWorkflow::changesAreConfirmedAndAnnounced()
{
    QFETCH(std::optional<bool>, wasUp);
    QFETCH(QList<int>, statuses);
    QFETCH(bool, upAfter);
    QFETCH(int, requests);
    QFETCH(QString, title);

    UptimeFlowModel flow;
    AppModel &model = flow.model();
    const QString watched = flow.site(u"/watched"_s);
    const QString steady = flow.site(u"/steady"_s);
    // The second site is up before and after. It shows that the repeated request goes to the
    // failed site only and that an unchanged site adds no banner.
    QMap<QString, UptimeCheck> before{{steady, uptimeFlowCheck(true)}};
    if (wasUp)
        before.insert(watched, uptimeFlowCheck(*wasUp));
    flow.watch({watched, steady}, before);
    flow.scripts.insert(u"/watched"_s, statuses);
    const std::optional<QDateTime> updatedBefore = model.uptime().updatedAt;

    // Starts the run without waiting for it; `busy` must already be true when the call returns.
    Async::detach(model.refreshUptime());
    QVERIFY(model.uptime().busy);
    flow.finishRun();

    QCOMPARE(model.uptime().results.value(watched).isUp, upAfter);
    QCOMPARE(flow.requestsFor(u"/watched"_s), requests);
    // A site that was up is not checked again.
    QCOMPARE(flow.requestsFor(u"/steady"_s), 1);
    QVERIFY(model.uptime().updatedAt != updatedBefore);
    if (title.isEmpty()) {
        QVERIFY(flow.banners.isEmpty());
        return;
    }
    QCOMPARE(flow.banners.size(), 1);
    const SystemEvent banner = flow.banners.constFirst();
    QCOMPARE(banner.title, title);
    const QString name = UptimeService::displayName(watched);
    // While the site is down, the detail also carries the reason, for example ` · HTTP 503` after
    // the name.
    QCOMPARE(banner.detail, upAfter ? name : name + u" · HTTP 503"_s);
    QCOMPARE(banner.symbol, upAfter ? u"checkmark.circle.fill"_s : u"exclamationmark.octagon.fill"_s);
    QVERIFY(!banner.progress && !banner.action && !banner.levelKind);

    // Later runs with the same outcome announce nothing more.
    Async::detach(model.refreshUptime());
    // The script has shrunk to its last status by now, so this run sees the same outcome: 503
    // again after {503, 503}, or 200 again.
    flow.finishRun();
    QCOMPARE(flow.banners.size(), 1);
}

void tst_UptimeWorkflow::siteRemovedDuringARunGetsNoResult()
{
    UptimeFlowModel flow;
    AppModel &model = flow.model();
    const QString slow = flow.site(u"/slow"_s);
    const QString quick = flow.site(u"/quick"_s);
    flow.watch({slow, quick});
    // The delay is real time on the server and leaves the run open long enough for the removal
    // below.
    flow.delays.insert(u"/slow"_s, std::chrono::milliseconds(300));
    Async::detach(model.refreshUptime());
    // Both requests must have arrived before the site is removed. Otherwise the run might not have
    // asked the slow page at all, and the test would not show that a late answer is dropped.
    QTRY_COMPARE(flow.server.requests().size(), 2);
    model.removeUptimeSite(slow);
    flow.finishRun();
    QCOMPARE(QStringList(model.uptime().sites), QStringList{quick});
    QCOMPARE(model.uptime().results.keys(), QStringList{quick});
}

void tst_UptimeWorkflow::siteAddedDuringARunWaitsForTheNext()
{
    UptimeFlowModel flow;
    AppModel &model = flow.model();
    const QString slow = flow.site(u"/slow"_s);
    flow.watch({slow});
    flow.delays.insert(u"/slow"_s, std::chrono::milliseconds(300));
    Async::detach(model.refreshUptime());
    // An idle model would check a new site at once, as in `addingASite`. Here a run is under way,
    // so the site is accepted and listed but gets no result from it.
    QVERIFY(model.addUptimeSite(u"https://127.0.0.1:9"_s));
    flow.finishRun();
    QCOMPARE(model.uptime().sites.size(), 2);
    QCOMPARE(model.uptime().results.keys(), QStringList{slow});
}

void tst_UptimeWorkflow::emptyListChecksNothing()
{
    UptimeFlowModel flow;
    AppModel &model = flow.model();
    // Awaited and not detached: with no sites the call must end without the clock being moved.
    QCoro::waitFor(model.refreshUptime());
    QVERIFY(!model.uptime().busy);
    QCOMPARE(model.uptime().updatedAt, std::nullopt);
    QVERIFY(flow.server.requests().isEmpty());
}

void tst_UptimeWorkflow::noticesReplaceTheSiteOwnAndSoundOnlyWhenDown()
{
    DbusMockService server;
    QVERIFY2(server.startTemplate(u"notification_daemon"_s), qPrintable(server.errorString()));
    // Declared after the mock service, so the model is gone before the bus it sends to.
    UptimeFlowModel flow(server.connection());
    AppModel &model = flow.model();
    const QString watched = flow.site(u"/watched"_s);
    // The earlier result is needed: without it the failure would be a first result, which is not
    // announced.
    flow.watch({watched}, {{watched, uptimeFlowCheck(true)}});

    flow.scripts.insert(u"/watched"_s, {500});
    Async::detach(model.refreshUptime());
    flow.finishRun();
    // The call crosses the bus, so it may arrive after the run has ended; hence the retrying
    // compare.
    QTRY_COMPARE(server.methodCalls(u"Notify"_s).size(), 1);
    flow.scripts.insert(u"/watched"_s, {200});
    Async::detach(model.refreshUptime());
    flow.finishRun();
    QTRY_COMPARE(server.methodCalls(u"Notify"_s).size(), 2);

    const QList<QVariantList> calls = server.methodCalls(u"Notify"_s);
    // The hints are the seventh argument of Notify. They arrive still marshalled as a D-Bus map
    // and have to be cast before a key can be read.
    const auto hints = [](const QVariantList &call) {
        return qdbus_cast<QVariantMap>(call.at(6).value<QDBusArgument>());
    };
    // Down: a new notification with the default sound.
    QCOMPARE(calls[0].at(3).toString(), u"Site down"_s);
    // Argument 1 is the identifier of the notification to replace; 0 asks for a new one.
    QCOMPARE(calls[0].at(1).toUInt(), 0u);
    QVERIFY(!hints(calls[0]).value(u"suppress-sound"_s).toBool());
    // Back up: in place of the site's earlier one, without a sound.
    QCOMPARE(calls[1].at(3).toString(), u"Back up"_s);
    QVERIFY(calls[1].at(1).toUInt() != 0);
    QVERIFY(hints(calls[1]).value(u"suppress-sound"_s).toBool());
}

} // namespace UptimeWorkflowTest

QTEST_GUILESS_MAIN(UptimeWorkflowTest::tst_UptimeWorkflow)
#include "tst_UptimeWorkflow.moc"
