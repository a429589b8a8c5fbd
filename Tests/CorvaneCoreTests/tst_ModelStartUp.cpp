/*
 * Drives the app model's start-up on fake services and checks the log of named operations that the
 * run leaves, along with the state behind it. The usual path is to build a ModelUnderTest, set the
 * state, call settleAndForget() to drop what the set-up recorded, call start(), emit a service
 * signal by hand and then compare. State that start() reads has to be in place before that call.
 * Where work is queued, AsyncTestSupport::settle() must run before the log is read.
 */
#include "CorvaneCore/Schedule/ModuleLoop.h"
#include "CorvaneCore/Schedule/StoreLoop.h"
#include "CorvaneCore/Schedule/SystemLoop.h"
#include "CorvaneFeatures/AudioSpectrum/AudioSpectrumFeature.h"
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"
#include "CorvaneFeatures/Knock/KnockFeature.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneServices/Media/MediaKeySource.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/Input/KeyboardLockService.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"
#include "CorvaneServices/Media/AudioRecorderService.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace ModelStartUpTest {

using Emit = std::function<void(AbstractAppModel &)>;

// Qt Test runs each private slot as a test, except those ending in _data, which fill the rows for
// the slot of the same name. The slots build their own model, so no state passes from one test or
// row to the next.
class tst_ModelStartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startRunsOnce();
    void knocksWithoutTheSensor();
    void knockTestModeOnlyRecords();
    void knockRunsTheConfiguredAction();
    void spectrumFollowsTheReactiveWave_data();
    void spectrumFollowsTheReactiveWave();
    void reminderNotification_data();
    void reminderNotification();
    void prayerAtStart_data();
    void prayerAtStart();
    void locationAtStartWhenUsed();

    void callbacks_data();
    void callbacks();
    void dayRefresh_data();
    void dayRefresh();

    void mediaKeyTable_data();
    void mediaKeyTable();
    void mediaKeyPressSendsOnTheNextTurn();

};

void tst_ModelStartUp::startRunsOnce()
{
    // requestCurrentLocation is among the steps expected below and is only recorded with this
    // setting on, so it goes into the defaults that the model is built from.
    ModelUnderTest test([](FakeAppModelFactory &factory) {
        factory.defaults().set(u"useCurrentLocation"_s, true);
    });
    test.settleAndForget();

    test.model->start();
    // The second call must add nothing: a step that ran again would be counted as 2 in the loop
    // below.
    test.model->start();

    for (const QString &step : {u"start"_s, u"registerQuranFont"_s, u"applyBlackBand"_s,
                                u"refreshConnectedDisplays"_s, u"installEventCallbacks"_s, u"startSystemEvents"_s,
                                u"setupRemoteCommands"_s, u"requestCurrentLocation"_s, u"startUpdateChecks"_s,
                                u"scheduleReminderTask"_s, u"systemLoop"_s, u"moduleLoop"_s, u"storeLoop"_s})
        QVERIFY2(test.count(step) == 1, qPrintable(step + u" ran "_s + QString::number(test.count(step))));
    // The counts show that the steps were recorded; these lines check that the loops hold a task
    // afterwards.
    QVERIFY(test.model->systemLoop()->task());
    QVERIFY(test.model->moduleLoop()->task());
    QVERIFY(test.model->storeLoop()->task());
    QVERIFY(test.model->media()->remoteCommandsConfigured());

    // One set of callbacks: a returning network refreshes everything once, not twice.
    Q_EMIT test.model->systemEventService().reconnect();
    // Nothing settles between the emit and this line, so the callback has to record refreshAll
    // within the emit itself.
    QCOMPARE(test.count(u"refreshAll"_s), 1);
    // The loops, the update checks and the reminder come in this order, after the rest.
    const qsizetype firstLoop = test.operations.indexOf(u"systemLoop"_s);
    // indexOf gives -1 for a missing step, which would pass as "earlier". The counts above have
    // already shown that each of these steps is in the log.
    QVERIFY(test.operations.indexOf(u"startUpdateChecks"_s) < test.operations.indexOf(u"scheduleReminderTask"_s));
    QVERIFY(test.operations.indexOf(u"scheduleReminderTask"_s) < firstLoop);
    QVERIFY(firstLoop < test.operations.indexOf(u"moduleLoop"_s));
    QVERIFY(test.operations.indexOf(u"moduleLoop"_s) < test.operations.indexOf(u"storeLoop"_s));
}

