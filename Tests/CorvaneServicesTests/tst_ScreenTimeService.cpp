/*
 * Drives ScreenTimeService with hand-made times, a fake frontmost application and in-memory
 * settings, so no test waits for real seconds to pass. A call to sample() normally credits the
 * time since the previous sample to the application that was in front at that previous sample,
 * then returns a snapshot of the day. The tests check the snapshots and the stored keys
 * screenTimeDay, screenTimeTotals and screenTimeNames; stored state is put in place before the
 * service is built. The service works on the store and tracker it is given, so both are declared
 * ahead of it and outlive it. The last test feeds absence from mocked D-Bus services through
 * SystemEventService into setUserAway().
 */
#include "AsyncTestSupport.h"
#include "DbusMockService.h"
#include "CorvaneServices/Events/LogindSessionSource.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QTimeZone>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ScreenTimeServiceTest {

namespace {

// Fixed in UTC so that the day boundary does not depend on the machine's time zone. Nine o'clock
// leaves room for the longest offset used here, 3700 s, without reaching midnight.
const QDateTime morning(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

/// A window system whose frontmost application the test sets.
class FakeTracker : public FrontmostAppTracker
{
public:
    // Empty means that no application is in front. The service sees a change at its next sample,
    // not at the moment of the change.
    std::optional<FrontmostApp> front;
    bool available = true;

    [[nodiscard]] bool isAvailable() const override { return available; }
    [[nodiscard]] std::optional<FrontmostApp> frontmostApp() override { return front; }

    // Leaving out the name gives an application known by its identifier only; regular is false for
    // windows such as panels and docks.
    void show(const QString &id, const std::optional<QString> &name = std::nullopt, bool regular = true)
    {
        front = FrontmostApp{id, name, regular};
    }
};

// Turns seconds after nine o'clock into a time, kept to the millisecond: at(59.5) is 09:00:59.500.
QDateTime at(double seconds)
{
    return morning.addMSecs(static_cast<qint64>(seconds * 1000));
}

// Gives an empty map when the store has none, so a comparison with an empty map cannot tell
// "written empty" from "never written".
QVariantMap storedTotals(const SettingsStore &store)
{
    return store.map(u"screenTimeTotals"_s).value_or(QVariantMap{});
}

} // namespace

class tst_ScreenTimeService : public QObject
{
    Q_OBJECT

private slots:
    void firstSampleRecordsAndWrites();
    void creditIsTheWholeInterval_data();
    void creditIsTheWholeInterval();
    void intervalGoesToTheEarlierApplication();
    void untrackedApplications_data();
    void untrackedApplications();
    void ownApplicationIsNeverCounted();
    void listHoldsTheTopFive();
    void midnightStartsAfresh();
    void writesAtMostEveryThirtySeconds();
    void relaunchOnTheSameDayContinues();
    void storedDataOfTheWrongKind();
    void staleDayIsIgnoredAndOverwritten();
    void resetEmptiesAndWritesAtOnce();
    void noFrontmostApplicationCountsNothing();
    void awayTimeIsNobodys();
    void awayFromTheSessionForTenMinutesCreditsNothing_data();
    void awayFromTheSessionForTenMinutesCreditsNothing();
};

void tst_ScreenTimeService::firstSampleRecordsAndWrites()
{
    const auto store = SettingsStore::inMemory();
    FakeTracker tracker;
    tracker.show(u"org.gnome.TextEditor"_s, u"Text Editor"_s);
    ScreenTimeService service(*store, tracker, at(0));
    QVERIFY(store->keys().isEmpty()); // creation writes nothing

    // The service was created at 0 s and is first sampled at 5 s, yet the total stays 0: an
    // interval starts at a sample, not at creation.
    const ScreenTimeSnapshot first = service.sample(at(5));
    QCOMPARE(first.foregroundAppName, std::optional(u"Text Editor"_s));
    QCOMPARE(first.totalSeconds, 0.0);
    QVERIFY(first.apps.isEmpty());
    // The day is stored as its midnight in UTC, not as the time of the sample.
    QCOMPARE(store->dateValue(u"screenTimeDay"_s), std::optional(QDateTime(morning.date(), QTime(0, 0), QTimeZone::utc())));
    // The name is stored with the first sighting, before the application has any credited time.
    QCOMPARE(store->map(u"screenTimeNames"_s), std::optional(QVariantMap{{u"org.gnome.TextEditor"_s, u"Text Editor"_s}}));
}

void tst_ScreenTimeService::creditIsTheWholeInterval_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<double>("credited");
    QTest::newRow("3 seconds") << 3.0 << 3.0;
    QTest::newRow("exactly 10 seconds") << 10.0 << 10.0;
    // Samples come with changes, not on a pace: an hour in one window is an hour.
    QTest::newRow("an hour without a change") << 3600.0 << 3600.0;
    // The second sample comes at 60 s, before the first at 100 s. The interval of -40 s must not
    // reduce the total.
    QTest::newRow("a clock set back counts 0") << -40.0 << 0.0;
}

