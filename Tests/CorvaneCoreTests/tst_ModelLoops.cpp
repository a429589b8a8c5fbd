/*
 * Checks when the model's background loops wake and which steps a pass makes, on a manual clock,
 * so hours pass without real waiting. The model logs its operations by name; a test sets up
 * modules and state, starts the model, moves the clock and then filters, counts or compares that
 * log. Steps that must fail, block or be observed get fakes put into the factory before the model
 * is built. The clipboard, adhan and weather tests leave the loops unstarted and call the step
 * themselves, so that no pass of a loop mixes into the log. Moving the clock is not enough by
 * itself: woken coroutines run only when the event loop is settled afterwards.
 */
#include "CorvaneCore/Schedule/ModuleLoop.h"
#include "CorvaneCore/Schedule/StoreLoop.h"
#include "CorvaneCore/Schedule/SystemLoop.h"
#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "CorvaneFeatures/Clipboard/ClipboardPoll.h"
#include "CorvaneFeatures/Football/FootballFeature.h"
#include "CorvaneFeatures/KeepAwake/KeepAwakeFeature.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/ScreenTime/ScreenTimeFeature.h"
#include "CorvaneFeatures/Weather/WeatherFeature.h"
#include "DhuhrSchedule.h"
#include "MediaFakes.h"
#include "ModelUnderTest.h"

#include "CorvaneModels/Clipboard/KeepAwake.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/ScreenTime/FrontmostAppTracker.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"
#include "CorvaneServices/Calendar/CalendarStore.h"
#include "CorvaneServices/Information/Markets/StockService.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace ModelLoopsTest {

using Setup = std::function<void(AbstractAppModel &)>;

namespace {

// The names that belong to a system pass, used to pick them out of the whole log. The order here
// doesn't matter, since only() keeps the order of the log.
const QStringList systemSteps{u"pollFocusStatus"_s, u"pollClipboard"_s, u"recordClipboardChange"_s,
                              u"stopKeepAwake"_s,   u"sampleSystem"_s,  u"sampleScreenTime"_s,
                              u"refreshMedia"_s,    u"checkAdhan"_s};
// The same kind of filter for the module loop; the expected order stands in the rows of
// modulePass_data().
const QStringList moduleSteps{u"refreshCalendar"_s, u"refreshSystem"_s, u"refreshWeather"_s,
                              u"refreshPrayer"_s,   u"refreshFootball"_s, u"refreshStocks"_s,
                              u"refreshCrypto"_s,   u"refreshCurrency"_s, u"refreshDelivery"_s};
// Both a filter and an expected result: the row with every store compares against this list as it
// stands, so its order must be the order of the pass.
const QStringList storeSteps{u"refreshAIUsage"_s,          u"refreshGoogleAnalytics"_s,
                             u"refreshAppStoreConnect"_s,  u"refreshGooglePlay"_s,
                             u"refreshHuaweiAppGallery"_s, u"refreshFirebaseDistribution"_s,
                             u"refreshVisibleStoreOps"_s};

// Keeps the order and the repeats of operations and uses names for membership only. A step made
// twice thus shows up twice and fails a comparison that expects it once.
QStringList only(const QStringList &operations, const QStringList &names)
{
    QStringList kept;
    for (const QString &operation : operations) {
        if (names.contains(operation))
            kept.append(operation);
    }
    return kept;
}

// A set has no order, so the order in which a row lists its modules can't influence the order of
// the steps.
QSet<ModuleID> setOf(const QList<ModuleID> &modules)
{
    return QSet<ModuleID>(modules.cbegin(), modules.cend());
}

/// A started model of these modules after `setup`, its first passes made and forgotten
/// unless `keepFirstPass`.
std::unique_ptr<ModelUnderTest> startedModel(const QList<ModuleID> &modules, const Setup &setup = {},
                                             bool keepFirstPass = false,
                                             const std::function<void(FakeAppModelFactory &)> &configure = {})
{
    // The factory is configured while the model is being built, since services have to be replaced
    // before the model takes them.
    auto test = std::make_unique<ModelUnderTest>(configure);
    // Set before start(), so the first pass already sees these modules and not the default ones.
    test->model->moduleCatalogue()->state()->setEnabledModules(setOf(modules));
    if (setup)
        setup(*test->model);
    test->settleAndForget();
    test->model->start();
    test->operations.clear(); // start()'s own steps; the loops' passes come on the next turn
    // Runs the first passes without moving the clock, so every later advance() counts from the
    // moment of those passes.
    AsyncTestSupport::settle();
    if (!keepFirstPass)
        test->operations.clear();
    return test;
}

// Moves the clock in one jump and then lets whatever woke run to its next wait. One call with 3600
// is a single long sleep, not an hour lived through; for that a test calls this once a second.
void advance(ModelUnderTest &test, double seconds)
{
    test.factory->manualClock.advance(seconds);
    AsyncTestSupport::settle();
}

/// Answers usage only once the test opens the gate.
class GatedUsage final : public AIUsageService
{
public:
    QCoro::Task<QList<AIUsageSnapshot>> usage() override
    {
        // Parks the caller until the test sets the gate, which makes visible whether the next step
        // waits for this one.
        co_await gate.wait();
        co_return QList<AIUsageSnapshot>();
    }
    OneShotEvent gate;
};

/// Records which forecast the model asks for; knows none.
class RecordingWeather final : public WeatherService
{
public:
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(double latitude, double longitude, QString name) override
    {
        // The numbers are written in their shortest form, so 3.5 and 101.25 with the name Shah
        // Alam become "3.5,101.25 Shah Alam".
        requests.append(u"%1,%2 %3"_s.arg(latitude).arg(longitude).arg(name));
        co_return std::nullopt;
    }
    // The overload for a named place logs "city, country", so the text of a request also tells
    // which of the two overloads was called.
    QCoro::Task<std::optional<WeatherSnapshot>> snapshot(QString city, QString country) override
    {
        requests.append(city + u", "_s + country);
        co_return std::nullopt;
    }
    QStringList requests;
};

/// Quotes that never come: every fetch fails.
class NoQuotes final : public StockService
{
public:
    // An empty list is how this fake reports failure: no error is thrown, the answer just holds no
    // quote.
    QCoro::Task<QList<StockQuote>> quotes(QList<QString>) override { co_return QList<StockQuote>(); }
};

/// One half-hour meeting at a fixed time, with full access.
class OneMeeting final : public CalendarStore
{
public:
    explicit OneMeeting(QDateTime start) : m_start(std::move(start)) { }
    QCoro::Task<CalendarAuthorization> authorization() override { co_return CalendarAuthorization::fullAccess; }
    QCoro::Task<CalendarAccess> requestFullAccess() override { co_return CalendarAccess::granted; }
    QCoro::Task<QList<CalendarStoreEvent>> events(QDateTime start, QDateTime end) override
    {
        const CalendarStoreEvent meeting{.title = u"Review"_s, .startDate = m_start, .endDate = m_start.addSecs(1800),
                                         .calendarTitle = u"Work"_s};
        QList<CalendarStoreEvent> found;
        // The usual overlap test with open ends: a meeting that only touches the range is left
        // out. One that ends exactly at start fails the second condition.
        if (meeting.startDate < end && meeting.endDate > start)
            found.append(meeting);
        co_return found;
    }

private:
    QDateTime m_start;
};

/// The seconds since the first pass at which `step` ran, the clock moved second by second.
QList<double> runTimes(ModelUnderTest &test, const QString &step, double span)
{
    QList<double> times;
    // Starts from the present count, so runs logged before this call are not given a time.
    qsizetype seen = test.count(step);
    // Counting in a double is exact for whole seconds, and the last second of the span is
    // included.
    for (double second = 1; second <= span; ++second) {
        advance(test, 1);
        // Appends one entry for each new run, so a step made twice in the same second gives that
        // second twice and the comparison fails.
        for (; seen < test.count(step); ++seen)
            times.append(second);
    }
    return times;
}

} // namespace