// Switching knocks on is not enough: while the state reports no knock hardware, start() must leave
// the detector stopped.
void tst_ModelStartUp::knocksWithoutTheSensor()
{
    ModelUnderTest test;
    test.model->knock()->setKnockEnabled(true);
    test.settleAndForget();

    test.model->start();

    QVERIFY(!test.model->knock()->state()->knockHardwareAvailable());
    QCOMPARE(test.count(u"startKnockDetection"_s), 0);
    QVERIFY(!test.model->knockDetectionService().isRunning());
    // The gesture callback is there all the same.
    Q_EMIT test.model->knockDetectionService().gesture(KnockGesture::double_);
    // The gesture was emitted by hand, so the action runs although detection never started. The
    // callback does not depend on the sensor.
    QCOMPARE(test.count(u"executeKnockAction"_s), 1);
}

void tst_ModelStartUp::knockTestModeOnlyRecords()
{
    ModelUnderTest test;
    test.settleAndForget();
    test.model->start();
    // Set after start(), so the mode has to be looked up when a gesture arrives, not when the
    // callback is bound.
    test.model->knock()->state()->setKnockTestModeActive(true);

    Q_EMIT test.model->knockDetectionService().gesture(KnockGesture::triple);

    QVERIFY(test.model->knock()->state()->knockTestLastGesture() == KnockGesture::triple);
    QCOMPARE(test.count(u"executeKnockAction"_s), 0);
}

void tst_ModelStartUp::knockRunsTheConfiguredAction()
{
    ModelUnderTest test;
    test.settleAndForget();
    test.model->start();

    Q_EMIT test.model->knockDetectionService().gesture(KnockGesture::single);

    QCOMPARE(test.count(u"executeKnockAction"_s), 1);
    // The counterpart of the test mode: a gesture that runs the action leaves the recorded gesture
    // empty.
    QVERIFY(!test.model->knock()->state()->knockTestLastGesture());
}

void tst_ModelStartUp::spectrumFollowsTheReactiveWave_data()
{
    QTest::addColumn<bool>("reactive");
    QTest::addColumn<int>("starts");

    QTest::newRow("reactive wave on: told nothing plays, then started") << true << 1;
    QTest::newRow("reactive wave off: told nothing plays, not started") << false << 0;
}

void tst_ModelStartUp::spectrumFollowsTheReactiveWave()
{
    QFETCH(bool, reactive);
    QFETCH(int, starts);

    ModelUnderTest test;
    test.model->compactWave()->state()->setPcmReactiveEnabled(reactive);
    test.settleAndForget();
    // The fake spectrum keeps its own list of calls beside the operation log, so it is emptied
    // separately to leave just the calls made by start(). The starts counter is not reset, so a
    // start caused by the setter above would count too.
    test.factory->spectrum->playingCalls.clear();

    test.model->start();

    // The whole list is compared: exactly one call, with false, whether the wave is reactive or
    // not. Only the number of starts differs between the rows.
    QCOMPARE(test.factory->spectrum->playingCalls, QList<bool>{false});
    QCOMPARE(test.factory->spectrum->starts, starts);
}

// The rows close in on the boundary: a reminder must lie strictly after the current time to get a
// notification, so an offset of 0 gives none and an offset of 1 gives one.
void tst_ModelStartUp::reminderNotification_data()
{
    QTest::addColumn<std::optional<qint64>>("offsetSeconds");
    QTest::addColumn<int>("notifications");

    QTest::newRow("no reminder") << std::optional<qint64>() << 0;
    QTest::newRow("reminder in the past") << std::optional<qint64>(-60) << 0;
    QTest::newRow("reminder at this very moment") << std::optional<qint64>(0) << 0;
    QTest::newRow("reminder one second ahead") << std::optional<qint64>(1) << 1;
}