void tst_ScreenTimeService::creditIsTheWholeInterval()
{
    QFETCH(double, gap);
    QFETCH(double, credited);

    const auto store = SettingsStore::inMemory();
    FakeTracker tracker;
    tracker.show(u"firefox"_s, u"Firefox"_s);
    // Starting at 100 s keeps the second sample of the backward row on the same day and after nine
    // o'clock.
    ScreenTimeService service(*store, tracker, at(100));
    service.sample(at(100));
    const ScreenTimeSnapshot snapshot = service.sample(at(100 + gap));
    // The entry exists even when nothing was credited.
    QCOMPARE(snapshot.apps, (QList<ScreenTimeApp>{{u"firefox"_s, u"Firefox"_s, credited}}));
    QCOMPARE(snapshot.totalSeconds, credited);
    // Holds in the backward row as well: an application with 0 seconds can still be the top one.
    QCOMPARE(snapshot.topAppName, std::optional(u"Firefox"_s));
    QCOMPARE(snapshot.topAppSeconds, credited);
}

void tst_ScreenTimeService::intervalGoesToTheEarlierApplication()
{
    const auto store = SettingsStore::inMemory();
    FakeTracker tracker;
    tracker.show(u"a"_s, u"A"_s);
    ScreenTimeService service(*store, tracker, at(0));
    service.sample(at(0));
    tracker.show(u"b"_s, u"B"_s);
    ScreenTimeSnapshot snapshot = service.sample(at(4));
    // The 4 seconds belong to "a", which was in front when they began. "b" is already the
    // foreground application but has no entry yet.
    QCOMPARE(snapshot.apps, (QList<ScreenTimeApp>{{u"a"_s, u"A"_s, 4}}));
    QCOMPARE(snapshot.foregroundAppName, std::optional(u"B"_s));
    snapshot = service.sample(at(9));
    // The list is ordered by time, longest first, so "b" with 5 s moves ahead of "a" with 4 s.
    QCOMPARE(snapshot.apps, (QList<ScreenTimeApp>{{u"b"_s, u"B"_s, 5}, {u"a"_s, u"A"_s, 4}}));
    QCOMPARE(snapshot.totalSeconds, 9.0);
}

void tst_ScreenTimeService::untrackedApplications_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("regular");
    // The window counts as regular here, so it is the identifier that rules it out, whatever its
    // letter case.
    QTest::newRow("login window in any case") << u"COM.APPLE.loginwindow"_s << true;
    QTest::newRow("a screen saver") << u"com.apple.ScreenSaver.Engine"_s << true;
    // The opposite case: only the regular flag rules this one out.
    QTest::newRow("a panel or dock window") << u"org.kde.plasmashell"_s << false;
    QTest::newRow("no identifier") << QString() << true;
}

