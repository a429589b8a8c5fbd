/*
 * Runs the uptime feature with the real checker against pages of a loopback server, whose statuses
 * and delays the tests set per path. Two kinds of time are involved: requests take real time,
 * while the feature's own pauses follow the test clock, so a run ends only if the test keeps
 * moving that clock until the busy flag drops. Results are read from copies of the state,
 * announcements from the recorded banner requests, and desktop notifications from a mock bus
 * service in the one test that needs them.
 */
#include "AsyncTestSupport.h"
#include "DbusMockService.h"
#include "FeatureTestContext.h"
#include "LoopbackHttpServer.h"
#include "ReadOnlyStateCheck.h"
#include "ScaledWaits.h"

#include "CorvaneFeatures/Uptime/UptimeFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/UptimeService.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"

#include <QCoro/QCoroTask>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMetaType>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace UptimeFeatureTest {

namespace {

/// The feature watching pages of a loopback server through the real checker, its desktop
/// notifications sent on `bus` (nowhere by default). Each page answers the statuses of its
/// script in turn (the last one stays), after its delay.
struct UptimeFlow {
    LoopbackHttpServer server;
    FeatureTestContext context;
    DesktopNotifications notifications;
    std::unique_ptr<UptimeFeature> feature;
    QHash<QString, QList<int>> scripts;
    QHash<QString, std::chrono::milliseconds> delays;
    /// The banners asked for, in order.
    QList<SystemEvent> banners;

    explicit UptimeFlow(const QDBusConnection &bus = QDBusConnection(u"no-bus"_s))
        : notifications(bus)
    {
        // A failed QVERIFY would only leave this constructor and let the test go on with a dead
        // server, so the process ends instead.
        if (!server.listen())
            qFatal("loopback server did not start");
        server.setHandler([this](const LoopbackRequest &request) {
            QList<int> &script = scripts[request.path];
            // A status is used up only while another follows it: {503, 200} answers 503 once and
            // 200 from then on, {503} answers 503 to each request. A path without a script answers
            // 200.
            const int status = script.isEmpty() ? 200 : (script.size() > 1 ? script.takeFirst() : script.constFirst());
            LoopbackResponse response{.status = status, .body = "page"};
            // A path without an entry gives zero milliseconds, so it answers without delay.
            response.delay = delays.value(request.path);
            return response;
        });
        feature = std::make_unique<UptimeFeature>(context.context(), UptimeServices{
            .checkAll = [](QList<QString> addresses) {
                return UptimeService::checkAll(std::move(addresses), std::chrono::seconds(10));
            },
            .notifications = [this]() -> DesktopNotifications & { return notifications; },
        });
        QObject::connect(&context.requests, &FeatureRequests::bannerRequested, feature.get(),
                         [this](const SystemEvent &banner) { banners.append(banner); });
        // Loading comes after the banner connection, so a banner requested while loading would be
        // recorded too.
        feature->load(SettingsReader(*context.settings));
    }

    [[nodiscard]] UptimeFeature &uptime() const { return *feature; }
    // A copy of the state at this moment. One kept across a run doesn't follow it, so call this
    // again after each step.
    [[nodiscard]] UptimeState shown() const { return feature->state()->uptime(); }
    [[nodiscard]] QString site(const QString &path) const { return server.url(path).toString(); }

    /// Watches `sites` with the results of an earlier run, as after a launch and one run.
    void watch(const QStringList &sites, const QMap<QString, UptimeCheck> &results = {}) const
    {
        // Changes a copy of the shown state, so its other fields keep their values. Nothing goes
        // to the settings, which lets addingASite tell whether the feature itself stored the list.
        UptimeState state = shown();
        state.sites = sites;
        state.results = results;
        feature->state()->setUptime(state);
    }

    /// Lets time pass on the feature's clock until the running check has ended.
    void finishRun()
    {
        // A failed site waits on the feature's clock before its second request, and that wait
        // begins only after a real answer has arrived. The clock therefore moves in small steps
        // between looks at the state; a single jump made beforehand could pass before the wait
        // starts. With nothing running, the first look ends it.
        QVERIFY(TestWait::until([this] {
            context.clock.advance(0.5);
            return !shown().busy;
        }));
    }

