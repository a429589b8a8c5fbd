#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "CorvaneFeatures/KeepAwake/KeepAwakeFeature.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneServices/Media/MediaService.h"
#include "CorvaneServices/Media/MprisPlayerBackend.h"
#include "CorvaneModels/Clipboard/KeepAwake.h"

#include "FakeMprisPlayer.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtDBus/QDBusObjectPath>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace SystemLoopWakesTest {

using Setup = std::function<void(AbstractAppModel &)>;

namespace {

/// The model's clock as the test moves it, counting the wakes that fire.
class WakeCountingClock final : public SleepClock
{
public:
    explicit WakeCountingClock(ManualClock &clock) : m_clock(clock) { }

    [[nodiscard]] Duration now() const override { return m_clock.now(); }
    [[nodiscard]] std::unique_ptr<Wake> wakeAt(Duration deadline, std::function<void()> callback) override
    {
        ++scheduled;
        return m_clock.wakeAt(deadline, [this, callback = std::move(callback)] {
            ++fired;
            callback();
        });
    }

    int scheduled = 0;
    int fired = 0;

private:
    ManualClock &m_clock;
};

/// Counts the Qt timer events the GUI thread delivers, to any object.
class TimerEventCounter final : public QObject
{
public:
    TimerEventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerEventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ++events;
        return false;
    }

    int events = 0;
};

/// A model on an empty home (default settings) reading the players of the private session bus
/// through the application's own media service, started, its first passes made and forgotten.
struct IdleModel {
    explicit IdleModel(const Setup &setup = {})
        : test([this](FakeAppModelFactory &factory) {
            clock = std::make_unique<WakeCountingClock>(factory.manualClock);
            factory.clockInUse = clock.get();
            factory.media = std::make_unique<MediaService>(
                std::make_unique<MprisPlayerBackend>(QDBusConnection::sessionBus(), *clock), *clock);
        })
    {
        test.settleAndForget();
        if (setup)
            setup(*test.model);
        test.model->start();
        advance(0);
        test.operations.clear();
        clock->fired = 0;
    }

    void advance(double seconds)
    {
        test.factory->manualClock.advance(seconds);
        AsyncTestSupport::settle();
    }

    /// Moves the clock second by second, as time passes, up to `seconds`.
    void rest(double seconds)
    {
        for (double passed = 0; passed < seconds; passed += 1)
            advance(std::min(1.0, seconds - passed));
    }

    std::unique_ptr<WakeCountingClock> clock; // made by the factory's set-up, outlives the model
    ModelUnderTest test;
};

QVariantMap track(const QString &title)
{
    return {{u"xesam:title"_s, title},
            {u"xesam:artist"_s, QStringList{u"Band"_s}},
            {u"mpris:length"_s, qlonglong(200'000'000)},
            {u"mpris:trackid"_s, QVariant::fromValue(QDBusObjectPath(u"/org/example/track/1"_s))}};
}

PrayerSchedule asrAtTen()
{
    PrayerSchedule schedule;
    schedule.date = u"2026-03-01"_s;
    schedule.times = {PrayerTime{.name = u"Fajr"_s, .value = u"05:45"_s},
                      PrayerTime{.name = u"Asr"_s, .value = u"10:00"_s}};
    return schedule;
}

} // namespace

/// Runs on a private session bus (dbus-run-session); players are fakes on connections of their own.
class tst_SystemLoopWakes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void idleModelNeverWakes();
    void dutiesWakeWhenDue_data();
    void dutiesWakeWhenDue();
    void aCopyIsHandledWhenMade();
    void playerAnnouncementsReachTheModel();
};

void tst_SystemLoopWakes::idleModelNeverWakes()
{
    IdleModel idle;
    TimerEventCounter timers;
    // With no module on, the module loop has nothing due; the store loop's pass (its own duty)
    // lies at 300 s: the five minutes before it.
    idle.rest(299.5);
    QCOMPARE(idle.clock->fired, 0);
    QCOMPARE(timers.events, 0);
    QCOMPARE(idle.test.operations, QStringList());
    QVERIFY(!idle.test.model->media()->state()->media().isPlaying);
}