void tst_ScreenTimeService::untrackedApplications()
{
    QFETCH(QString, id);
    QFETCH(bool, regular);

    const auto store = SettingsStore::inMemory();
    FakeTracker tracker;
    tracker.show(u"a"_s, u"A"_s);
    ScreenTimeService service(*store, tracker, at(0));
    service.sample(at(0));
    tracker.show(id, u"Untracked"_s, regular);
    ScreenTimeSnapshot snapshot = service.sample(at(2));
    // An untracked application is not reported as the foreground one either, though the tracker
    // does return it.
    QCOMPARE(snapshot.foregroundAppName, std::nullopt);
    tracker.show(u"a"_s, u"A"_s);
    snapshot = service.sample(at(8)); // the 6 seconds in between go to nobody
    // Only the interval from 0 to 2 s counts; "a" is in front again at 8 s but gets nothing for
    // the time before that sample.
    QCOMPARE(snapshot.apps, (QList<ScreenTimeApp>{{u"a"_s, u"A"_s, 2}}));
    QVERIFY(!storedTotals(*store).contains(id));
}

void tst_ScreenTimeService::ownApplicationIsNeverCounted()
{
    // The second argument is this application's own identifier; without one there is nothing to
    // exclude, so the same identifier is accepted.
    QVERIFY(ScreenTimeService::isTrackableBundleID(u"com.corvane.native"_s, std::nullopt));
    QVERIFY(!ScreenTimeService::isTrackableBundleID(u"com.corvane.native"_s, u"com.corvane.native"_s));
    // The comparison with the own identifier is exact.
    QVERIFY(ScreenTimeService::isTrackableBundleID(u"Com.Corvane.Native"_s, u"com.corvane.native"_s));
    QVERIFY(!ScreenTimeService::isTrackableBundleID(u"com.apple.screensaver"_s, std::nullopt));

    // Stored totals of this application (say, from before it had its name) are dropped on load.
    QGuiApplication::setDesktopFileName(u"com.corvane.native"_s);
    const auto store = SettingsStore::inMemory();
    store->set(u"screenTimeDay"_s, QDateTime(morning.date(), QTime(0, 0), QTimeZone::utc()));
    // No names are stored with these totals, so "a" is later listed under its identifier.
    store->set(u"screenTimeTotals"_s, QVariantMap{{u"com.corvane.native"_s, 50.0}, {u"a"_s, 5.0}});
    FakeTracker tracker;
    tracker.show(u"com.corvane.native"_s, u"Corvane"_s);
    ScreenTimeService service(*store, tracker, at(0));
    service.sample(at(0));
    const ScreenTimeSnapshot snapshot = service.sample(at(5));
    // The desktop file name is process-wide. It is put back before the checks because a failed
    // check returns at once and would leave it set for the tests that follow.
    QGuiApplication::setDesktopFileName(QString());
    // The stored 50 s are gone, and the 5 s spent in this application were added to nobody: "a"
    // keeps just its stored 5 s.
    QCOMPARE(snapshot.apps, (QList<ScreenTimeApp>{{u"a"_s, u"a"_s, 5}}));
    QCOMPARE(snapshot.foregroundAppName, std::nullopt);
}

void tst_ScreenTimeService::listHoldsTheTopFive()
{
    const auto store = SettingsStore::inMemory();
    FakeTracker tracker;
    ScreenTimeService service(*store, tracker, at(0));
    double t = 0;
    // The samples fall at 0, 1, 3, 6, 10, 15 and 21 s. Each one after the first credits the
    // application shown in the round before.
    for (int app = 1; app <= 7; ++app) {
        tracker.show(u"app%1"_s.arg(app), u"App %1"_s.arg(app));
        service.sample(at(t));
        t += app; // app n is in front for n seconds
    }
    // Nothing is in front at the last sample, at 28 s, yet app7 still gets its 7 s because it was
    // in front at the sample before.
    tracker.front.reset();
    const ScreenTimeSnapshot snapshot = service.sample(at(t));
    QCOMPARE(snapshot.apps.size(), 5);
    QCOMPARE(snapshot.apps.first(), (ScreenTimeApp{u"app7"_s, u"App 7"_s, 7}));
    QCOMPARE(snapshot.apps.last(), (ScreenTimeApp{u"app3"_s, u"App 3"_s, 3}));
    // 1 + 2 + ... + 7 = 28. The total includes app1 and app2, which the list of five leaves out;
    // the listed times add up to 25.
    QCOMPARE(snapshot.totalSeconds, 28.0);
    QCOMPARE(snapshot.topAppName, std::optional(u"App 7"_s));
    QCOMPARE(snapshot.foregroundAppName, std::nullopt);
}