// Qt Test pairs each function with the one of the same name ending in _data and runs it once for
// each row. Every run builds its own model, so no clock, log or state carries over from one row to
// the next.
class tst_ModelLoops : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void systemPass_data();
    void systemPass();
    void modulePass_data();
    void modulePass();
    void storePass_data();
    void storePass();
    void storeStepsWaitForEachOther();

    void pauses_data();
    void pauses();
    void aLongSleepStartsEachLoopAtOnce();
    void cancelDuringAPauseEndsTheLoop();
    void anHourAtRest();
    void moduleStepsWakeWhenDue_data();
    void moduleStepsWakeWhenDue();
    void aModuleTurnedOnJoinsAtOnce();
    void offlineFeedsWaitForTheNetwork();
    void screenTimeFollowsTheWindows();

    void clipboard_data();
    void clipboard();
    void textCopiedBeforeLaunchIsNotNew();

    void adhan_data();
    void adhan();
    void adhanOncePerPrayerAndDay();
    void dayKeys();

    void weather_data();
    void weather();

    void wake_data();
    void wake();
};

// Each row gives the modules that are on, a change to the model before it starts, and the system
// steps its first pass must make, in order.
void tst_ModelLoops::systemPass_data()
{
    QTest::addColumn<QList<ModuleID>>("modules");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("steps");

    const Setup none;
    QTest::newRow("no module: media and adhan only") << QList<ModuleID>() << none
                                                     << QStringList{u"refreshMedia"_s, u"checkAdhan"_s};
    QTest::newRow("focus is polled") << QList<ModuleID>{ModuleID::focus} << none
                                     << QStringList{u"pollFocusStatus"_s, u"refreshMedia"_s, u"checkAdhan"_s};
    // Both modules want the clipboard, but one poll serves them: a second pollClipboard in the log
    // would break the comparison.
    QTest::newRow("shortcuts and history: one clipboard read")
        << QList<ModuleID>{ModuleID::shortcuts, ModuleID::clipboardHistory} << none
        << QStringList{u"pollClipboard"_s, u"recordClipboardChange"_s, u"refreshMedia"_s, u"checkAdhan"_s};
    QTest::newRow("history alone reads the clipboard") << QList<ModuleID>{ModuleID::clipboardHistory} << none
        << QStringList{u"pollClipboard"_s, u"recordClipboardChange"_s, u"refreshMedia"_s, u"checkAdhan"_s};
    // Opening the deck is what makes the sampling steps appear; the row after the next leaves it
    // closed and expects none.
    const Setup open([](AbstractAppModel &model) { model.panelPresentation()->setExpanded(true); });
    QTest::newRow("monitor and screen time, the deck open")
        << QList<ModuleID>{ModuleID::systemMonitor, ModuleID::screenTime} << open
        << QStringList{u"sampleSystem"_s, u"sampleScreenTime"_s, u"refreshMedia"_s, u"checkAdhan"_s};
    QTest::newRow("the monitor is not read while the deck is closed")
        << QList<ModuleID>{ModuleID::systemMonitor} << none << QStringList{u"refreshMedia"_s, u"checkAdhan"_s};
    // An end one second in the past. The step doesn't depend on the module being on, so a
    // keep-awake can't outlive its module being switched off.
    QTest::newRow("a keep-awake past its end stops, its module off")
        << QList<ModuleID>() << Setup([](AbstractAppModel &model) { model.keepAwake()->state()->setKeepAwakeUntil(model.now().addSecs(-1)); })
        << QStringList{u"stopKeepAwake"_s, u"refreshMedia"_s, u"checkAdhan"_s};
    // The boundary case: an end equal to the present moment counts as reached.
    QTest::newRow("a keep-awake ending right now stops")
        << QList<ModuleID>{ModuleID::keepAwake}
        << Setup([](AbstractAppModel &model) { model.keepAwake()->state()->setKeepAwakeUntil(model.now()); })
        << QStringList{u"stopKeepAwake"_s, u"refreshMedia"_s, u"checkAdhan"_s};
    // The far future date stands for "no end", and the pass must not take it for a deadline.
    QTest::newRow("a keep-awake without end is never ended")
        << QList<ModuleID>{ModuleID::keepAwake}
        << Setup([](AbstractAppModel &model) { model.keepAwake()->state()->setKeepAwakeUntil(KeepAwake::distantFuture()); })
        << QStringList{u"refreshMedia"_s, u"checkAdhan"_s};
    // While a command is pending the player's state is not read back, but the adhan check that
    // follows is still made.
    QTest::newRow("a player command under way: no media read")
        << QList<ModuleID>() << Setup([](AbstractAppModel &model) { model.media()->setPendingMediaCommands(1); })
        << QStringList{u"checkAdhan"_s};
}

void tst_ModelLoops::systemPass()
{
    QFETCH(QList<ModuleID>, modules);
    QFETCH(Setup, setup);
    QFETCH(QStringList, steps);

    // The first pass is the subject here, so its log is kept.
    const auto test = startedModel(modules, setup, true);
    QCOMPARE(only(test->operations, systemSteps), steps);
    // Stopping also clears the end time; left in place, it would still be past at the next pass.
    if (steps.contains(u"stopKeepAwake"_s))
        QCOMPARE(test->model->keepAwake()->state()->keepAwakeUntil(), std::nullopt);
}