void tst_SystemLoopWakes::dutiesWakeWhenDue_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<double>("span");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QList<double>>("at");

    QTest::newRow("a keep-awake ending in 90 s: one wake, at its end")
        << Setup([](AbstractAppModel &model) { model.keepAwake()->state()->setKeepAwakeUntil(model.now().addSecs(90)); }) << 300.0
        << u"stopKeepAwake"_s << QList<double>{90};
    QTest::newRow("a keep-awake without end: never")
        << Setup([](AbstractAppModel &model) { model.keepAwake()->state()->setKeepAwakeUntil(KeepAwake::distantFuture()); }) << 300.0
        << u"stopKeepAwake"_s << QList<double>();
    QTest::newRow("the adhan: one wake, at the prayer's minute")
        << Setup([](AbstractAppModel &model) {
               model.moduleCatalogue()->state()->setEnabledModules({ModuleID::prayer});
               model.prayer()->state()->setAdhanEnabled(true);
               model.prayer()->state()->setPrayer(asrAtTen());
           })
        << 3600.0 << u"playAdhan"_s << QList<double>{1800};
    QTest::newRow("the adhan off: no wake at the prayer's minute")
        << Setup([](AbstractAppModel &model) {
               model.moduleCatalogue()->state()->setEnabledModules({ModuleID::prayer});
               model.prayer()->state()->setPrayer(asrAtTen());
           })
        << 3600.0 << u"checkAdhan"_s << QList<double>();
    QTest::newRow("the system monitor is sampled every 8 s while the deck is open")
        << Setup([](AbstractAppModel &model) {
               model.moduleCatalogue()->state()->setEnabledModules({ModuleID::systemMonitor});
               model.panelPresentation()->setExpanded(true);
           })
        << 24.0 << u"sampleSystem"_s << QList<double>{8, 16, 24};
    QTest::newRow("the system monitor with the deck closed: no wake")
        << Setup([](AbstractAppModel &model) { model.moduleCatalogue()->state()->setEnabledModules({ModuleID::systemMonitor}); }) << 24.0
        << u"sampleSystem"_s << QList<double>();
    // Its totals follow the windows' changes, which come as events.
    QTest::newRow("screen time with the deck closed: no wake")
        << Setup([](AbstractAppModel &model) { model.moduleCatalogue()->state()->setEnabledModules({ModuleID::screenTime}); }) << 300.0
        << u"sampleScreenTime"_s << QList<double>();
    QTest::newRow("screen time ticks every 8 s while the deck is open")
        << Setup([](AbstractAppModel &model) {
               model.moduleCatalogue()->state()->setEnabledModules({ModuleID::screenTime});
               model.panelPresentation()->setExpanded(true);
           })
        << 24.0 << u"sampleScreenTime"_s << QList<double>{8, 16, 24};
}

void tst_SystemLoopWakes::dutiesWakeWhenDue()
{
    QFETCH(Setup, setup);
    QFETCH(double, span);
    QFETCH(QString, step);
    QFETCH(QList<double>, at);

    IdleModel idle(setup);
    QList<double> seen;
    double clock = 0;
    idle.test.model->setOperationTrace([&](QLatin1StringView name) {
        if (name == step)
            seen.append(clock);
        idle.test.operations.append(QString(name));
    });
    for (; clock < span; clock += 1)
        idle.advance(1);
    // The step ran in the second that ends at each time.
    for (double &second : seen)
        second += 1;
    QCOMPARE(seen, at);
    // Only what was due woke the system loop: one pass per wake.
    QCOMPARE(idle.test.count(u"checkAdhan"_s), qsizetype(step == u"checkAdhan"_s ? 0 : at.size()));
}

void tst_SystemLoopWakes::aCopyIsHandledWhenMade()
{
    IdleModel idle([](AbstractAppModel &model) { model.moduleCatalogue()->state()->setEnabledModules({ModuleID::shortcuts, ModuleID::clipboardHistory}); });
    QGuiApplication::clipboard()->setText(u"https://copied.example/now"_s);
    AsyncTestSupport::settle();
    // No time passed: the copy itself brought it.
    QCOMPARE(idle.test.count(u"recordClipboardChange"_s), 1);
    QCOMPARE(idle.test.model->linkShortcuts()->state()->suggestedClipboardURL(), std::optional(QUrl(u"https://copied.example/now"_s)));
    QCOMPARE(idle.clock->fired, 0);
}

void tst_SystemLoopWakes::playerAnnouncementsReachTheModel()
{
    FakeMprisPlayer player(u"org.mpris.MediaPlayer2.spotify"_s, u"Spotify"_s, u"spotify"_s);
    player.setProperties(FakeMprisPlayer::playerInterface,
                         {{u"PlaybackStatus"_s, u"Paused"_s}, {u"Metadata"_s, track(u"First"_s)}}, false);
    QVERIFY(player.start());
    IdleModel idle;
    // The player found at launch, through the announcement of its discovery.
    const auto showsAfterGathering = [&idle](const QString &title) {
        idle.advance(MprisPlayerBackend::gatherSeconds);
        return idle.test.model->media()->state()->media().title == title;
    };
    QTRY_VERIFY(showsAfterGathering(u"First"_s));
    QVERIFY(!idle.test.model->media()->state()->media().isPlaying);
    idle.test.operations.clear();
    idle.clock->fired = 0;

    // One PropertiesChanged: the model shows it once the announcements are gathered, with no
    // pass of the loop and no time beyond the gathering.
    const int scheduled = idle.clock->scheduled;
    player.setProperties(FakeMprisPlayer::playerInterface,
                         {{u"PlaybackStatus"_s, u"Playing"_s}, {u"Metadata"_s, track(u"Second"_s)}});
    QTRY_VERIFY(idle.clock->scheduled > scheduled);
    idle.advance(MprisPlayerBackend::gatherSeconds);
    QTRY_COMPARE(idle.test.model->media()->state()->media().title, u"Second"_s);
    QVERIFY(idle.test.model->media()->state()->media().isPlaying);
    QCOMPARE(idle.clock->fired, 1); // the gathering, nothing else
    QCOMPARE(idle.test.count(u"checkAdhan"_s), 0);
    QVERIFY(idle.test.operations.contains(u"refreshMedia"_s));
}

} // namespace SystemLoopWakesTest

QTEST_MAIN(SystemLoopWakesTest::tst_SystemLoopWakes)
#include "tst_SystemLoopWakes.moc"