void tst_ScreenTimeService::midnightStartsAfresh()
{
    const auto store = SettingsStore::inMemory();
    FakeTracker tracker;
    tracker.show(u"a"_s, u"A"_s);
    const QDateTime lateEvening(morning.date(), QTime(23, 59, 55), QTimeZone::utc());
    ScreenTimeService service(*store, tracker, lateEvening);
    service.sample(lateEvening);
    QCOMPARE(service.sample(lateEvening.addSecs(3)).totalSeconds, 3.0);

    // This is 00:00:03. The 5 s since the last sample cross midnight and are credited to neither
    // day, not even the 3 s after it.
    const ScreenTimeSnapshot afterMidnight = service.sample(lateEvening.addSecs(8));
    QVERIFY(afterMidnight.apps.isEmpty());
    QCOMPARE(afterMidnight.totalSeconds, 0.0);
    QCOMPARE(afterMidnight.topAppName, std::nullopt);
    QCOMPARE(afterMidnight.topAppSeconds, 0.0);
    // The application in front is still recorded, which is what lets the next interval count:
    // 00:00:03 to 00:00:05 gives 2 s.
    QCOMPARE(afterMidnight.foregroundAppName, std::optional(u"A"_s));

    // The next interval counts for the new day.
    QCOMPARE(service.sample(lateEvening.addSecs(10)).totalSeconds, 2.0);
}

void tst_ScreenTimeService::writesAtMostEveryThirtySeconds()
{
    const auto store = SettingsStore::inMemory();
    FakeTracker tracker;
    tracker.show(u"a"_s, u"A"_s);
    ScreenTimeService service(*store, tracker, at(0));
    for (int second = 0; second <= 29; second += 1)
        service.sample(at(second));
    // Written at 0 s, when nothing was counted yet; 29 s is too early for the next write.
    QCOMPARE(storedTotals(*store), QVariantMap{});
    // Exactly 30 s after the write at 0 s, so the limit is inclusive, and the interval ending now
    // is part of what is written.
    service.sample(at(30));
    QCOMPARE(storedTotals(*store), (QVariantMap{{u"a"_s, 30.0}}));
    // The limit runs from the last write: 29.5 s have passed since the one at 30 s, so the store
    // still says 30.
    service.sample(at(59.5));
    QCOMPARE(storedTotals(*store), (QVariantMap{{u"a"_s, 30.0}}));
    service.sample(at(60));
    QCOMPARE(storedTotals(*store), (QVariantMap{{u"a"_s, 60.0}}));
}

void tst_ScreenTimeService::relaunchOnTheSameDayContinues()
{
    const auto store = SettingsStore::inMemory();
    store->set(u"screenTimeDay"_s, QDateTime(morning.date(), QTime(0, 0), QTimeZone::utc()));
    // One total is an integer and the other a double; both are accepted as numbers.
    store->set(u"screenTimeTotals"_s, QVariantMap{{u"a"_s, 120}, {u"b"_s, 30.0}});
    store->set(u"screenTimeNames"_s, QVariantMap{{u"a"_s, u"A"_s}, {u"b"_s, u"B"_s}});
    FakeTracker tracker;
    tracker.show(u"b"_s, u"B"_s);
    ScreenTimeService service(*store, tracker, at(0));

    // "b" is in front but keeps its stored 30 s. This service has no earlier sample, so the 9 s
    // since its start are not credited.
    const ScreenTimeSnapshot snapshot = service.sample(at(9)); // the relaunch gap is nobody's
    QCOMPARE(snapshot.topAppName, std::optional(u"A"_s));
    QCOMPARE(snapshot.topAppSeconds, 120.0);
    QCOMPARE(snapshot.totalSeconds, 150.0);
    QCOMPARE(snapshot.apps, (QList<ScreenTimeApp>{{u"a"_s, u"A"_s, 120}, {u"b"_s, u"B"_s, 30}}));
}