void tst_ModelStartUp::reminderNotification()
{
    QFETCH(std::optional<qint64>, offsetSeconds);
    QFETCH(int, notifications);

    // A reminder armed before the launch, as the settings hold it.
    ModelUnderTest test([&offsetSeconds](FakeAppModelFactory &factory) {
        // This tests whether an offset is present, not its value. The row with offset 0 therefore
        // still writes a date, equal to the origin, and only the empty optional leaves the setting
        // out.
        if (offsetSeconds)
            factory.defaults().set(u"reminderDate"_s, FakeAppModelFactory::origin().addSecs(*offsetSeconds));
    });
    test.settleAndForget();
    // The offsets count from the origin, so they mean what the rows say only if settling has not
    // moved the clock. One second of drift would turn the last row into a reminder due now.
    QCOMPARE(test.model->now(), FakeAppModelFactory::origin());

    test.model->start();

    // The scheduling step is recorded in every row, even without a reminder; the date decides only
    // about the notification.
    QCOMPARE(test.count(u"scheduleReminderTask"_s), 1);
    QCOMPARE(test.count(u"scheduleReminderNotification"_s), notifications);
}

void tst_ModelStartUp::prayerAtStart_data()
{
    QTest::addColumn<bool>("prayerEnabled");
    QTest::addColumn<QString>("city");
    QTest::addColumn<int>("refreshes");

    QTest::newRow("prayer on, city set") << true << u"Kuala Lumpur"_s << 1;
    QTest::newRow("prayer on, empty city") << true << QString() << 0;
    QTest::newRow("prayer off, city set") << false << u"Kuala Lumpur"_s << 0;
}

void tst_ModelStartUp::prayerAtStart()
{
    QFETCH(bool, prayerEnabled);
    QFETCH(QString, city);
    QFETCH(int, refreshes);

    ModelUnderTest test;
    // The set replaces the enabled modules as a whole, so prayer is either the only one on or
    // nothing is.
    test.model->moduleCatalogue()->state()->setEnabledModules(prayerEnabled ? QSet<ModuleID>{ModuleID::prayer} : QSet<ModuleID>{});
    test.model->location()->state()->setCity(city);
    test.settleAndForget();

    test.model->start();

    // Read straight after start() without settling, so the refresh has to be recorded during the
    // call.
    QCOMPARE(test.count(u"refreshPrayer"_s), refreshes);
    // The order is checked only where a refresh is expected. In the other rows indexOf would
    // return -1 and the comparison would fail.
    if (refreshes)
        QVERIFY(test.operations.indexOf(u"moduleLoop"_s) < test.operations.indexOf(u"refreshPrayer"_s));
}

void tst_ModelStartUp::locationAtStartWhenUsed()
{
    // A new model for each value, because a model carries out its start-up steps only once.
    for (const bool used : {false, true}) {
        ModelUnderTest test;
        test.model->location()->state()->setUseCurrentLocation(used);
        test.settleAndForget();
        test.model->start();
        QCOMPARE(test.count(u"requestCurrentLocation"_s), used ? 1 : 0);
    }
}