    [[nodiscard]] qsizetype requestsFor(const QString &path) const
    {
        const QList<LoopbackRequest> requests = server.requests();
        return std::count_if(requests.cbegin(), requests.cend(),
                             [&](const LoopbackRequest &each) { return each.path == path; });
    }
};

// The failure text says 500 while the announcement rows serve 503, so a banner showing 503 must
// come from the new run and not from this earlier result.
UptimeCheck check(bool up)
{
    return UptimeCheck{.isUp = up, .error = up ? std::nullopt : std::optional(u"HTTP 500"_s)};
}

} // namespace

/// The uptime feature through the real checker against loopback pages: watching and forgetting
/// sites, the confirmation of a failure, and what is announced.
class tst_UptimeFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedSitesAreWatched();
    void addingASite_data();
    void addingASite();
    void changesAreConfirmedAndAnnounced_data();
    void changesAreConfirmedAndAnnounced();
    void siteRemovedDuringARunGetsNoResult();
    void siteAddedDuringARunWaitsForTheNext();
    void emptyListChecksNothing();
    void noticesReplaceTheSiteOwnAndSoundOnlyWhenDown();
    void viewsCannotAssignTheState();
};

void tst_UptimeFeature::storedSitesAreWatched()
{
    FeatureTestContext context;
    // Not in alphabetical order, so the comparison below also fails if loading sorts the sites.
    const QStringList stored{u"https://b.example.com"_s, u"https://a.example.com"_s};
    context.settings->set(u"uptimeSites"_s, stored);
    // Built with no services at all: loading only has to show the stored sites, without a check or
    // a notification.
    UptimeFeature feature(context.context(), UptimeServices{});
    feature.load(SettingsReader(*context.settings));
    QCOMPARE(QStringList(feature.state()->uptime().sites), stored);
    QVERIFY(feature.state()->uptime().results.isEmpty());
    QVERIFY(!feature.state()->uptime().busy);
}

void tst_UptimeFeature::addingASite_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("sites");
    QTest::addColumn<bool>("checks");

    const QString watched = u"https://status.example.com"_s;
    QTest::newRow("plain http") << u"http://shop.example.com"_s << false << QStringList{watched} << false;
    QTest::newRow("no dot") << u"intranet"_s << false << QStringList{watched} << false;
    // Accepted means that the address is valid, not that it was added. Trimmed, in lower case and
    // without its closing slash it equals the watched one, so the list stays as it is and no check
    // starts.
    QTest::newRow("already watched") << u" HTTPS://Status.Example.com/ "_s << true << QStringList{watched} << false;
    // Port 9 listens nowhere here: the check fails at once, without leaving this computer.
    QTest::newRow("new site") << u"127.0.0.1:9/health"_s << true
                              << QStringList{watched, u"https://127.0.0.1:9/health"_s} << true;
}

void tst_UptimeFeature::addingASite()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QStringList, sites);
    QFETCH(bool, checks);

    UptimeFlow flow;
    UptimeFeature &uptime = flow.uptime();
    flow.watch({u"https://status.example.com"_s});
    QCOMPARE(uptime.addUptimeSite(typed), accepted);
    QCOMPARE(QStringList(flow.shown().sites), sites);
    // Compared before any event is handled, so a check for a new site must have begun within the
    // call.
    QCOMPARE(flow.shown().busy, checks);
    if (accepted && checks)
        QCOMPARE(flow.context.settings->stringList(u"uptimeSites"_s), std::optional(sites));
    else
        QVERIFY(!flow.context.settings->contains(u"uptimeSites"_s));
    flow.finishRun();
    // Two sites are watched after a new one is added, but there is a single result: only the added
    // site is checked. Removing it below empties the results, which shows whose result it was.
    QCOMPARE(flow.shown().results.size(), checks ? 1 : 0);
    // A site's first result is never announced.
    QVERIFY(flow.banners.isEmpty());

    // The last site is the added one where a check ran, and otherwise the one watched from the
    // start. In that second case an empty list must be stored, not the key left out.
    uptime.removeUptimeSite(sites.constLast());
    QVERIFY(!flow.shown().sites.contains(sites.constLast()));
    QVERIFY(flow.shown().results.isEmpty());
    QCOMPARE(flow.context.settings->stringList(u"uptimeSites"_s), std::optional(sites.mid(0, sites.size() - 1)));
    // The call is traced for refused addresses as well.
    QCOMPARE(flow.context.traced.contains(u"addUptimeSite"_s), true);
    QCOMPARE(flow.context.traced.constLast(), u"removeUptimeSite"_s);
}