void tst_ScreenTimeService::storedDataOfTheWrongKind()
{
    const auto store = SettingsStore::inMemory();
    store->set(u"screenTimeDay"_s, QDateTime(morning.date(), QTime(0, 0), QTimeZone::utc()));
    // Only "a" holds a number. Text, a boolean and a list are each dropped without harm to the
    // valid entry beside them.
    store->set(u"screenTimeTotals"_s,
               QVariantMap{{u"a"_s, 60.0}, {u"b"_s, u"lots"_s}, {u"c"_s, true}, {u"d"_s, QVariantList{1}}});
    // The 7 under "x" also costs "a" its valid name, so the list below shows the identifier
    // instead.
    store->set(u"screenTimeNames"_s, QVariantMap{{u"a"_s, u"A"_s}, {u"x"_s, 7}});
    FakeTracker tracker;
    ScreenTimeService service(*store, tracker, at(0));

    // Non-number totals go one by one; one non-text name drops every name.
    ScreenTimeSnapshot snapshot = service.sample(at(1));
    QCOMPARE(snapshot.apps, (QList<ScreenTimeApp>{{u"a"_s, u"a"_s, 60}}));
    // "a" leads with 60 s but its name is unknown. The list falls back to the identifier, while
    // the top name stays empty.
    QCOMPARE(snapshot.topAppName, std::nullopt);
    tracker.show(u"a"_s, u"A"_s);
    // This sample sees "a" in front and learns its name; from then on the top name is filled in.
    snapshot = service.sample(at(2));
    QCOMPARE(snapshot.topAppName, std::optional(u"A"_s));

    // Maps of the wrong kind altogether count as empty.
    const auto other = SettingsStore::inMemory();
    other->set(u"screenTimeDay"_s, QDateTime(morning.date(), QTime(0, 0), QTimeZone::utc()));
    other->set(u"screenTimeTotals"_s, u"not a map"_s);
    other->set(u"screenTimeNames"_s, QVariantList{u"A"_s});
    // The tracker still shows "a", so the 0 comes from the unusable maps and from this being the
    // service's first sample.
    ScreenTimeService fresh(*other, tracker, at(0));
    QCOMPARE(fresh.sample(at(1)).totalSeconds, 0.0);
}

void tst_ScreenTimeService::staleDayIsIgnoredAndOverwritten()
{
    const auto store = SettingsStore::inMemory();
    store->set(u"screenTimeDay"_s, QDateTime(morning.date().addDays(-1), QTime(0, 0), QTimeZone::utc()));
    store->set(u"screenTimeTotals"_s, QVariantMap{{u"a"_s, 500.0}});
    FakeTracker tracker;
    ScreenTimeService service(*store, tracker, at(0));
    QCOMPARE(service.sample(at(1)).totalSeconds, 0.0);
    // The first sample replaces yesterday's date and its 500 s at once, without waiting 30 s.
    QCOMPARE(store->dateValue(u"screenTimeDay"_s), std::optional(QDateTime(morning.date(), QTime(0, 0), QTimeZone::utc())));
    QCOMPARE(storedTotals(*store), QVariantMap{});

    // A day stored as text is another day.
    const auto texts = SettingsStore::inMemory();
    // The text names the right day, so it is the stored type alone that makes the totals be
    // ignored.
    texts->set(u"screenTimeDay"_s, morning.date().startOfDay(QTimeZone::utc()).toString(Qt::ISODate));
    texts->set(u"screenTimeTotals"_s, QVariantMap{{u"a"_s, 500.0}});
    ScreenTimeService fromText(*texts, tracker, at(0));
    QCOMPARE(fromText.sample(at(1)).totalSeconds, 0.0);
}