// Each row holds an action that sets up state and emits a signal, the exact operations that must
// follow, and a check of the resulting state. An empty list means that the callback may record
// nothing.
void tst_ModelStartUp::callbacks_data()
{
    QTest::addColumn<Emit>("emitEvent");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<Emit>("check");

    // For rows whose list of operations already says everything.
    const Emit nothing = [](AbstractAppModel &) { };
    QTest::newRow("keyboard lock tick sets the time left")
        << Emit([](AbstractAppModel &model) {
               model.keyboardLock()->state()->setIsKeyboardLocked(true);
               Q_EMIT model.keyboardLockService().tick(42);
           })
        << QStringList() << Emit([](AbstractAppModel &model) { QCOMPARE(model.keyboardLock()->state()->keyboardLockRemaining(), 42.0); });
    // The lock and its 30 seconds are set first, so that finding false and 0 afterwards shows a
    // real reset and not untouched values.
    QTest::newRow("keyboard unlock clears the lock")
        << Emit([](AbstractAppModel &model) {
               model.keyboardLock()->state()->setIsKeyboardLocked(true);
               model.keyboardLock()->state()->setKeyboardLockRemaining(30);
               Q_EMIT model.keyboardLockService().unlocked();
           })
        << QStringList() << Emit([](AbstractAppModel &model) {
               QVERIFY(!model.keyboardLock()->state()->isKeyboardLocked());
               QCOMPARE(model.keyboardLock()->state()->keyboardLockRemaining(), 0.0);
           });
    QTest::newRow("spectrum bands reach the wave")
        << Emit([](AbstractAppModel &model) { Q_EMIT model.audioSpectrum()->service().bandsChanged({0.1, 0.5, 0.9}); })
        << QStringList() << Emit([](AbstractAppModel &model) { QCOMPARE(model.audioSpectrum()->state()->audioSpectrum(), (QList<double>{0.1, 0.5, 0.9})); });
    QTest::newRow("media change reads the player again")
        << Emit([](AbstractAppModel &model) { Q_EMIT model.mediaService().changed(); })
        << QStringList{u"refreshMedia"_s, u"publishWidgetSnapshot"_s} << nothing;
    // A wake records handleWake and then the same five steps as a returning network in the next
    // row.
    QTest::newRow("wake refreshes everything")
        << Emit([](AbstractAppModel &model) { Q_EMIT model.systemEventService().wake(); })
        << QStringList{u"handleWake"_s, u"refreshAll"_s, u"refreshMedia"_s, u"publishWidgetSnapshot"_s,
                       u"refreshVisibleStoreOps"_s, u"refreshSystem"_s}
        << nothing;
    QTest::newRow("network back refreshes everything")
        << Emit([](AbstractAppModel &model) { Q_EMIT model.systemEventService().reconnect(); })
        << QStringList{u"refreshAll"_s, u"refreshMedia"_s, u"publishWidgetSnapshot"_s, u"refreshVisibleStoreOps"_s,
                       u"refreshSystem"_s}
        << nothing;
    // Only the one step appears because callbacks() enables no modules; dayRefresh() covers the
    // refreshes that enabled modules add.
    QTest::newRow("calendar change runs the day refresh")
        << Emit([](AbstractAppModel &model) { Q_EMIT model.systemEventService().calendarChange(); })
        << QStringList{u"refreshDatedContent"_s} << nothing;
}

void tst_ModelStartUp::callbacks()
{
    QFETCH(Emit, emitEvent);
    QFETCH(QStringList, operations);
    QFETCH(Emit, check);

    ModelUnderTest test;
    // With no modules enabled, no module's own refresh gets into the exact lists of the rows.
    test.model->moduleCatalogue()->state()->setEnabledModules({});
    test.settleAndForget();
    test.model->start();
    // Drops the steps of the start and of the loops' first passes, so that the log holds just what
    // the signal causes.
    test.settleAndForget();

    emitEvent(*test.model);
    AsyncTestSupport::settle();

    // Compares the full list, so an extra, missing or reordered step fails the row.
    QCOMPARE(test.operations, operations);
    // A failing QCOMPARE inside the check returns from that lambda only, but the row is still
    // marked as failed.
    check(*test.model);
}

