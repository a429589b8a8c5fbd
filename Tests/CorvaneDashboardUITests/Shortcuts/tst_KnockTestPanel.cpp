#include "CorvaneDashboardUI/Settings/KnockSettingsFigures.h"
#include "CorvaneDashboardUI/Settings/KnockTestPanelLogic.h"

#include "CorvaneCore/State/AppModel.h"
#include "CorvaneCore/State/Features/FeatureStates.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "ModelUnderTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace KnockTestPanelTest {

namespace {

/// A free-standing knock state with the test panel on a manual clock, detection on and the
/// sensor present.
struct KnockPanelFixture {
    ManualClock clock;
    KnockSettingsState state;
    std::unique_ptr<KnockTestPanelLogic> panel = std::make_unique<KnockTestPanelLogic>();
    QSignalSpy starts{&state, &KnockSettingsState::startKnockTestRequested};
    QSignalSpy stops{&state, &KnockSettingsState::stopKnockTestRequested};

    KnockPanelFixture()
    {
        KnockConfiguration configuration;
        configuration.isEnabled = true;
        state.setKnockConfiguration(configuration);
        state.setKnockHardwareAvailable(true);
        panel->setClock(clock);
        panel->setState(&state);
    }

    /// The model's part of a started test: it records each recognised gesture.
    void recognise(KnockGesture gesture) { state.setKnockTestLastGesture(gesture); }
};

} // namespace

/// The knock test's two states and its 1.5-second display on a manual clock, the section's
/// choices handed to the state's actions, and the test through the model without a sensor.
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
        QCOMPARE(fixture.starts.count(), 1);
        QCOMPARE(panel.buttonTitle(), u"Stop Test"_s);
        QCOMPARE(panel.buttonSymbol(), u"stop.fill"_s);
        QCOMPARE(panel.statusText(), u"Listening for knocks\u2026"_s);
        QCOMPARE(panel.litDots(), 0);

        fixture.recognise(KnockGesture::double_);
        QCOMPARE(panel.statusText(), u"Double Knock Detected"_s);
        QCOMPARE(panel.litDots(), 2);
        fixture.clock.advance(1.49);
        QCOMPARE(panel.litDots(), 2);
        fixture.clock.advance(0.01);
        QCOMPARE(panel.statusText(), u"Listening for knocks\u2026"_s);
        QCOMPARE(panel.litDots(), 0);
        // The model's gesture is cleared too, and the panel does not take that for news.
        QCOMPARE(fixture.state.knockTestLastGesture(), std::nullopt);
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
        fixture.recognise(KnockGesture::single);
        fixture.clock.advance(0.5);
        QCOMPARE(panel.litDots(), 0);
    }

    void aGestureHeldBeforeTheTestOrWhileInactiveIsNotShown()
    {
        KnockPanelFixture fixture;
        fixture.recognise(KnockGesture::double_);
        KnockTestPanelLogic panel;
        panel.setClock(fixture.clock);
        panel.setState(&fixture.state);
        QVERIFY(!panel.showsGesture());
        fixture.recognise(KnockGesture::triple);
        QVERIFY(!panel.showsGesture());
        QCOMPARE(fixture.clock.pendingWakes(), 0);
    }

    void stopAndGoingAwayEndTheTest()
    {
        KnockPanelFixture fixture;
        KnockTestPanelLogic &panel = *fixture.panel;
        panel.stop();
        QCOMPARE(fixture.stops.count(), 0);
        panel.start();
        fixture.recognise(KnockGesture::double_);
        panel.toggle();
        QVERIFY(!panel.isActive());
        QVERIFY(!panel.showsGesture());
        QCOMPARE(fixture.stops.count(), 1);
        QCOMPARE(fixture.clock.pendingWakes(), 0);

        panel.start();
        fixture.panel.reset();
        QCOMPARE(fixture.stops.count(), 2);
    }

    void choicesGoToTheStatesActions()
    {
        KnockSettingsState state;
        KnockSettingsFigures figures;
        figures.setState(&state);
        QVERIFY(!figures.enabled());
        QCOMPARE(figures.statusText(), u"Motion Sensor Unavailable"_s);
        QCOMPARE(figures.statusSymbol(), u"xmark.circle"_s);
        // The default configuration: None, Toggle Corvane, None, and Medium.
        const QStringList titles = figures.actionTitles();
        QCOMPARE(titles.mid(0, 7), (QStringList{u"None"_s, u"Expand Corvane"_s, u"Collapse Corvane"_s,
                                                u"Toggle Corvane"_s, u"Play/Pause Media"_s, u"Next Track"_s,
                                                u"Previous Track"_s}));
        QCOMPARE(titles.size(), 7 + ModuleCatalog::catalog().size());
        QCOMPARE(titles.at(7), u"Open "_s + ModuleCatalog::title(ModuleCatalog::catalog().first()));
        QCOMPARE(figures.actionIndexes(), (QList<int>{0, 3, 0}));
        QCOMPARE(figures.sensitivityTitles(), (QStringList{u"Low"_s, u"Medium"_s, u"High"_s}));
        QCOMPARE(figures.sensitivityIndex(), 1);

        QSignalSpy enables(&state, &KnockSettingsState::setKnockEnabledRequested);
        QSignalSpy actions(&state, &KnockSettingsState::setKnockActionRequested);
        QSignalSpy sensitivities(&state, &KnockSettingsState::setKnockSensitivityRequested);
        figures.setEnabled(true);
        QCOMPARE(enables.count(), 1);
        QCOMPARE(enables.at(0).at(0).toBool(), true);
        figures.chooseAction(2, 8);
        QCOMPARE(actions.count(), 1);
        const KnockAction chosen = actions.at(0).at(0).value<KnockAction>();
        QCOMPARE(chosen, (KnockAction{KnockAction::LaunchExtension{ModuleCatalog::catalog().at(1)}}));
        QCOMPARE(actions.at(0).at(1).value<KnockGesture>(), KnockGesture::triple);
        figures.chooseAction(3, 0);
        figures.chooseAction(0, int(titles.size()));
        QCOMPARE(actions.count(), 1);
        figures.chooseSensitivity(2);
        QCOMPARE(sensitivities.at(0).at(0).value<KnockSensitivity>(), KnockSensitivity::high);
    }

    // The model's detector here has no sensor: the test starts in the panel but not in the
    // model, which reports the sensor missing; detection switched on is stored all the same.
    void withoutASensorTheModelKeepsTestModeOff()
    {
        ModelUnderTest test;
        KnockSettingsState &state = *test.model->features()->knockSettings();
        KnockSettingsFigures figures;
        figures.setState(&state);
        state.setKnockHardwareAvailable(true);
        state.refreshKnockHardwareAvailability();
        QVERIFY(!figures.hardwareAvailable());

        figures.setEnabled(true);
        QVERIFY(figures.enabled());
        QVERIFY(test.model->knockConfiguration().isEnabled);
        figures.chooseAction(0, 4);
        QCOMPARE(test.model->knockConfiguration().singleKnockAction, KnockAction{KnockAction::PlayPause{}});
        QCOMPARE(figures.actionIndexes().first(), 4);

        KnockTestPanelLogic panel;
        panel.setState(&state);
        panel.start();
        QVERIFY(panel.isActive());
        QVERIFY(!test.model->knockTestModeActive());
        QVERIFY(!state.knockHardwareAvailable());
    }
};

} // namespace KnockTestPanelTest

QTEST_MAIN(KnockTestPanelTest::tst_KnockTestPanel)
#include "tst_KnockTestPanel.moc"