// Rows for the first pass of the module loop. Several of them sit on either side of a feed's age
// limit, to pin down the exact second at which it counts as stale.
void tst_ModelLoops::modulePass_data()
{
    QTest::addColumn<QList<ModuleID>>("modules");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("steps");

    const Setup none;
    using Stamp = std::function<void(AbstractAppModel &, const QDateTime &)>;
    // Wraps a setter so that the time is worked out when the setup runs, against the model's own
    // clock; no model exists yet while the rows are built. An age of 899 gives a stamp 899,000 ms
    // before now, and a negative age gives one in the future.
    const auto agedBy = [](double seconds, Stamp stamp) {
        return Setup([seconds, stamp](AbstractAppModel &model) { stamp(model, model.now().addMSecs(qint64(-seconds * 1000))); });
    };
    // These setters differ only in the feed whose time of last fetch they change.
    const Stamp football = [](AbstractAppModel &model, const QDateTime &at) { model.football()->state()->setFootballUpdatedAt(at); };
    const Stamp stocks = [](AbstractAppModel &model, const QDateTime &at) { model.markets()->state()->setStockUpdatedAt(at); };
    const Stamp crypto = [](AbstractAppModel &model, const QDateTime &at) { model.markets()->state()->setCryptoUpdatedAt(at); };
    QTest::newRow("no module: the system only") << QList<ModuleID>() << none << QStringList{u"refreshSystem"_s};
    // The order is part of the check: the calendar's step has to stand before the system's in the
    // log.
    QTest::newRow("calendar first, awaited") << QList<ModuleID>{ModuleID::calendar} << none
                                             << QStringList{u"refreshCalendar"_s, u"refreshSystem"_s};
    QTest::newRow("big calendar alone reads no calendar") << QList<ModuleID>{ModuleID::bigCalendar} << none
                                                          << QStringList{u"refreshSystem"_s};
    QTest::newRow("weather") << QList<ModuleID>{ModuleID::weather}
                             << Setup([](AbstractAppModel &model) { model.location()->state()->setCity(u"Ipoh"_s); })
                             << QStringList{u"refreshSystem"_s, u"refreshWeather"_s};
    // The city is emptied explicitly, so the row doesn't lean on what a new model holds.
    QTest::newRow("weather without a place: nothing to ask for")
        << QList<ModuleID>{ModuleID::weather} << Setup([](AbstractAppModel &model) { model.location()->state()->setCity(QString()); })
        << QStringList{u"refreshSystem"_s};
    QTest::newRow("prayer with a city")
        << QList<ModuleID>{ModuleID::prayer} << Setup([](AbstractAppModel &model) { model.location()->state()->setCity(u"Ipoh"_s); })
        << QStringList{u"refreshSystem"_s, u"refreshPrayer"_s};
    // Both coordinates are set, so what holds the refresh back is the missing city and not an
    // incomplete location.
    QTest::newRow("prayer without a city, current location on")
        << QList<ModuleID>{ModuleID::prayer} << Setup([](AbstractAppModel &model) {
               model.location()->state()->setCity(QString());
               model.location()->state()->setUseCurrentLocation(true);
               model.location()->state()->setCurrentLatitude(3.1);
               model.location()->state()->setCurrentLongitude(101.6);
           })
        << QStringList{u"refreshSystem"_s};
    // Two modules share one feed, so one refresh is expected for both. A feed without a time of
    // last fetch counts as stale.
    QTest::newRow("football once with both modules, never fetched")
        << QList<ModuleID>{ModuleID::leagueTable, ModuleID::fixtures} << none
        << QStringList{u"refreshSystem"_s, u"refreshFootball"_s};
    QTest::newRow("fixtures alone") << QList<ModuleID>{ModuleID::fixtures} << none
                                    << QStringList{u"refreshSystem"_s, u"refreshFootball"_s};
    // One second under the limit of 900 s: still fresh, no fetch.
    QTest::newRow("football 899 s old") << QList<ModuleID>{ModuleID::leagueTable}
                                        << agedBy(899, football) << QStringList{u"refreshSystem"_s};
    // Exactly at the limit the feed is stale, so the comparison includes the boundary.
    QTest::newRow("football 900 s old") << QList<ModuleID>{ModuleID::leagueTable}
                                        << agedBy(900, football)
                                        << QStringList{u"refreshSystem"_s, u"refreshFootball"_s};
    // Stocks and crypto use a shorter limit, 300 s, again with the boundary itself counted as
    // stale.
    QTest::newRow("stocks 299 s old") << QList<ModuleID>{ModuleID::stocks} << agedBy(299, stocks)
                                      << QStringList{u"refreshSystem"_s};
    QTest::newRow("stocks 300 s old") << QList<ModuleID>{ModuleID::stocks} << agedBy(300, stocks)
                                      << QStringList{u"refreshSystem"_s, u"refreshStocks"_s};
    QTest::newRow("crypto 300 s old") << QList<ModuleID>{ModuleID::crypto} << agedBy(300, crypto)
                                      << QStringList{u"refreshSystem"_s, u"refreshCrypto"_s};
    // A stamp an hour ahead, as after the clock was set back, gives an age of -3600 s. That is
    // below the limit, so the feed counts as fresh.
    QTest::newRow("crypto fetched in the future") << QList<ModuleID>{ModuleID::crypto}
                                                  << agedBy(-3600, crypto)
                                                  << QStringList{u"refreshSystem"_s};
    // No stamp is set up for these two: they are expected in the pass as they are.
    QTest::newRow("currency and delivery every pass")
        << QList<ModuleID>{ModuleID::currency, ModuleID::github} << none
        << QStringList{u"refreshSystem"_s, u"refreshCurrency"_s, u"refreshDelivery"_s};
}

void tst_ModelLoops::modulePass()
{
    QFETCH(QList<ModuleID>, modules);
    QFETCH(Setup, setup);
    QFETCH(QStringList, steps);

    const auto test = startedModel(modules, setup, true);
    // Comparing the whole filtered list checks three things at once: no step is missing, none is
    // extra, and the order holds.
    QCOMPARE(only(test->operations, moduleSteps), steps);
}

// The store operations step closes the list in each row, whatever modules are on.
void tst_ModelLoops::storePass_data()
{
    QTest::addColumn<QList<ModuleID>>("modules");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("none of them: store operations all the same") << QList<ModuleID>()
                                                                 << QStringList{u"refreshVisibleStoreOps"_s};
    // The modules are named out of order on purpose of the check: the steps must follow the loop's
    // own sequence, given by storeSteps.
    QTest::newRow("every store, in order")
        << QList<ModuleID>{ModuleID::firebaseDistribution, ModuleID::googlePlay, ModuleID::aiUsage,
                           ModuleID::huaweiAppGallery, ModuleID::appstore, ModuleID::googleAnalytics}
        << storeSteps;
    QTest::newRow("App Store Connect and Google Play")
        << QList<ModuleID>{ModuleID::googlePlay, ModuleID::appstore}
        << QStringList{u"refreshAppStoreConnect"_s, u"refreshGooglePlay"_s, u"refreshVisibleStoreOps"_s};
}

void tst_ModelLoops::storePass()
{
    QFETCH(QList<ModuleID>, modules);
    QFETCH(QStringList, steps);

    const auto test = startedModel(modules, {}, true);
    QCOMPARE(only(test->operations, storeSteps), steps);
}

// Holds the first store step open and looks at what has been made so far. If the steps ran side by
// side, the App Store Connect refresh would already be in the log before the gate opens.
void tst_ModelLoops::storeStepsWaitForEachOther()
{
    GatedUsage *usage = nullptr;
    ModelUnderTest test([&usage](FakeAppModelFactory &factory) {
        auto gated = std::make_unique<GatedUsage>();
        // Borrowed, and read before the move; the pointer is used later to open the gate while the
        // model owns the service.
        usage = gated.get();
        factory.aiUsage = std::move(gated);
    });
    test.model->moduleCatalogue()->state()->setEnabledModules({ModuleID::aiUsage, ModuleID::appstore});
    test.settleAndForget();
    test.model->start();
    AsyncTestSupport::settle();
    // The pass has reached its first step and is parked there.
    QCOMPARE(only(test.operations, storeSteps), QStringList{u"refreshAIUsage"_s});

    usage->gate.set();
    AsyncTestSupport::settle();
    // The log was not cleared in between, so the first step is expected again, once, followed by
    // the rest of the pass.
    QCOMPARE(only(test.operations, storeSteps),
             (QStringList{u"refreshAIUsage"_s, u"refreshAppStoreConnect"_s, u"refreshVisibleStoreOps"_s}));
}