void tst_ModelStartUp::dayRefresh_data()
{
    QTest::addColumn<QSet<ModuleID>>("enabled");
    QTest::addColumn<QStringList>("operations");

    QTest::newRow("nothing enabled") << QSet<ModuleID>{} << QStringList{u"refreshDatedContent"_s};
    // Seven modules give six refreshes, since fixtures and leagueTable share one refreshFootball.
    // A QSet has no order of its own, so the sequence expected here has to come from the model.
    QTest::newRow("everything dated, football once, calendar first")
        << QSet<ModuleID>{ModuleID::currency, ModuleID::crypto, ModuleID::stocks, ModuleID::fixtures,
                          ModuleID::leagueTable, ModuleID::prayer, ModuleID::calendar}
        << QStringList{u"refreshDatedContent"_s, u"refreshCalendar"_s, u"refreshPrayer"_s, u"refreshFootball"_s,
                       u"fetchFootball"_s, u"refreshStocks"_s, u"refreshCrypto"_s, u"refreshCurrency"_s,
                       u"reloadCurrency"_s};
    QTest::newRow("fixtures alone still refresh football")
        << QSet<ModuleID>{ModuleID::fixtures}
        << QStringList{u"refreshDatedContent"_s, u"refreshFootball"_s, u"fetchFootball"_s};
    // Differs from start-up, where prayerAtStart() expects no refresh for an empty city.
    QTest::newRow("prayer without a city is refreshed all the same")
        << QSet<ModuleID>{ModuleID::prayer} << QStringList{u"refreshDatedContent"_s, u"refreshPrayer"_s};
}

void tst_ModelStartUp::dayRefresh()
{
    QFETCH(QSet<ModuleID>, enabled);
    QFETCH(QStringList, operations);

    ModelUnderTest test;
    test.model->moduleCatalogue()->state()->setEnabledModules(enabled);
    // The city is empty in every row, so the prayer refreshes expected above cannot depend on one.
    test.model->location()->state()->setCity({});
    test.settleAndForget();
    test.model->start();
    test.settleAndForget();

    Q_EMIT test.model->systemEventService().calendarChange();
    AsyncTestSupport::settle();

    QCOMPARE(test.operations, operations);
}

// Three keys map to the same Toggle: play and pause do not force a state of their own.
void tst_ModelStartUp::mediaKeyTable_data()
{
    QTest::addColumn<MediaKey>("key");
    QTest::addColumn<PlayerCommand>("command");

    QTest::newRow("play toggles") << MediaKey::play << PlayerCommand{PlayerCommand::Toggle{}};
    QTest::newRow("pause toggles") << MediaKey::pause << PlayerCommand{PlayerCommand::Toggle{}};
    QTest::newRow("play/pause toggles") << MediaKey::togglePlayPause << PlayerCommand{PlayerCommand::Toggle{}};
    QTest::newRow("next track") << MediaKey::nextTrack << PlayerCommand{PlayerCommand::Next{}};
    QTest::newRow("previous track") << MediaKey::previousTrack << PlayerCommand{PlayerCommand::Previous{}};
}

void tst_ModelStartUp::mediaKeyTable()
{
    QFETCH(MediaKey, key);
    QFETCH(PlayerCommand, command);
    QVERIFY(mediaKeyCommand(key) == command);
}

void tst_ModelStartUp::mediaKeyPressSendsOnTheNextTurn()
{
    ModelUnderTest test;
    test.settleAndForget();
    test.model->start();
    // The emits below dereference this pointer, so the test stops here if it is null.
    QVERIFY(test.factory->mediaKeys);
    test.settleAndForget(); // the loops' first passes

    Q_EMIT test.factory->mediaKeys->pressed(MediaKey::togglePlayPause);
    Q_EMIT test.factory->mediaKeys->pressed(MediaKey::nextTrack);
    // The presses have only queued their commands so far; sending waits until the event loop runs.
    QCOMPARE(test.count(u"send"_s), 0);
    AsyncTestSupport::settle();
    // Two presses give two sends, not merged into one, and nothing else is recorded.
    QCOMPARE(test.operations, (QStringList{u"send"_s, u"send"_s}));

    // The keys are bound once: a second start binds nothing more.
    test.model->start();
    Q_EMIT test.factory->mediaKeys->pressed(MediaKey::play);
    AsyncTestSupport::settle();
    // The log was not cleared in between: two earlier sends plus one make 3, while keys bound
    // twice would give 4.
    QCOMPARE(test.count(u"send"_s), 3);
}

} // namespace ModelStartUpTest

// The class is defined in a source file and uses Q_OBJECT, so the moc output has to be included
// here, after the class, for its meta-object code to be compiled.
QTEST_MAIN(ModelStartUpTest::tst_ModelStartUp)
#include "tst_ModelStartUp.moc"