void tst_ScreenTimeService::resetEmptiesAndWritesAtOnce()
{
    const auto store = SettingsStore::inMemory();
    FakeTracker tracker;
    tracker.show(u"a"_s, u"A"_s);
    ScreenTimeService service(*store, tracker, at(0));
    service.sample(at(0));
    service.sample(at(5));
    // The last write was at 0 s, and 31 s later the next is due. It stores 31 s, which gives the
    // reset below something to clear.
    service.sample(at(31));
    QCOMPARE(storedTotals(*store), (QVariantMap{{u"a"_s, 31.0}}));

    // Only 1 s after the last write, so a reset does not wait for the 30-second limit.
    service.reset(at(32));
    QCOMPARE(storedTotals(*store), QVariantMap{});
    // Compared as an optional on purpose: the key must be present and hold an empty map.
    QCOMPARE(store->map(u"screenTimeNames"_s), std::optional(QVariantMap{}));
    // The sample before the reset no longer counts as the start of an interval, so "a" has no
    // entry at all, not even one of 0 s.
    const ScreenTimeSnapshot snapshot = service.sample(at(33));
    QVERIFY(snapshot.apps.isEmpty());
    QCOMPARE(snapshot.totalSeconds, 0.0);
    QCOMPARE(snapshot.foregroundAppName, std::optional(u"A"_s));
}

void tst_ScreenTimeService::noFrontmostApplicationCountsNothing()
{
    const auto store = SettingsStore::inMemory();
    FakeTracker tracker;
    tracker.available = false;
    ScreenTimeService service(*store, tracker, at(0));
    QVERIFY(!service.isTrackingAvailable());
    service.sample(at(0));
    const ScreenTimeSnapshot snapshot = service.sample(at(5));
    // Compares the whole snapshot, so a field that is not at its empty value fails the test.
    QCOMPARE(snapshot, ScreenTimeSnapshot::empty());
}

void tst_ScreenTimeService::awayTimeIsNobodys()
{
    const auto store = SettingsStore::inMemory();
    FakeTracker tracker;
    tracker.show(u"a"_s, u"A"_s);
    ScreenTimeService service(*store, tracker, at(0));
    service.sample(at(0));
    service.sample(at(4));

    // Away and back between two samples: that interval is nobody's, however short the absence.
    service.setUserAway(true);
    service.setUserAway(false);
    // The 4 s from 4 to 8 are dropped, so the total stays at 4; the next interval, 8 to 11, adds 3
    // and gives 7.
    QCOMPARE(service.sample(at(8)).totalSeconds, 4.0);
    QCOMPARE(service.sample(at(11)).totalSeconds, 7.0);

    // Away at a sample: no application is in front then.
    service.setUserAway(true);
    const ScreenTimeSnapshot away = service.sample(at(15));
    QCOMPARE(away.totalSeconds, 7.0);
    QCOMPARE(away.foregroundAppName, std::nullopt);
    // Still away: the tracker goes on reporting "a" in front, but absence overrides it.
    QCOMPARE(service.sample(at(19)).totalSeconds, 7.0);

    // Back: the interval of the return is still away; then counting resumes.
    service.setUserAway(false);
    const ScreenTimeSnapshot back = service.sample(at(23));
    QCOMPARE(back.totalSeconds, 7.0);
    QCOMPARE(back.foregroundAppName, std::optional(u"A"_s));
    // The sample at 23 s ended the absence and put "a" in front again, so 23 to 26 adds 3 s: 7 + 3
    // = 10.
    QCOMPARE(service.sample(at(26)).totalSeconds, 10.0);
}

void tst_ScreenTimeService::awayFromTheSessionForTenMinutesCreditsNothing_data()
{
    // The first two values are the names of session properties and are passed on as they stand;
    // "screen saver" only selects the signal path in leave().
    QTest::addColumn<QString>("away"); // how the user leaves

    QTest::newRow("session locked") << u"LockedHint"_s;
    QTest::newRow("session idle past the blank") << u"IdleHint"_s;
    QTest::newRow("screen saver active") << u"screen saver"_s;
}