void tst_UptimeFeature::changesAreConfirmedAndAnnounced_data()
{
    QTest::addColumn<std::optional<bool>>("wasUp");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("upAfter");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("title"); ///< empty: nothing announced

    // A failure is confirmed by a second request before it counts, so 503 then 200 leaves the site
    // up and silent after two requests.
    QTest::newRow("fails once, passes the re-check") << std::optional(true) << QList<int>{503, 200} << true << 2 << QString();
    QTest::newRow("goes down") << std::optional(true) << QList<int>{503, 503} << false << 2 << u"Site down"_s;
    QTest::newRow("comes back up") << std::optional(false) << QList<int>{200} << true << 1 << u"Back up"_s;
    // A site already down gets the second request too, but its state doesn't change, so nothing is
    // announced.
    QTest::newRow("stays down") << std::optional(false) << QList<int>{503} << false << 2 << QString();
    QTest::newRow("first run after launch") << std::optional<bool>() << QList<int>{503} << false << 2 << QString();
}

void tst_UptimeFeature::changesAreConfirmedAndAnnounced()
{
    QFETCH(std::optional<bool>, wasUp);
    QFETCH(QList<int>, statuses);
    QFETCH(bool, upAfter);
    QFETCH(int, requests);
    QFETCH(QString, title);

    UptimeFlow flow;
    UptimeFeature &uptime = flow.uptime();
    const QString watched = flow.site(u"/watched"_s);
    const QString steady = flow.site(u"/steady"_s);
    QMap<QString, UptimeCheck> before{{steady, check(true)}};
    // Without an earlier result the site gets no entry at all, which is different from an entry
    // that says down: there is nothing to compare the first result with.
    if (wasUp)
        before.insert(watched, check(*wasUp));
    flow.watch({watched, steady}, before);
    flow.scripts.insert(u"/watched"_s, statuses);
    QCOMPARE(flow.shown().updatedAt, std::nullopt);

    // Detached rather than waited for: after a failure the run needs the clock to move, and only
    // finishRun moves it.
    Async::detach(uptime.refreshUptime());
    QVERIFY(flow.shown().busy);
    flow.finishRun();

    QCOMPARE(flow.shown().results.value(watched).isUp, upAfter);
    QCOMPARE(flow.requestsFor(u"/watched"_s), requests);
    // A site that was up is not checked again.
    QCOMPARE(flow.requestsFor(u"/steady"_s), 1);
    // The round ends at the feature's time, after the pause a failure waits for.
    QVERIFY(flow.shown().updatedAt.has_value());
    QVERIFY(*flow.shown().updatedAt >= FeatureTestContext::origin());
    if (title.isEmpty()) {
        QVERIFY(flow.banners.isEmpty());
        return;
    }
    QCOMPARE(flow.banners.size(), 1);
    const SystemEvent banner = flow.banners.constFirst();
    QCOMPARE(banner.eyebrow, u"UPTIME"_s);
    QCOMPARE(banner.title, title);
    const QString name = UptimeService::displayName(watched);
    QCOMPARE(banner.detail, upAfter ? name : name + u" · HTTP 503"_s);
    QCOMPARE(banner.symbol, upAfter ? u"checkmark.circle.fill"_s : u"exclamationmark.octagon.fill"_s);
    QVERIFY(!banner.progress && !banner.action && !banner.levelKind);

    // Later runs with the same outcome announce nothing more.
    Async::detach(uptime.refreshUptime());
    flow.finishRun();
    // The last status of a script stays, so the second run meets the same outcome: down remains
    // down, up remains up.
    QCOMPARE(flow.banners.size(), 1);
}

void tst_UptimeFeature::siteRemovedDuringARunGetsNoResult()
{
    UptimeFlow flow;
    UptimeFeature &uptime = flow.uptime();
    const QString slow = flow.site(u"/slow"_s);
    const QString quick = flow.site(u"/quick"_s);
    flow.watch({slow, quick});
    flow.delays.insert(u"/slow"_s, std::chrono::milliseconds(300));
    Async::detach(uptime.refreshUptime());
    // Both requests must have arrived before the removal. The slow page's answer is then still
    // under way and comes back for a site no longer in the list.
    QTRY_COMPARE(flow.server.requests().size(), 2);
    uptime.removeUptimeSite(slow);
    flow.finishRun();
    QCOMPARE(QStringList(flow.shown().sites), QStringList{quick});
    QCOMPARE(flow.shown().results.keys(), QStringList{quick});
}