// Each row names one step as the sign of a pass and the pause that must lie between two passes.
void tst_ModelLoops::pauses_data()
{
    QTest::addColumn<QList<ModuleID>>("modules");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("pause");

    const QList<ModuleID> monitor{ModuleID::systemMonitor};
    // Same module, same step: only the player's state differs, and it alone shortens the pause
    // from 8 s to 3 s.
    QTest::newRow("system loop sampling, music playing: 3 s") << monitor << true << u"sampleSystem"_s << 3.0;
    QTest::newRow("system loop sampling, music stopped: 8 s") << monitor << false << u"sampleSystem"_s << 8.0;
    QTest::newRow("system loop, screen time: 8 s")
        << QList<ModuleID>{ModuleID::screenTime} << false << u"sampleScreenTime"_s << 8.0;
    QTest::newRow("module loop, the storage card open: 60 s")
        << QList<ModuleID>{ModuleID::storage} << true << u"refreshSystem"_s << 60.0;
    // This loop keeps its pace with no module on.
    QTest::newRow("store loop: 300 s") << QList<ModuleID>() << false << u"refreshVisibleStoreOps"_s << 300.0;
    QTest::newRow("update check: 21,600 s") << QList<ModuleID>() << false << u"checkForUpdates"_s << 21600.0;
}

void tst_ModelLoops::pauses()
{
    QFETCH(QList<ModuleID>, modules);
    QFETCH(bool, playing);
    QFETCH(QString, step);
    QFETCH(double, pause);

    // The first pass reads the player, so the player itself says whether music plays.
    // The deck is open, so the monitor's card can be seen.
    const Setup open([](AbstractAppModel &model) { model.panelPresentation()->setExpanded(true); });
    // The first pass is forgotten here, so the counts below begin at zero and the pause is
    // measured from that pass.
    const auto test = startedModel(modules, open, false, [playing](FakeAppModelFactory &factory) {
        auto media = std::make_unique<ScriptedMediaService>();
        media->playing.isPlaying = playing;
        factory.media = std::move(media);
    });
    // Half a second short of the pause nothing may run, and at the full pause exactly one pass
    // must. For a pause of 8 s the checks fall at 7.5, 8, 15.5 and 16 s.
    advance(*test, pause - 0.5);
    QCOMPARE(test->count(step), 0);
    advance(*test, 0.5);
    QCOMPARE(test->count(step), 1);
    // The second round shows that the pause repeats and is counted anew from the pass before it.
    advance(*test, pause - 0.5);
    QCOMPARE(test->count(step), 1);
    advance(*test, 0.5);
    QCOMPARE(test->count(step), 2);
}

// In one jump of 3600 s the 8 s pause fits 450 times, the 60 s one 60 times and the 300 s one 12
// times, yet each loop may run only one pass and must not catch up on the rest.
void tst_ModelLoops::aLongSleepStartsEachLoopAtOnce()
{
    const auto test = startedModel({ModuleID::systemMonitor, ModuleID::storage},
                                   [](AbstractAppModel &model) { model.panelPresentation()->setExpanded(true); });
    // A lid closed for an hour: each overdue pass runs once, right after resume.
    advance(*test, 3600);
    QCOMPARE(test->count(u"sampleSystem"_s), 1);
    QCOMPARE(test->count(u"refreshSystem"_s), 1);
    QCOMPARE(test->count(u"refreshVisibleStoreOps"_s), 1);
    // The update check waits 21,600 s, so an hour's sleep doesn't make it due.
    QCOMPARE(test->count(u"checkForUpdates"_s), 0);
    // The next pause counts from the pass after resume and not from the old timetable: nothing at
    // 7.5 s, the second sample at 8 s.
    advance(*test, 7.5);
    QCOMPARE(test->count(u"sampleSystem"_s), 1);
    advance(*test, 0.5);
    QCOMPARE(test->count(u"sampleSystem"_s), 2);
}

// With no module on, the loops are asleep when they are cancelled, so the cancel itself has to end
// the wait. The clock doesn't move before the tasks are checked.
void tst_ModelLoops::cancelDuringAPauseEndsTheLoop()
{
    const auto test = startedModel({});
    for (const TaskHandle *task : {&test->model->systemLoop()->task(), &test->model->moduleLoop()->task(), &test->model->storeLoop()->task()})
        task->cancel();
    AsyncTestSupport::settle();
    QVERIFY(test->model->systemLoop()->task().isFinished());
    QVERIFY(test->model->moduleLoop()->task().isFinished());
    QVERIFY(test->model->storeLoop()->task().isFinished());
    // Longer than three of the store loop's 300 s pauses, so a loop that had survived the cancel
    // would show in the log.
    advance(*test, 1000);
    QCOMPARE(only(test->operations, systemSteps + moduleSteps + storeSteps), QStringList());
}

void tst_ModelLoops::anHourAtRest()
{
    // The first passes are forgotten, so the counts below are only those of the hour that follows.
    const auto test = startedModel({});
    // Passes are what wake the program at rest; step the hour second by second.
    for (int second = 0; second < 3600; ++second)
        advance(*test, 1);
    // Even the step that ends a system pass is missing, so that loop never woke: with no module on
    // and no music there is nothing for it to do.
    QCOMPARE(test->count(u"checkAdhan"_s), 0);
    // With no module on, the module loop has nothing falling due: it sleeps the hour through.
    QCOMPARE(test->count(u"refreshSystem"_s), 0);
    // One pass every 300 s makes 3600 / 300 = 12.
    QCOMPARE(test->count(u"refreshVisibleStoreOps"_s), 12);
    // The counts are cast to qint64 because %lld needs exactly that type, while count() may return
    // another integer type.
    qInfo("an hour at rest, music stopped: %lld system, %lld module and %lld store passes",
          qint64(test->count(u"checkAdhan"_s)), qint64(test->count(u"refreshSystem"_s)),
          qint64(test->count(u"refreshVisibleStoreOps"_s)));
}

