/*
 * Checks AudioSpectrumFeature from both sides of the spectrum it owns. The calls a test makes on
 * the feature show up as counts in a CountedSpectrum, and the levels the test emits from that
 * spectrum show up as bands on the state. Each test builds a new SpectrumFlow, so its counts hold
 * nothing from other tests.
 */
#include "CountedSpectrum.h"
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/AudioSpectrum/AudioSpectrumFeature.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace AudioSpectrumFeatureTest {

namespace {

/// One track the media shows: its identity, whether it plays, and whether the reactive wave is on.
struct Shown {
    QString identity;
    bool playing = false;
    // On by default, so that a row names it only to switch it off.
    bool reactive = true;
};

/// The feature over a spectrum that counts what it is asked.
struct SpectrumFlow {
    FeatureTestContext context;
    // Not owned: the feature holds the spectrum, so this pointer is good only as long as the
    // feature lives.
    CountedSpectrum *spectrum = nullptr;
    std::unique_ptr<AudioSpectrumFeature> feature;

    SpectrumFlow()
    {
        auto made = std::make_unique<CountedSpectrum>();
        // Taken before the move, which leaves `made` null.
        spectrum = made.get();
        feature = std::make_unique<AudioSpectrumFeature>(context.context(), std::move(made));
    }

    [[nodiscard]] QList<double> bands() const { return feature->state()->audioSpectrum(); }
};

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

} // namespace AudioSpectrumFeatureTest

// Lets QList<Shown> be a test data column. The macro belongs outside any namespace and before the
// first use of the type, so the namespace is closed for it and opened again.
Q_DECLARE_METATYPE(AudioSpectrumFeatureTest::Shown)

namespace AudioSpectrumFeatureTest {

/// The live spectrum on its feature: it rests until started, animates only for playing media
/// with the reactive wave on, pulses once per new track, and stores the levels it publishes.
class tst_AudioSpectrumFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startRestsTheBandsAndRunsOnlyForTheReactiveWave_data()
    {
        QTest::addColumn<bool>("reactive");
        QTest::addColumn<int>("starts");

        QTest::newRow("reactive wave on") << true << 1;
        QTest::newRow("reactive wave off") << false << 0;
    }

    void startRestsTheBandsAndRunsOnlyForTheReactiveWave()
    {
        QFETCH(bool, reactive);
        QFETCH(int, starts);
        SpectrumFlow f;

        f.feature->start(reactive);

        // Whether or not the wave is on, the start tells the spectrum exactly once that nothing
        // plays.
        QCOMPARE(f.spectrum->playingCalls, QList<bool>{false});
        QCOMPARE(f.spectrum->starts, starts);
    }

    void levelsAreStoredFromTheStartOn()
    {
        SpectrumFlow f;
        // Emitted before start, so it must not reach the state.
        Q_EMIT f.spectrum->bandsChanged({0.5});
        QCOMPARE(f.bands(), QList<double>());

        f.feature->start(true);
        Q_EMIT f.spectrum->bandsChanged({0.1, 0.5, 0.9});
        QCOMPARE(f.bands(), (QList<double>{0.1, 0.5, 0.9}));
        // An empty list is an update like any other and clears the bands.
        Q_EMIT f.spectrum->bandsChanged({});
        QCOMPARE(f.bands(), QList<double>());
    }

    void anEqualUpdateNotifiesNothing_data()
    {
        QTest::addColumn<QList<double>>("stored");
        QTest::addColumn<QList<double>>("written");
        QTest::addColumn<int>("notifications");

        // Copies of a QList share their storage, and lists with the same storage compare equal
        // without a look at the elements. NaN is unequal to itself, so the same values in new
        // storage count as a change: 0 notifications for the shared row, 1 for the other.
        const QList<double> shared{notANumber, 0.5};
        QTest::newRow("the same bands, new storage") << QList<double>{0.1, 0.5} << QList<double>{0.1, 0.5} << 0;
        QTest::newRow("bands in another order") << QList<double>{0.1, 0.5} << QList<double>{0.5, 0.1} << 1;
        QTest::newRow("a changed band") << QList<double>{0.1, 0.5} << QList<double>{0.1, 0.6} << 1;
        QTest::newRow("NaN, shared storage") << shared << shared << 0;
        QTest::newRow("NaN, new storage") << shared << QList<double>{notANumber, 0.5} << 1;
    }

    void anEqualUpdateNotifiesNothing()
    {
        QFETCH(QList<double>, stored);
        QFETCH(QList<double>, written);
        QFETCH(int, notifications);
        SpectrumFlow f;
        f.feature->start(true);
        Q_EMIT f.spectrum->bandsChanged(stored);
        // Attached after the first levels are stored, so that only the second update is counted.
        QSignalSpy changed(f.feature->state(), &AudioSpectrumState::audioSpectrumChanged);

        Q_EMIT f.spectrum->bandsChanged(written);

        QCOMPARE(changed.count(), notifications);
    }

    void followsWhatPlays_data()
    {
        QTest::addColumn<QList<Shown>>("shown");
        QTest::addColumn<QList<bool>>("playing");
        QTest::addColumn<int>("pulses");

        QTest::newRow("the track it started with plays: no pulse")
            << QList<Shown>{{u"first"_s, true}} << QList<bool>{true} << 0;
        // The second call repeats the track: it passes on the playing state again but does not
        // pulse, so two calls give one pulse.
        QTest::newRow("a new playing track pulses once")
            << QList<Shown>{{u"second"_s, true}, {u"second"_s, true}} << QList<bool>{true, true} << 1;
        QTest::newRow("each new playing track pulses")
            << QList<Shown>{{u"second"_s, true}, {u"third"_s, true}} << QList<bool>{true, true} << 2;
        QTest::newRow("a new track that is paused rests")
            << QList<Shown>{{u"second"_s, false}} << QList<bool>{false} << 0;
        // Both tracks are new and playing, yet with the wave off the spectrum is told false each
        // time and never pulses.
        QTest::newRow("without the reactive wave it rests")
            << QList<Shown>{{u"second"_s, true, false}, {u"third"_s, true, false}} << QList<bool>{false, false} << 0;
    }

    void followsWhatPlays()
    {
        QFETCH(QList<Shown>, shown);
        QFETCH(QList<bool>, playing);
        QFETCH(int, pulses);
        SpectrumFlow f;
        // Makes "first" the known track, so following it later is no change of track.
        f.feature->setTrack(u"first"_s);

        for (const Shown &track : std::as_const(shown))
            f.feature->followPlaying(track.identity, track.playing, track.reactive);

        // Each followPlaying call passes on one playing state, in order, even when it repeats the
        // last one.
        QCOMPARE(f.spectrum->playingCalls, playing);
        QCOMPARE(f.spectrum->pulses, pulses);
    }

    void viewsCannotWriteTheState()
    {
        SpectrumFlow f;
        // The flow is never started and gets no levels, so any band found below would come from
        // this assignment.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "AudioSpectrumState", "state.audioSpectrum = [1]");
        QCOMPARE(f.bands(), QList<double>());
    }
};

} // namespace AudioSpectrumFeatureTest

QTEST_MAIN(AudioSpectrumFeatureTest::tst_AudioSpectrumFeature)
#include "tst_AudioSpectrumFeature.moc"
