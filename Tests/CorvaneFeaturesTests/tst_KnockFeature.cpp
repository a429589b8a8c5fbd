/*
 * Runs the knock feature over a real detection service whose motion samples come from a replayed
 * list, so no sensor is needed. Apart from the notification test, which works on a bare
 * KnockState, the tests build a KnockFlow of their own: it writes the stored configuration, makes
 * the feature, loads it and collects the actions it requests. Starting the feature stays a
 * separate call. Gestures are emitted on the detector's signal instead of being recognised from
 * motion, and results are read from the state, the settings and the collected actions.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Knock/KnockFeature.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"
#include "CorvaneServices/Knock/KnockReplayProvider.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace KnockFeatureTest {

namespace {

/// The feature over a real detector fed by a replayed recording: one quiet sample stands for a
/// machine with the sensor, none for one without. Gestures are announced by the test.
struct KnockFlow {
    // Members are destroyed in reverse order, so the feature goes before the detector and the
    // context it was built on.
    FeatureTestContext context;
    std::unique_ptr<KnockDetectionService> detector;
    std::unique_ptr<KnockFeature> feature;
    QList<KnockAction> actions;

    // An invalid QVariant, the default, leaves the key absent, as on a first launch.
    explicit KnockFlow(bool sensor, const QVariant &stored = QVariant())
    {
        // An empty list is what makes the feature report the hardware as unavailable.
        QList<MotionSample> samples;
        if (sensor)
            samples.append(MotionSample{.timestamp = 0, .x = 0, .y = 0, .z = -1});
        detector = std::make_unique<KnockDetectionService>(std::make_unique<KnockReplayProvider>(samples));
        // Has to be written before load() below, so the feature meets it as a value left by an
        // earlier launch.
        if (stored.isValid())
            context.settings->set(u"knockConfiguration"_s, stored);
        feature = std::make_unique<KnockFeature>(context.context(), *detector);
        feature->load(SettingsReader(*context.settings));
        // The lambda keeps this flow's address, so a flow must stay where it was built.
        QObject::connect(feature.get(), &KnockFeature::knockActionRequested,
                         [this](const KnockAction &action) { actions.append(action); });
    }

    [[nodiscard]] KnockState &state() const { return *feature->state(); }
    // The wait comes first so that a start or stop still in progress is not mistaken for the
    // settled state.
    [[nodiscard]] bool running() const
    {
        detector->waitUntilIdle();
        return detector->isRunning();
    }
    // Decodes the settings anew instead of asking the state, so a setter that changes only the
    // state is caught. Empty when the key gives no configuration.
    [[nodiscard]] std::optional<KnockConfiguration> stored() const
    {
        return SettingsReader(*context.settings).decoded<KnockConfiguration>(u"knockConfiguration"_s);
    }
};

KnockConfiguration enabledConfiguration()
{
    KnockConfiguration configuration;
    configuration.isEnabled = true;
    configuration.sensitivity = KnockSensitivity::high;
    return configuration;
}

} // namespace

/// Knock gestures on their feature: the stored configuration, when the detector runs, what a
/// gesture asks for, and the knock test.
class tst_KnockFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startRunsTheDetectorOnlyWithTheSensorAndKnocksOn_data()
    {
        QTest::addColumn<bool>("sensor");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("runs");
        QTest::newRow("sensor, knocks on") << true << true << true;
        QTest::newRow("sensor, knocks off") << true << false << false;
        QTest::newRow("no sensor, knocks on") << false << true << false;
    }

    void startRunsTheDetectorOnlyWithTheSensorAndKnocksOn()
    {
        QFETCH(bool, sensor);
        QFETCH(bool, enabled);
        QFETCH(bool, runs);
        KnockConfiguration configuration = enabledConfiguration();
        configuration.isEnabled = enabled;
        // Encoded with the configuration's own codec; the comparison that follows shows that
        // load() has taken it before start() runs.
        KnockFlow f(sensor, Json::encodeBytes(configuration));
        QCOMPARE(f.state().knockConfiguration(), configuration);

        f.feature->start();
        // The hardware flag follows the sensor alone, while running needs both conditions: with
        // the sensor and knocks off, the flag is true, the detector rests and the trace holds no
        // start.
        QCOMPARE(f.state().knockHardwareAvailable(), sensor);
        QCOMPARE(f.running(), runs);
        QCOMPARE(f.context.traced.count(u"startKnockDetection"_s), runs ? 1 : 0);
    }

    void aGestureAsksForTheActionConfiguredAtThatMoment()
    {
        KnockFlow f(false);
        f.feature->start();
        // The gesture callback is in place without the sensor all the same.
        Q_EMIT f.detector->gesture(KnockGesture::double_);
        f.feature->setKnockAction(KnockAction{KnockAction::PlayPause{}}, KnockGesture::double_);
        Q_EMIT f.detector->gesture(KnockGesture::double_);
        Q_EMIT f.detector->gesture(KnockGesture::single);
        // The first double knock gives the default ToggleNotch, the second the PlayPause set
        // between the two, and the single knock None: a gesture without an action still sends a
        // request.
        QCOMPARE(f.actions, (QList<KnockAction>{KnockAction{KnockAction::ToggleNotch{}},
                                                KnockAction{KnockAction::PlayPause{}}, KnockAction{KnockAction::None{}}}));
        // Outside the test mode a gesture leaves no trace in the state.
        QCOMPARE(f.state().knockTestLastGesture(), std::nullopt);
    }

    void theSettersStoreTheConfigurationWithoutTheSensor()
    {
        KnockFlow f(false);
        f.feature->setKnockEnabled(true);
        QVERIFY(f.state().knockConfiguration().isEnabled);
        QVERIFY(!f.state().knockHardwareAvailable());
        QVERIFY(!f.running());
        // QVERIFY leaves the test when it fails, so the next line never reads through an empty
        // optional.
        QVERIFY(f.stored());
        QVERIFY(f.stored()->isEnabled);

        f.feature->setKnockSensitivity(KnockSensitivity::high);
        f.feature->setKnockAction(KnockAction{KnockAction::ToggleNotch{}}, KnockGesture::triple);
        f.feature->setKnockAction(KnockAction{KnockAction::LaunchExtension{ModuleID::clock}}, KnockGesture::single);
        const std::optional<KnockConfiguration> changed = f.stored();
        QVERIFY(changed);
        // One value carries the changes of all the setters, so a later setter must build on the
        // current configuration and not on the default.
        QCOMPARE(*changed, f.state().knockConfiguration());
        QCOMPARE(changed->sensitivity, KnockSensitivity::high);
        QCOMPARE(changed->tripleKnockAction, KnockAction{KnockAction::ToggleNotch{}});
        QCOMPARE(changed->singleKnockAction, KnockAction{KnockAction::LaunchExtension{ModuleID::clock}});
        // The stored form is the compact JSON the configuration's codec writes.
        QCOMPARE(f.context.settings->value(u"knockConfiguration"_s), std::optional(QVariant(Json::encodeBytes(*changed))));

        // The test mode needs the sensor.
        f.feature->startKnockTest();
        QVERIFY(!f.state().knockTestModeActive());
    }

    void turningKnocksOnAndOffStartsAndStopsTheDetector()
    {
        KnockFlow f(true);
        f.feature->setKnockEnabled(true);
        QVERIFY(f.state().knockHardwareAvailable());
        QVERIFY(f.running());
        // Kept so that the key can be put back. With the key removed, a write by the repeated call
        // would show as the key coming back.
        const QVariant stored = f.context.settings->value(u"knockConfiguration"_s).value_or(QVariant());
        // The same choice again changes and stores nothing.
        f.context.settings->remove(u"knockConfiguration"_s);
        f.feature->setKnockEnabled(true);
        QVERIFY(!f.context.settings->contains(u"knockConfiguration"_s));
        f.context.settings->set(u"knockConfiguration"_s, stored);

        f.feature->setKnockEnabled(false);
        // Switching off does both parts: the detector stops and the choice is stored.
        QVERIFY(!f.running());
        QVERIFY(!f.stored()->isEnabled);
    }

    void theTestRecordsGesturesInsteadOfActing_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("runsAfter");
        QTest::newRow("knocks off: the test's detector stops with it") << false << false;
        QTest::newRow("knocks on: the detector keeps running") << true << true;
    }

    void theTestRecordsGesturesInsteadOfActing()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, runsAfter);
        KnockConfiguration configuration = enabledConfiguration();
        configuration.isEnabled = enabled;
        KnockFlow f(true, Json::encodeBytes(configuration));
        f.feature->start();

        // The test mode runs the detector even when knocks are off, which is the first row.
        f.feature->startKnockTest();
        QVERIFY(f.state().knockTestModeActive());
        QVERIFY(f.running());
        Q_EMIT f.detector->gesture(KnockGesture::triple);
        QCOMPARE(f.state().knockTestLastGesture(), std::optional(KnockGesture::triple));
        QVERIFY(f.actions.isEmpty());
        // The test panel forgets a gesture once shown.
        f.feature->clearKnockTestLastGesture();
        QCOMPARE(f.state().knockTestLastGesture(), std::nullopt);
        // Leaves a fresh gesture behind, so that the empty value after stopKnockTest() comes from
        // stopping and not from the clearing above.
        Q_EMIT f.detector->gesture(KnockGesture::single);

        f.feature->stopKnockTest();
        QVERIFY(!f.state().knockTestModeActive());
        QCOMPARE(f.state().knockTestLastGesture(), std::nullopt);
        // After the test the configuration decides again: with knocks off the detector stops, with
        // knocks on it goes on running.
        QCOMPARE(f.running(), runsAfter);
        Q_EMIT f.detector->gesture(KnockGesture::double_);
        // Only the double knock made after the test is here. The triple and the single knock made
        // during it are not acted on later.
        QCOMPARE(f.actions, QList<KnockAction>{KnockAction{KnockAction::ToggleNotch{}}});
    }

    void anUnreadableStoredConfigurationGivesTheDefault_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("nothing stored") << QVariant();
        QTest::newRow("stored as text, not data") << QVariant(u"{}"_s);
        // The whole value is refused: the member that can be read is not mixed into the default.
        QTest::newRow("a member missing") << QVariant(QByteArray("{\"isEnabled\":true}"));
    }

    void anUnreadableStoredConfigurationGivesTheDefault()
    {
        QFETCH(QVariant, stored);
        KnockFlow f(false, stored);
        QCOMPARE(f.state().knockConfiguration(), KnockConfiguration::default_);
    }

    void theLastGestureNotifiesOnlyWhenItChanges_data()
    {
        QTest::addColumn<std::optional<KnockGesture>>("stored");
        QTest::addColumn<std::optional<KnockGesture>>("written");
        QTest::addColumn<int>("notifications");
        QTest::newRow("gesture over none") << std::optional<KnockGesture>() << std::optional(KnockGesture::single) << 1;
        QTest::newRow("the same gesture") << std::optional(KnockGesture::triple) << std::optional(KnockGesture::triple) << 0;
        QTest::newRow("none over a gesture") << std::optional(KnockGesture::double_) << std::optional<KnockGesture>() << 1;
    }

    void theLastGestureNotifiesOnlyWhenItChanges()
    {
        QFETCH(std::optional<KnockGesture>, stored);
        QFETCH(std::optional<KnockGesture>, written);
        QFETCH(int, notifications);
        KnockState state;
        // A new state holds no gesture, not the first case.
        QCOMPARE(state.knockTestLastGesture(), std::nullopt);
        // Written before the spy exists, so that only the second write is counted.
        state.setKnockTestLastGesture(stored);
        QSignalSpy changed(&state, &KnockState::knockTestLastGestureChanged);
        state.setKnockTestLastGesture(written);
        // Triple over triple counts 0, while clearing a double knock counts 1, because going back
        // to no gesture is a change too.
        QCOMPARE(changed.count(), notifications);
        QCOMPARE(state.knockTestLastGesture(), written);
    }

    void aViewCannotWriteTheState()
    {
        KnockFlow f(false);
        // The text is an assignment as a view would write it; the C++ side is then read to see
        // that the flag stayed off.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "KnockState", "state.knockTestModeActive = true");
        QVERIFY(!f.state().knockTestModeActive());
    }
};

} // namespace KnockFeatureTest

// The test class is declared in a source file, so its meta-object code has to be included from the
// .moc below, or the program would not link.
QTEST_MAIN(KnockFeatureTest::tst_KnockFeature)
#include "tst_KnockFeature.moc"
