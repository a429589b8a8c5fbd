/*
 * Checks the knock test panel and the knock settings figures against a real KnockFeature. A
 * gesture is emitted by the detector, reaches the feature's state and is read from there by the
 * panel, which shows it until a wake on its manual clock. The tests move that clock by hand, so no
 * real time passes, and read the list of traced operations to see which calls reached the feature.
 * The last test uses a whole model instead, whose detector finds no sensor.
 */
#include "CorvaneDashboardUI/Settings/KnockSettingsFigures.h"
#include "CorvaneDashboardUI/Settings/KnockTestPanelLogic.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/Knock/KnockFeature.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"
#include "CorvaneServices/Knock/KnockReplayProvider.h"
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"
#include "ModelUnderTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace KnockTestPanelTest {

namespace {

/// What a knock feature is handed, on test parts: settings in memory, a clock that does not
/// move, an empty keyring, requests nobody answers, and the operations it ran.
struct KnockContext {
    std::unique_ptr<SettingsStore> settings = SettingsStore::inMemory();
    ManualClock clock;
    InMemorySecretBackend secrets;
    SecretCache secretCache;
    FeatureRequests requests;
    QStringList traced;

    // The trace callback keeps a pointer to this object, so it must stay in place and outlive the
    // feature built from the context.
    [[nodiscard]] FeatureContext context()
    {
        return FeatureContext{.settings = *settings, .clock = clock, .secrets = secrets, .secretCache = secretCache,
                              .requests = requests,
                              .now = [] { return QDateTime::currentDateTimeUtc(); },
                              .trace = [this](QLatin1StringView operation) { traced.append(operation); }};
    }
};

/// A knock feature whose detector replays one quiet sample (the sensor is there, no knock comes
/// of it), knocks on, and the test panel on a manual clock.
struct KnockPanelFixture {
    KnockContext parts;
    // A second clock beside the one in `parts`: only panels are given it, so its pending wakes
    // count theirs and none that the feature might place on its own clock.
    ManualClock clock;
    KnockDetectionService detector{std::make_unique<KnockReplayProvider>(QList<MotionSample>{MotionSample{.z = -1}})};
    // Members are built in the order declared, so the context and the detector must stand above
    // the feature that uses them, and the state reference below it.
    KnockFeature feature{parts.context(), detector};
    KnockState &state = *feature.state();
    // Declared last so that it is destroyed first: a panel with a running test calls the feature
    // as it goes away. Held by pointer so that a test can destroy it early.
    std::unique_ptr<KnockTestPanelLogic> panel = std::make_unique<KnockTestPanelLogic>();

    KnockPanelFixture()
    {
        feature.setKnockEnabled(true);
        // Switching knocks on is traced as well; clearing the list here lets each test count from
        // zero.
        parts.traced.clear();
        panel->setClock(clock);
        panel->setKnock(&feature);
    }

    /// The detector recognised `gesture`; a running test records it.
    void recognise(KnockGesture gesture) { Q_EMIT detector.gesture(gesture); }
    [[nodiscard]] qsizetype count(const QString &operation) const { return parts.traced.count(operation); }
};

} // namespace

/// The knock test's two states and its 1.5-second display on a manual clock, the section's
/// choices reaching the knock feature, and the test through the model without a sensor.
class tst_KnockTestPanel : public QObject
{
    Q_OBJECT

private slots:
    void startListensAndAGestureShowsForItsTime()
    {
        KnockPanelFixture fixture;
        KnockTestPanelLogic &panel = *fixture.panel;
        QCOMPARE(panel.buttonTitle(), u"Test Knock Detection"_s);
        panel.toggle();
        QVERIFY(panel.isActive());
        QCOMPARE(fixture.count(u"startKnockTest"_s), 1);
        QCOMPARE(panel.buttonTitle(), u"Stop Test"_s);
        QCOMPARE(panel.buttonSymbol(), u"stop.fill"_s);
        QCOMPARE(panel.statusText(), u"Listening for knocks\u2026"_s);
        QCOMPARE(panel.litDots(), 0);

        // The gesture goes in at the detector, not the panel, so the feature's part in passing it
        // on is tested too.
        fixture.recognise(KnockGesture::double_);
        QCOMPARE(panel.statusText(), u"Double Knock Detected"_s);
        QCOMPARE(panel.litDots(), 2);
        // The two steps stand on either side of the limit: still lit at 1.49 s, dark once 1.49 +
        // 0.01 reaches 1.5 s.
        fixture.clock.advance(1.49);
        QCOMPARE(panel.litDots(), 2);
        fixture.clock.advance(0.01);
        QCOMPARE(panel.statusText(), u"Listening for knocks\u2026"_s);
        QCOMPARE(panel.litDots(), 0);
        // The feature's gesture is cleared too, and the panel does not take that for news.
        QCOMPARE(fixture.state.knockTestLastGesture(), std::nullopt);
        // Only the display has ended; the test itself goes on listening, with no wake left behind.
        QVERIFY(fixture.state.knockTestModeActive());
        QCOMPARE(fixture.clock.pendingWakes(), 0);
    }