// Unlike pauses(), which checks a fixed rhythm, these rows list every moment at which a step runs
// within the span, so a run too many fails as surely as a missing one.
void tst_ModelLoops::moduleStepsWakeWhenDue_data()
{
    QTest::addColumn<QList<ModuleID>>("modules");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("span");
    // Seconds since the first pass, added up and not the gaps between runs. For the failing quotes
    // the waits of 60, 120, 240, 480, 960 and 1800 s add up to 60, 180, 420, 900, 1860 and 3660.
    QTest::addColumn<QList<double>>("times");

    const Setup none;
    const Setup open([](AbstractAppModel &model) { model.panelPresentation()->setExpanded(true); });
    // The limit is 300 s and 100 s of it are used up, which leaves 200. That fetch fails too, but
    // its first retry, 60 s later at 260, lies beyond the span.
    QTest::newRow("stocks fetched 100 s ago: stale at 200 s")
        << QList<ModuleID>{ModuleID::stocks}
        << Setup([](AbstractAppModel &model) { model.markets()->state()->setStockUpdatedAt(model.now().addSecs(-100)); })
        << u"refreshStocks"_s << 250.0 << QList<double>{200};
    // Stamped with the present moment, so the full 900 s remain, and the span goes just far enough
    // past them to catch a run that comes at the wrong time.
    QTest::newRow("football fetched now: stale at 900 s")
        << QList<ModuleID>{ModuleID::fixtures} << Setup([](AbstractAppModel &model) { model.football()->state()->setFootballUpdatedAt(model.now()); })
        << u"refreshFootball"_s << 950.0 << QList<double>{900};
    // The fake quotes never come: each retry waits twice as long as the one before, at most 1800 s.
    QTest::newRow("failing quotes: retried after 60, 120, 240, 480, 960 s, then every 1800 s")
        << QList<ModuleID>{ModuleID::stocks} << none << u"refreshStocks"_s << 4000.0
        << QList<double>{60, 180, 420, 900, 1860, 3660};
    // The open deck gives the storage card a reader, and with it the system step falls due every
    // 60 s.
    QTest::newRow("the storage card open: read every 60 s")
        << QList<ModuleID>{ModuleID::storage} << open << u"refreshSystem"_s << 180.0 << QList<double>{60, 120, 180};
    // The same module with the deck closed: the module being on is not enough to wake the loop.
    QTest::newRow("the storage card closed: never read")
        << QList<ModuleID>{ModuleID::storage} << none << u"refreshSystem"_s << 3600.0 << QList<double>();
    QTest::newRow("the memory card open: read every 60 s")
        << QList<ModuleID>{ModuleID::memory} << open << u"refreshSystem"_s << 120.0 << QList<double>{60, 120};
    // No setup opens the deck here, so this feed keeps its pace while it is closed.
    QTest::newRow("delivery every 60 s") << QList<ModuleID>{ModuleID::github} << none << u"refreshDelivery"_s
                                         << 120.0 << QList<double>{60, 120};
    // The meeting starts 1000 s after the first pass: its banner's lead, its start and its end.
    QTest::newRow("calendar at the meeting's moments")
        << QList<ModuleID>{ModuleID::calendar} << none << u"refreshCalendar"_s << 3600.0
        << QList<double>{700, 1000, 2800};
}

void tst_ModelLoops::moduleStepsWakeWhenDue()
{
    QFETCH(QList<ModuleID>, modules);
    QFETCH(Setup, setup);
    QFETCH(QString, step);
    QFETCH(double, span);
    QFETCH(QList<double>, times);

    // Both fakes go into every row, and the modules decide which is used. The meeting lies at 1000
    // s and lasts 1800 s, so the calendar row expects 1000 - 300 = 700 for the banner, 1000 for
    // the start and 1000 + 1800 = 2800 for the end.
    const auto test = startedModel(modules, setup, false, [](FakeAppModelFactory &factory) {
        factory.stocks = std::make_unique<NoQuotes>();
        factory.calendarStore = std::make_shared<OneMeeting>(FakeAppModelFactory::origin().addSecs(1000));
    });
    // The exact comparison of doubles is fine, as runTimes() only ever stores whole seconds.
    QCOMPARE(runTimes(*test, step, span), times);
}

void tst_ModelLoops::aModuleTurnedOnJoinsAtOnce()
{
    const auto test = startedModel({}, {}, false,
                                   [](FakeAppModelFactory &factory) { factory.stocks = std::make_unique<NoQuotes>(); });
    // Some time passes first, so that a retry counted from the start of the program would fall at
    // another moment than one counted from the switch.
    advance(*test, 30);
    QCOMPARE(test->count(u"refreshStocks"_s), 0);
    // The loop sleeps with nothing due; turning the module on wakes it without the clock moving.
    test->model->moduleCatalogue()->state()->setEnabledModules({ModuleID::stocks});
    // Settles without advancing the clock: the change of modules must wake the loop by itself.
    AsyncTestSupport::settle();
    QCOMPARE(test->count(u"refreshStocks"_s), 1);
    // The wake runs just what has fallen due, not a full first pass with its system step.
    QCOMPARE(test->count(u"refreshSystem"_s), 0);
    // Its retry counts from that try.
    advance(*test, 59);
    QCOMPARE(test->count(u"refreshStocks"_s), 1);
    // 59 + 1 s after the try, which is 90 s after the start.
    advance(*test, 1);
    QCOMPARE(test->count(u"refreshStocks"_s), 2);
}

void tst_ModelLoops::offlineFeedsWaitForTheNetwork()
{
    const auto test = startedModel({ModuleID::stocks, ModuleID::github}, {}, true,
                                   [](FakeAppModelFactory &factory) { factory.stocks = std::make_unique<NoQuotes>(); });
    // The first pass was kept, so the one failed try is still in the log and the retry that
    // belongs to it is pending.
    QCOMPARE(test->count(u"refreshStocks"_s), 1);
    // Remembered instead of a fixed number, since only the change from here on matters.
    const qsizetype deliveries = test->count(u"refreshDelivery"_s);
    test->factory->reachability->setState(NetworkReachability::State::offline);
    AsyncTestSupport::settle();
    // An hour offline: no retry, no delivery check.
    advance(*test, 3600);
    QCOMPARE(test->count(u"refreshStocks"_s), 1);
    QCOMPARE(test->count(u"refreshDelivery"_s), deliveries);
    // The network returns: the stale feed is fetched at once and its retries start over.
    test->factory->reachability->setState(NetworkReachability::State::online);
    AsyncTestSupport::settle();
    // One fetch, although a whole hour of retries was missed.
    QCOMPARE(test->count(u"refreshStocks"_s), 2);
    advance(*test, 59);
    QCOMPARE(test->count(u"refreshStocks"_s), 2);
    // The first retry comes after 60 s again, so the doubling of the waits was reset along with
    // the return of the network.
    advance(*test, 1);
    QCOMPARE(test->count(u"refreshStocks"_s), 3);
}