void tst_UptimeFeature::siteAddedDuringARunWaitsForTheNext()
{
    UptimeFlow flow;
    UptimeFeature &uptime = flow.uptime();
    const QString slow = flow.site(u"/slow"_s);
    flow.watch({slow});
    flow.delays.insert(u"/slow"_s, std::chrono::milliseconds(300));
    Async::detach(uptime.refreshUptime());
    // The address is accepted and listed at once, but the run under way started with the slow page
    // alone and doesn't take it in. Hence two sites and one result.
    QVERIFY(uptime.addUptimeSite(u"https://127.0.0.1:9"_s));
    flow.finishRun();
    QCOMPARE(flow.shown().sites.size(), 2);
    QCOMPARE(flow.shown().results.keys(), QStringList{slow});
}

void tst_UptimeFeature::emptyListChecksNothing()
{
    UptimeFlow flow;
    // Waiting directly is possible here: with no sites there is no failure whose pause would need
    // the clock.
    QCoro::waitFor(flow.uptime().refreshUptime());
    QVERIFY(!flow.shown().busy);
    // A run over an empty list doesn't count as an update, so no time is shown.
    QCOMPARE(flow.shown().updatedAt, std::nullopt);
    QVERIFY(flow.server.requests().isEmpty());
}

void tst_UptimeFeature::noticesReplaceTheSiteOwnAndSoundOnlyWhenDown()
{
    DbusMockService server;
    QVERIFY2(server.startTemplate(u"notification_daemon"_s), qPrintable(server.errorString()));
    UptimeFlow flow(server.connection());
    UptimeFeature &uptime = flow.uptime();
    const QString watched = flow.site(u"/watched"_s);
    // Known as up, so that the first failing run is a change and gets announced.
    flow.watch({watched}, {{watched, check(true)}});

    flow.scripts.insert(u"/watched"_s, {500});
    Async::detach(uptime.refreshUptime());
    flow.finishRun();
    // The bus call may arrive after the run has ended, hence the retrying comparison. It also
    // keeps the second run from starting before the first notification was sent.
    QTRY_COMPARE(server.methodCalls(u"Notify"_s).size(), 1);
    flow.scripts.insert(u"/watched"_s, {200});
    Async::detach(uptime.refreshUptime());
    flow.finishRun();
    QTRY_COMPARE(server.methodCalls(u"Notify"_s).size(), 2);

    const QList<QVariantList> calls = server.methodCalls(u"Notify"_s);
    // Arguments of the desktop Notify call are found by position: 1 is the notification to
    // replace, with 0 for none, 3 the title and 6 the hints, which arrive still packed and need
    // the cast.
    const auto hints = [](const QVariantList &call) {
        return qdbus_cast<QVariantMap>(call.at(6).value<QDBusArgument>());
    };
    // Down: a new notification with the default sound.
    QCOMPARE(calls[0].at(3).toString(), u"Site down"_s);
    QCOMPARE(calls[0].at(1).toUInt(), 0u);
    QVERIFY(!hints(calls[0]).value(u"suppress-sound"_s).toBool());
    // Back up: in place of the site's earlier one, without a sound.
    QCOMPARE(calls[1].at(3).toString(), u"Back up"_s);
    QVERIFY(calls[1].at(1).toUInt() != 0);
    QVERIFY(hints(calls[1]).value(u"suppress-sound"_s).toBool());
}

void tst_UptimeFeature::viewsCannotAssignTheState()
{
    UptimeFlow flow;
    flow.watch({u"https://a.example.com"_s});
    // Assigns the state's own value, which has the right type, so a refusal can only concern the
    // writing itself.
    ReadOnlyStateCheck::assignFromView(flow.uptime().state(), "UptimeFeatureState", "state.uptime = state.uptime");
    QCOMPARE(QStringList(flow.shown().sites), QStringList{u"https://a.example.com"_s});
}

} // namespace UptimeFeatureTest

QTEST_GUILESS_MAIN(UptimeFeatureTest::tst_UptimeFeature)
#include "tst_UptimeFeature.moc"