    void aNewGestureReplacesTheShownOneAndRestartsItsTime()
    {
        KnockPanelFixture fixture;
        KnockTestPanelLogic &panel = *fixture.panel;
        panel.start();
        fixture.recognise(KnockGesture::single);
        fixture.clock.advance(1.0);
        fixture.recognise(KnockGesture::triple);
        QCOMPARE(panel.litDots(), 3);
        QCOMPARE(panel.statusText(), u"Triple Knock Detected"_s);
        // Two seconds after the single knock its own time, due at 1.5 s, is over, yet the triple
        // knock from 1.0 s stays lit until 2.5 s. One pending wake shows that the first was
        // dropped, not left to cut the new display short.
        fixture.clock.advance(1.0);
        QCOMPARE(panel.litDots(), 3);
        QCOMPARE(fixture.clock.pendingWakes(), 1);
        fixture.clock.advance(0.5);
        QCOMPARE(panel.litDots(), 0);
    }

    void theSameGestureAgainDoesNotExtendTheDisplay()
    {
        KnockPanelFixture fixture;
        KnockTestPanelLogic &panel = *fixture.panel;
        panel.start();
        fixture.recognise(KnockGesture::single);
        fixture.clock.advance(1.0);
        // The repeat at 1.0 s leaves the end at 1.5 s, where a different gesture would have moved
        // it to 2.5 s.
        fixture.recognise(KnockGesture::single);
        fixture.clock.advance(0.5);
        QCOMPARE(panel.litDots(), 0);
    }

    void aGestureHeldBeforeTheTestOrWhileInactiveIsNotShown()
    {
        KnockPanelFixture fixture;
        fixture.state.setKnockTestLastGesture(KnockGesture::double_);
        // This second panel is attached after the gesture was stored, which covers a value already
        // held; the triple knock set below covers a change while the panel is inactive. The
        // fixture's own panel shares the clock, so zero pending wakes holds for both.
        KnockTestPanelLogic panel;
        panel.setClock(fixture.clock);
        panel.setKnock(&fixture.feature);
        QVERIFY(!panel.showsGesture());
        fixture.state.setKnockTestLastGesture(KnockGesture::triple);
        QVERIFY(!panel.showsGesture());
        QCOMPARE(fixture.clock.pendingWakes(), 0);
    }

    void stopAndGoingAwayEndTheTest()
    {
        KnockPanelFixture fixture;
        KnockTestPanelLogic &panel = *fixture.panel;
        // Stopping a panel that was never started must not reach the feature, hence the count of
        // zero.
        panel.stop();
        QCOMPARE(fixture.count(u"stopKnockTest"_s), 0);
        panel.start();
        fixture.recognise(KnockGesture::double_);
        // Stopped while the double knock is still lit, the panel must drop both the gesture and
        // the wake that would have ended it.
        panel.toggle();
        QVERIFY(!panel.isActive());
        QVERIFY(!panel.showsGesture());
        QCOMPARE(fixture.count(u"stopKnockTest"_s), 1);
        QCOMPARE(fixture.clock.pendingWakes(), 0);

        panel.start();
        // Destroying the panel during a running test stops the test in the feature, which makes
        // the second stop. The `panel` reference is dangling from here on.
        fixture.panel.reset();
        QCOMPARE(fixture.count(u"stopKnockTest"_s), 2);
    }