// Follows one story in which the expected totals build on each other, so the steps can't be
// reordered. Time belongs to the app in front until the next change, and absence, sleep and a
// switched-off module have to be cut out of it.
void tst_ModelLoops::screenTimeFollowsTheWindows()
{
    const FrontmostApp editor{u"org.example.Editor"_s, u"Editor"_s, true};
    const FrontmostApp viewer{u"org.example.Viewer"_s, u"Viewer"_s, true};
    const auto test = startedModel({ModuleID::screenTime}, {}, false,
                                   [&editor](FakeAppModelFactory &factory) { factory.frontmostApp = editor; });
    const auto bringToFront = [&test](const FrontmostApp &app) {
        // Changed before the signal is sent, so that whoever reacts to it finds the new app.
        test->factory->frontmostApp = app;
        Q_EMIT test->model->screenTimeService().tracker().frontmostAppChanged();
    };
    // Gives 0 for an app that isn't in the list. The literal must be a double like app.seconds,
    // because a lambda with two returns needs one type.
    const auto seconds = [&test](const QString &name) {
        for (const ScreenTimeApp &app : test->model->screenTime()->state()->screenTime().apps) {
            if (app.name == name)
                return app.seconds;
        }
        return 0.0;
    };
    // The deck closed: nothing to show, and the windows' changes come as events.
    advance(*test, 3600);
    // A whole hour with the deck closed makes no sample; the time is added up only when the front
    // app changes.
    QCOMPARE(test->count(u"sampleScreenTime"_s), 0);
    bringToFront(viewer);
    QCOMPARE(test->count(u"sampleScreenTime"_s), 1);
    // The time went to the app that was in front, not to the one that has just come up.
    QCOMPARE(seconds(u"Editor"_s), 3600.0);

    // Away for ten minutes, then back for five: only the five count.
    advance(*test, 120);
    Q_EMIT test->model->systemEventService().userAwayChanged(true);
    advance(*test, 600);
    Q_EMIT test->model->systemEventService().userAwayChanged(false);
    advance(*test, 300);
    bringToFront(editor);
    // 120 s before the absence and 300 s after it; the 600 s between them are left out.
    QCOMPARE(seconds(u"Viewer"_s), 420.0);
    // A sleep is nobody's time either.
    advance(*test, 60);
    Q_EMIT test->model->systemEventService().systemWillSleep();
    advance(*test, 7200);
    Q_EMIT test->model->systemEventService().systemDidWake();
    advance(*test, 30);
    bringToFront(viewer);
    QCOMPARE(seconds(u"Editor"_s), 3690.0);
    // A baseline: the changes so far have each made samples, and only those added from here on are
    // of interest.
    const qsizetype samples = test->count(u"sampleScreenTime"_s);

    // Open, the card's totals tick at the loop's pace, the first pass at once.
    test->model->panelPresentation()->setExpanded(true);
    AsyncTestSupport::settle();
    // Opening the deck wakes the loop without any movement of the clock.
    QCOMPARE(test->count(u"sampleScreenTime"_s), samples + 1);
    advance(*test, 8);
    QCOMPARE(test->count(u"sampleScreenTime"_s), samples + 2);
    test->model->panelPresentation()->setExpanded(false);
    advance(*test, 3600);
    // Closed again, an hour adds no sample, so the loop has gone back to sleep.
    QCOMPARE(test->count(u"sampleScreenTime"_s), samples + 2);

    // Off, a change is nobody's business; the time off is nobody's once it is on again.
    test->model->moduleCatalogue()->state()->setEnabledModules({});
    // The front app still changes while the module is off, but the change must not be sampled.
    bringToFront(editor);
    QCOMPARE(test->count(u"sampleScreenTime"_s), samples + 2);
    // Remembered as it stands, so that the check below doesn't depend on how much the viewer had
    // gathered.
    const double viewerSeconds = seconds(u"Viewer"_s);
    advance(*test, 600);
    test->model->moduleCatalogue()->state()->setEnabledModules({ModuleID::screenTime});
    advance(*test, 10);
    bringToFront(viewer);
    QCOMPARE(seconds(u"Viewer"_s), viewerSeconds);
    // Only the 10 s after switching on are added to 3690; the 600 s with the module off are not,
    // although the editor was in front then.
    QCOMPARE(seconds(u"Editor"_s), 3700.0);
}

// An empty optional in the last column means the suggestion was taken away, which is different
// from the earlier one being left in place.
void tst_ModelLoops::clipboard_data()
{
    QTest::addColumn<QList<ModuleID>>("modules");
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<int>("records");
    QTest::addColumn<std::optional<QUrl>>("suggestion");

    // Each row starts with "https://saved.example" saved and "https://before.example" suggested.
    const QList<ModuleID> both{ModuleID::shortcuts, ModuleID::clipboardHistory};
    const std::optional<QUrl> before = QUrl(u"https://before.example"_s);
    // With no change on the clipboard there is no record, and the earlier suggestion stays.
    QTest::newRow("nothing copied: nothing read") << both << QStringList() << 0 << before;
    // Copied without a scheme and suggested with https in front, so the text is turned into a full
    // URL before it is offered.
    QTest::newRow("a new link is suggested") << both << QStringList{u"news.example/today"_s} << 1
                                             << std::optional(QUrl(u"https://news.example/today"_s));
    QTest::newRow("a saved link clears the suggestion") << both << QStringList{u"https://saved.example"_s} << 1
                                                        << std::optional<QUrl>();
    QTest::newRow("plain text clears it") << both << QStringList{u"just some words"_s} << 1 << std::optional<QUrl>();
    // Two copies between two polls make one record, since a poll finds only what the clipboard
    // holds at that moment.
    QTest::newRow("a newer link replaces an older one")
        << both << QStringList{u"https://a.example"_s, u"https://b.example"_s} << 1
        << std::optional(QUrl(u"https://b.example"_s));
    // The link is recorded but not suggested: suggestions belong to the shortcuts module, which is
    // off here.
    QTest::newRow("history alone never touches the suggestion")
        << QList<ModuleID>{ModuleID::clipboardHistory} << QStringList{u"https://c.example"_s} << 1 << before;
}

// The model isn't started, so the two polls made by hand are the ones that count and no loop can
// take a change away first.
void tst_ModelLoops::clipboard()
{
    QFETCH(QList<ModuleID>, modules);
    QFETCH(QStringList, copies);
    QFETCH(int, records);
    QFETCH(std::optional<QUrl>, suggestion);

    ModelUnderTest test;
    AbstractAppModel &model = *test.model;
    model.moduleCatalogue()->state()->setEnabledModules(setOf(modules));
    LinkShortcutsState &links = *model.linkShortcuts()->state();
    // The saved link has to be there before the copies are polled, because it decides whether a
    // copied link is worth suggesting.
    links.setShortcuts({QUrl(u"https://saved.example"_s)});
    test.settleAndForget();
    model.clipboard()->clipboardPoll().poll(); // whatever the clipboard held before counts as seen
    // Set after the first poll, which could otherwise have replaced or cleared it, depending on
    // what the clipboard held.
    links.setSuggestedClipboardURL(QUrl(u"https://before.example"_s));
    test.operations.clear();

    // All the copies are made before the next poll, as if they fell within one pause of the loop.
    for (const QString &text : copies)
        QGuiApplication::clipboard()->setText(text);
    model.clipboard()->clipboardPoll().poll();

    QCOMPARE(test.count(u"recordClipboardChange"_s), records);
    QCOMPARE(links.suggestedClipboardURL(), suggestion);
}

// A change is recognised by the counter and not by comparing texts. That is why text from before
// the launch can be skipped, while the very same text copied again is recorded.
void tst_ModelLoops::textCopiedBeforeLaunchIsNotNew()
{
    ModelUnderTest test;
    test.model->moduleCatalogue()->state()->setEnabledModules({ModuleID::shortcuts, ModuleID::clipboardHistory});
    QGuiApplication::clipboard()->setText(u"https://copied-earlier.example"_s);
    // What creation does: the count at that moment is the one last handled.
    test.model->clipboard()->clipboardPoll().setLastChange(test.factory->clipboardCounter().changeCount());
    test.settleAndForget();

    // The counter still equals the number handled last, so the poll must neither record nor
    // suggest anything.
    test.model->clipboard()->clipboardPoll().poll();
    QCOMPARE(test.count(u"recordClipboardChange"_s), 0);
    QCOMPARE(test.model->linkShortcuts()->state()->suggestedClipboardURL(), std::nullopt);

    // Copying the same text again is a change.
    QGuiApplication::clipboard()->setText(u"https://copied-earlier.example"_s);
    test.model->clipboard()->clipboardPoll().poll();
    QCOMPARE(test.count(u"recordClipboardChange"_s), 1);
}