void tst_ScreenTimeService::awayFromTheSessionForTenMinutesCreditsNothing()
{
    QFETCH(QString, away);

    DbusMockService logind;
    QVERIFY2(logind.startTemplate(u"logind"_s), qPrintable(logind.errorString()));
    QVERIFY(logind.callMock(u"AddSession"_s, {u"c1"_s, u"seat0"_s, 1000u, u"user"_s, true}).type()
            == QDBusMessage::ReplyMessage);
    DbusMockService screenSaver;
    QVERIFY2(screenSaver.start(u"org.freedesktop.ScreenSaver"_s, u"/org/freedesktop/ScreenSaver"_s,
                               u"org.freedesktop.ScreenSaver"_s),
             qPrintable(screenSaver.errorString()));
    // GetActive answers False, so the screen saver is off when the source asks for its state.
    QVERIFY(screenSaver.addMethod(u"org.freedesktop.ScreenSaver"_s, {u"GetActive"_s, u""_s, u"b"_s, u"ret = False"_s}));

    SystemEventSources sources;
    // Both connections lead to the mocks, so the source never touches the real login session. The
    // "c1" must match the session added above.
    sources.session = std::make_unique<LogindSessionSource>(logind.connection(), screenSaver.connection(), u"c1"_s);
    SystemEventService feed(std::move(sources));
    const auto store = SettingsStore::inMemory();
    FakeTracker tracker;
    tracker.show(u"org.example.Editor"_s, u"Editor"_s);
    ScreenTimeService service(*store, tracker, at(0));
    // The only link between the feed and the service: without it the D-Bus changes would reach the
    // feed but stop no counting.
    connect(&feed, &SystemEventService::userAwayChanged, this, [&](bool isAway) { service.setUserAway(isAway); });
    feed.start();
    // Starting is asynchronous. Waiting for the session lookup ensures the source is at work
    // before the test changes the session's state.
    QTRY_VERIFY(!logind.methodCalls(u"GetSession"_s).isEmpty());
    AsyncTestSupport::settle();

    const QString session = u"/org/freedesktop/login1/session/c1"_s;
    const QString sessionInterface = u"org.freedesktop.login1.Session"_s;
    // Makes the user leave or return in the way the row names. The lambda has no declared return
    // type, so both branches must give the same type.
    const auto leave = [&](bool leaving) {
        if (away == u"screen saver")
            return screenSaver.emitSignal(u"org.freedesktop.ScreenSaver"_s, u"ActiveChanged"_s, u"b"_s, {leaving});
        return logind.setMockProperty(sessionInterface, away, leaving, session);
    };

    service.sample(at(0));
    QCOMPARE(service.sample(at(3)).totalSeconds, 3.0);
    QVERIFY(leave(true));
    // The change arrives through the event loop. Sampling before the feed has seen it would credit
    // time to the editor.
    QTRY_VERIFY(feed.isUserAway());
    AsyncTestSupport::settle();

    // Ten minutes sampled every 8 seconds, with the editor's window still the active one.
    for (double t = 8; t <= 600; t += 8)
        service.sample(at(3 + t));
    // The last sample in the loop was at 603 s, so the user returns between that one and the
    // sample at 611 s.
    QVERIFY(leave(false));
    QTRY_VERIFY(!feed.isUserAway());
    AsyncTestSupport::settle();
    const ScreenTimeSnapshot back = service.sample(at(611));
    // The 8 s from 603 to 611 began during the absence and are not credited. Only the 3 s from
    // before leaving remain.
    QCOMPARE(back.totalSeconds, 3.0);
    QCOMPARE(back.foregroundAppName, std::optional(u"Editor"_s));
    // Counting resumes from the sample at 611 s: 3 + 3 = 6.
    QCOMPARE(service.sample(at(614)).totalSeconds, 6.0);
}

} // namespace ScreenTimeServiceTest

// A QCoreApplication is enough: the tests open no window, but the D-Bus test needs an event loop
// for its waits.
QTEST_GUILESS_MAIN(ScreenTimeServiceTest::tst_ScreenTimeService)
#include "tst_ScreenTimeService.moc"