    void choicesReachTheFeature()
    {
        KnockPanelFixture fixture;
        KnockFeature &knock = fixture.feature;
        // The fixture starts with knocks on, so they are switched off first to make the later
        // setEnabled(true) a real change. This call is the first entry in the trace compared at
        // the end.
        knock.setKnockEnabled(false);
        KnockSettingsFigures figures;
        // Before a feature is set, the figures report the sensor as unavailable.
        QCOMPARE(figures.statusText(), u"Motion Sensor Unavailable"_s);
        QCOMPARE(figures.statusSymbol(), u"xmark.circle"_s);
        figures.setKnock(&knock);
        QVERIFY(!figures.enabled());
        QVERIFY(figures.hardwareAvailable());
        // The default configuration: None, Toggle Corvane, None, and Medium.
        const QStringList titles = figures.actionTitles();
        QCOMPARE(titles.mid(0, 7), (QStringList{u"None"_s, u"Expand Corvane"_s, u"Collapse Corvane"_s,
                                                u"Toggle Corvane"_s, u"Play/Pause Media"_s, u"Next Track"_s,
                                                u"Previous Track"_s}));
        // The list is seven fixed actions followed by one "Open" entry per catalogue module, so
        // module i sits at index 7 + i.
        QCOMPARE(titles.size(), 7 + ModuleCatalog::catalog().size());
        QCOMPARE(titles.at(7), u"Open "_s + ModuleCatalog::title(ModuleCatalog::catalog().first()));
        QCOMPARE(figures.actionIndexes(), (QList<int>{0, 3, 0}));
        QCOMPARE(figures.sensitivityTitles(), (QStringList{u"Low"_s, u"Medium"_s, u"High"_s}));
        QCOMPARE(figures.sensitivityIndex(), 1);

        QSignalSpy changed(&figures, &KnockSettingsFigures::changed);
        figures.setEnabled(true);
        QVERIFY(figures.enabled());
        QVERIFY(knock.state()->knockConfiguration().isEnabled);
        // The first argument picks the knock, 2 being the triple one, and the second the action: 8
        // - 7 = 1, the catalogue's second module.
        figures.chooseAction(2, 8);
        QCOMPARE(knock.state()->knockConfiguration().tripleKnockAction,
                 (KnockAction{KnockAction::LaunchExtension{ModuleCatalog::catalog().at(1)}}));
        QCOMPARE(figures.actionIndexes(), (QList<int>{0, 3, 8}));
        // Places outside the lists change nothing.
        const KnockConfiguration chosen = knock.state()->knockConfiguration();
        // Knocks run from 0 to 2 and actions from 0 to size - 1, so both calls are just one past
        // the end.
        figures.chooseAction(3, 0);
        figures.chooseAction(0, int(titles.size()));
        QCOMPARE(knock.state()->knockConfiguration(), chosen);
        figures.chooseSensitivity(2);
        QCOMPARE(knock.state()->knockConfiguration().sensitivity, KnockSensitivity::high);
        QCOMPARE(figures.sensitivityIndex(), 2);
        // One signal each for enabling, the action and the sensitivity; the two rejected choices
        // send none.
        QCOMPARE(changed.count(), 3);
        // The rejected choices leave no trace either. The hardware refresh follows the second
        // setKnockEnabled, so it comes with switching on and not with setKnock.
        QCOMPARE(fixture.parts.traced, (QStringList{u"setKnockEnabled"_s, u"setKnockEnabled"_s, u"refreshKnockHardwareAvailability"_s,
                                                    u"setKnockAction"_s, u"setKnockSensitivity"_s}));
    }

    // The model's detector here has no sensor: the test starts in the panel but not in the
    // model's feature, which reports the sensor missing; detection switched on is stored all
    // the same.
    void withoutASensorTheModelKeepsTestModeOff()
    {
        ModelUnderTest test;
        KnockFeature &knock = *test.model->knock();
        KnockSettingsFigures figures;
        figures.setKnock(&knock);
        // A wrong "available" is planted first, so the false read below can only come from the
        // refresh asking the detector.
        knock.state()->setKnockHardwareAvailable(true);
        knock.refreshKnockHardwareAvailability();
        QVERIFY(!figures.hardwareAvailable());

        figures.setEnabled(true);
        QVERIFY(figures.enabled());
        QVERIFY(knock.state()->knockConfiguration().isEnabled);
        QVERIFY(test.model->defaults().contains(u"knockConfiguration"_s));
        // Index 4 is "Play/Pause Media" in the fixed part of the list, and knock 0 is the single
        // one.
        figures.chooseAction(0, 4);
        QCOMPARE(knock.state()->knockConfiguration().singleKnockAction, KnockAction{KnockAction::PlayPause{}});
        QCOMPARE(figures.actionIndexes().first(), 4);

        KnockTestPanelLogic panel;
        panel.setKnock(&knock);
        panel.start();
        // The panel's own active flag does not depend on the feature accepting the test, so the
        // two differ here.
        QVERIFY(panel.isActive());
        QVERIFY(!knock.state()->knockTestModeActive());
        QVERIFY(!knock.state()->knockHardwareAvailable());
    }
};

} // namespace KnockTestPanelTest

// QTEST_MAIN runs each private slot as a test of its own. The class is declared in this source
// file, so the moc output has to be included below for it to link.
QTEST_MAIN(KnockTestPanelTest::tst_KnockTestPanel)
#include "tst_KnockTestPanel.moc"