// The adhan is due from the prayer time up to and including 60 s after it. The last column tells
// whether keys of earlier days are dropped; that happens even when nothing plays, as long as the
// adhan, the module and a schedule are all there.
void tst_ModelLoops::adhan_data()
{
    QTest::addColumn<double>("secondsAfterDhuhr");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<bool>("pruned");

    const Setup none;
    // With no audio installed, playing fetches the chosen recording (none is chosen here).
    const QStringList starts{u"retireFinishedAdhan"_s, u"playAdhan"_s, u"downloadSelectedAdhan"_s,
                             u"showSystemEvent"_s};
    // The lower end of the window belongs to it.
    QTest::newRow("due at the prayer time") << 0.0 << none << starts << true;
    // The upper end belongs to it as well; the next row, one second later, is too late.
    QTest::newRow("due 60 s after") << 60.0 << none << starts << true;
    QTest::newRow("not 61 s after") << 61.0 << none << QStringList{u"retireFinishedAdhan"_s} << true;
    // One second early nothing starts, but finished playback is still retired and old keys are
    // still dropped.
    QTest::newRow("not before the time") << -1.0 << none << QStringList{u"retireFinishedAdhan"_s} << true;
    // Dhuhr is missing from the chosen names, so the time fits and the prayer still doesn't play.
    QTest::newRow("a prayer not chosen")
        << 0.0 << Setup([](AbstractAppModel &model) { model.prayer()->state()->setAdhanPrayerNames({u"Fajr"_s, u"Asr"_s}); })
        << QStringList{u"retireFinishedAdhan"_s} << true;
    // Just isPlaying is changed on a copy of the player's state. The command to the player must
    // stand before playAdhan, or both would sound together.
    QTest::newRow("music playing is paused once")
        << 0.0 << Setup([](AbstractAppModel &model) {
               MediaSnapshot media = model.media()->state()->media();
               media.isPlaying = true;
               model.media()->state()->setMedia(media);
           })
        << QStringList{u"retireFinishedAdhan"_s, u"send"_s, u"playAdhan"_s, u"downloadSelectedAdhan"_s,
                       u"showSystemEvent"_s}
        << true;
    // In this row and the two after it the check ends early. Finished playback is retired first,
    // so an adhan that has ended is cleared away even when the feature is off.
    QTest::newRow("adhan off: nothing, no pruning")
        << 0.0 << Setup([](AbstractAppModel &model) { model.prayer()->state()->setAdhanEnabled(false); })
        << QStringList{u"retireFinishedAdhan"_s} << false;
    // The setup runs after the test has turned the module on, so it overrides that.
    QTest::newRow("prayer module off: nothing, no pruning")
        << 0.0 << Setup([](AbstractAppModel &model) { model.moduleCatalogue()->state()->setEnabledModules({}); })
        << QStringList{u"retireFinishedAdhan"_s} << false;
    // Takes away the schedule that the test has just put in place.
    QTest::newRow("no schedule: nothing, no pruning")
        << 0.0 << Setup([](AbstractAppModel &model) { model.prayer()->state()->setPrayer(std::nullopt); })
        << QStringList{u"retireFinishedAdhan"_s} << false;
}

void tst_ModelLoops::adhan()
{
    QFETCH(double, secondsAfterDhuhr);
    QFETCH(Setup, setup);
    QFETCH(QStringList, operations);
    QFETCH(bool, pruned);

    ModelUnderTest test;
    AbstractAppModel &model = *test.model;
    model.moduleCatalogue()->state()->setEnabledModules({ModuleID::prayer});
    model.prayer()->state()->setAdhanEnabled(true);
    // A key joins the start of the day in seconds with the prayer's name. This one lies 86,400 s
    // before the key of the test's own day, 1772323200.0.
    model.prayer()->setPlayedPrayerKeys({u"1772236800.0-Fajr"_s}); // yesterday's
    test.settleAndForget();
    // After the start-up refreshes, which take down a schedule no cache holds.
    model.prayer()->state()->setPrayer(dhuhrAtHalfPastNine());
    // After the start-up refreshes, which read the player's own state.
    if (setup)
        setup(model);

    const QDateTime dhuhr = FakeAppModelFactory::origin(); // 09:30 UTC
    // The time is passed in, so the clock stays where it is. Converting to whole milliseconds
    // before adding keeps the sign: -1 becomes -1000 ms, just before the prayer.
    model.prayer()->checkAdhan(dhuhr.addMSecs(qint64(secondsAfterDhuhr * 1000)));

    QStringList seen = test.operations;
    // The check logs itself too; the rows list only what it sets off.
    seen.removeAll(u"checkAdhan"_s);
    QCOMPARE(seen, operations);
    // Read from the row's own list, so the state checked below can't disagree with the steps that
    // are expected.
    const bool started = operations.contains(u"playAdhan"_s);
    QCOMPARE(model.prayer()->state()->adhanActivePrayer().has_value(), started);
    if (started) {
        QCOMPARE(model.prayer()->state()->adhanActivePrayer()->name, u"Dhuhr"_s);
        // The key is stored when playing starts, which is what keeps the next pass from starting
        // it again.
        QVERIFY(model.prayer()->playedPrayerKeys().contains(u"1772323200.0-Dhuhr"_s));
    }
    QCOMPARE(!model.prayer()->playedPrayerKeys().contains(u"1772236800.0-Fajr"_s), pruned);
}

// Two checks inside the same 60 s window stand for two passes of the loop, 5 and 13 s after the
// time. Without the stored key both would start the adhan.
void tst_ModelLoops::adhanOncePerPrayerAndDay()
{
    ModelUnderTest test;
    AbstractAppModel &model = *test.model;
    model.moduleCatalogue()->state()->setEnabledModules({ModuleID::prayer});
    model.prayer()->state()->setAdhanEnabled(true);
    test.settleAndForget();
    model.prayer()->state()->setPrayer(dhuhrAtHalfPastNine());

    const QDateTime dhuhr = FakeAppModelFactory::origin();
    model.prayer()->checkAdhan(dhuhr.addSecs(5));
    model.prayer()->checkAdhan(dhuhr.addSecs(13));
    QCOMPARE(test.count(u"playAdhan"_s), 1);
    // The next day the same prayer plays again, and only the new day's key is kept.
    model.prayer()->checkAdhan(dhuhr.addDays(1).addSecs(2));
    QCOMPARE(test.count(u"playAdhan"_s), 2);
    QCOMPARE(model.prayer()->playedPrayerKeys(), QSet<QString>{u"1772409600.0-Dhuhr"_s});
}

// The keys are compared as text, so their form has to stay fixed: seconds with at least one
// decimal. Zero gives 0.0, 1500 ms gives 1.5, and a negative day start keeps its minus sign.
void tst_ModelLoops::dayKeys()
{
    QCOMPARE(PrayerFeature::prayerDayKey(QDateTime(QDate(2026, 3, 1), QTime(0, 0), QTimeZone::utc()), u"Isha"_s),
             u"1772323200.0-Isha"_s);
    QCOMPARE(PrayerFeature::prayerDayKey(QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc()), u"Fajr"_s), u"0.0-Fajr"_s);
    QCOMPARE(PrayerFeature::prayerDayKey(QDateTime::fromMSecsSinceEpoch(1500, QTimeZone::utc()), u"Asr"_s), u"1.5-Asr"_s);
    // A day that starts before 1970 in a zone west of it.
    QCOMPARE(PrayerFeature::prayerDayKey(QDateTime::fromSecsSinceEpoch(-18000, QTimeZone::utc()), u"Asr"_s),
             u"-18000.0-Asr"_s);
}

// The rows go through the places a forecast can be asked for, in order of rank: the current
// location when it is switched on, then the weather's own city, then the general city. The last
// column counts requests for the location itself.
void tst_ModelLoops::weather_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<int>("locationRequests");

    QTest::newRow("by coordinates, named") << Setup([](AbstractAppModel &model) {
        model.location()->state()->setUseCurrentLocation(true);
        model.location()->state()->setCurrentLatitude(3.5);
        model.location()->state()->setCurrentLongitude(101.25);
        model.location()->state()->setLocationPlaceName(u"Shah Alam"_s);
    }) << QStringList{u"3.5,101.25 Shah Alam"_s} << 0;
    // Without a place name a general label is passed along, so the request never goes out with an
    // empty name.
    QTest::newRow("by coordinates, unnamed") << Setup([](AbstractAppModel &model) {
        model.location()->state()->setUseCurrentLocation(true);
        model.location()->state()->setCurrentLatitude(3.5);
        model.location()->state()->setCurrentLongitude(101.25);
    }) << QStringList{u"3.5,101.25 Current location"_s} << 0;
    // The longitude is missing. The Oslo set here must not step in: the model asks for the
    // location and sends no forecast request in the meantime.
    QTest::newRow("a coordinate missing asks for the location") << Setup([](AbstractAppModel &model) {
        model.location()->state()->setUseCurrentLocation(true);
        model.location()->state()->setCurrentLatitude(3.5);
        model.weather()->state()->setWeatherCity(u"Oslo"_s);
    }) << QStringList() << 1;
    // The weather's own city wins over the general one.
    QTest::newRow("the weather's own place") << Setup([](AbstractAppModel &model) {
        model.location()->state()->setCity(u"Ipoh"_s);
        model.weather()->state()->setWeatherCity(u"Oslo"_s);
        model.weather()->state()->setWeatherCountry(u"Norway"_s);
    }) << QStringList{u"Oslo, Norway"_s} << 0;
    // City and country are chosen separately, so the general city can end up with the weather's
    // country.
    QTest::newRow("empty weather city: the city with the weather country") << Setup([](AbstractAppModel &model) {
        model.location()->state()->setCity(u"Ipoh"_s);
        model.weather()->state()->setWeatherCountry(u"Singapore"_s);
    }) << QStringList{u"Ipoh, Singapore"_s} << 0;
    QTest::newRow("both empty: the city and its country") << Setup([](AbstractAppModel &model) {
        model.location()->state()->setCity(u"Ipoh"_s);
        model.location()->state()->setCountry(u"Malaysia"_s);
    }) << QStringList{u"Ipoh, Malaysia"_s} << 0;
    // Half a place is not enough, and since the current location isn't in use, that isn't asked
    // for either.
    QTest::newRow("an empty country makes no request") << Setup([](AbstractAppModel &model) {
        model.location()->state()->setCity(u"Ipoh"_s);
        model.location()->state()->setCountry(QString());
    }) << QStringList() << 0;
}

void tst_ModelLoops::weather()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, requests);
    QFETCH(int, locationRequests);

    // Borrowed from the model, which owns the service, to read its requests afterwards.
    RecordingWeather *service = nullptr;
    ModelUnderTest test([&service](FakeAppModelFactory &factory) {
        auto recording = std::make_unique<RecordingWeather>();
        service = recording.get();
        factory.weather = std::move(recording);
    });
    setup(*test.model);
    test.settleAndForget();
    // Set after settling, so that no start-up work can clear it. Whether it survives the refresh
    // shows if a request was really begun.
    test.model->weather()->state()->setWeatherError(u"an earlier failure"_s);

    test.model->weather()->refreshWeather();
    AsyncTestSupport::settle();

    // This fake logs from the moment the model is built, so a single entry also proves that
    // nothing was asked while settling.
    QCOMPARE(service->requests, requests);
    QCOMPARE(test.count(u"requestCurrentLocation"_s), locationRequests);
    // A request clears the old sentence; no forecast with none shown words the failure.
    QCOMPARE(test.model->weather()->state()->weatherError(), requests.isEmpty() ? std::optional(u"an earlier failure"_s)
                                                            : std::optional(u"Weather unavailable"_s));
}

// The rows differ in one step: with the current location in use it is requested before everything
// else is refreshed, right after the wake is handled.
void tst_ModelLoops::wake_data()
{
    QTest::addColumn<bool>("currentLocation");
    QTest::addColumn<QStringList>("operations");

    QTest::newRow("without the current location")
        << false
        << QStringList{u"handleWake"_s, u"refreshAll"_s, u"refreshMedia"_s, u"publishWidgetSnapshot"_s,
                       u"refreshVisibleStoreOps"_s, u"refreshSystem"_s};
    QTest::newRow("with the current location")
        << true
        << QStringList{u"handleWake"_s, u"requestCurrentLocation"_s, u"refreshAll"_s, u"refreshMedia"_s,
                       u"publishWidgetSnapshot"_s, u"refreshVisibleStoreOps"_s, u"refreshSystem"_s};
}

void tst_ModelLoops::wake()
{
    QFETCH(bool, currentLocation);
    QFETCH(QStringList, operations);

    // The coordinates are set in both rows, so the switch alone makes the difference.
    const auto test = startedModel({}, [currentLocation](AbstractAppModel &model) {
        model.location()->state()->setUseCurrentLocation(currentLocation);
        model.location()->state()->setCurrentLatitude(1.3);
        model.location()->state()->setCurrentLongitude(103.8);
    });
    // Moves the clock off the moment of the first passes, so an anchor left over from them would
    // not equal the present time.
    advance(*test, 0.25);
    test->operations.clear();
    for (int wake = 0; wake < 2; ++wake) {
        // Each wake report refreshes everything again, however short the sleep.
        Q_EMIT test->model->systemEventService().wake();
        // The media position is anchored anew at the wake, so the time spent asleep isn't taken
        // for playing time.
        QCOMPARE(test->model->media()->state()->mediaAnchor(), test->model->now());
        // Compares the beginning of the log, before any settling, so these steps must come within
        // the signal itself and in this order. Whatever follows them is left open.
        QCOMPARE(test->operations.mid(0, operations.size()), operations);
        test->operations.clear();
        // Lets the refreshes that were set off finish, then drops what they logged, so the second
        // wake begins with an empty log.
        AsyncTestSupport::settle();
        test->operations.clear();
    }
}

} // namespace ModelLoopsTest

// The clipboard tests need a GUI application, as QGuiApplication::clipboard() is used; the guiless
// main would not provide one.
QTEST_MAIN(ModelLoopsTest::tst_ModelLoops)
#include "tst_ModelLoops.moc"
