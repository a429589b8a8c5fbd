/*
 * Checks the made-up spectrum in two layers: pure functions that turn a state, a time step and a
 * wall time into a new state with optional bands, and the service that holds the state, runs the
 * timer and publishes. The arithmetic tests compare against formulas written out again in the
 * test. The service tests call step() themselves and count signals, which shows that silence is
 * announced once and the timer then rests. Start, play, pulse, pause and stop are tried in several
 * orders for that reason.
 */
#include "CorvaneServices/Media/ProceduralSpectrum.h"
#include "CorvaneServices/Media/ProceduralSpectrumService.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <numbers>

namespace ProceduralSpectrumTest {

namespace {

/// An arbitrary wall time, seconds since 2001-01-01.
constexpr double wall = 787'000'000.25;

// Enabled and playing, with the same level in each band; the oscillator phases keep their
// defaults.
SpectrumState sounding(double beatPhase = 0, double level = 0)
{
    SpectrumState state;
    state.enabled = true;
    state.playing = true;
    state.beatPhase = beatPhase;
    state.levels = QList<double>(SpectrumState::bandCount, level);
    return state;
}

// Still enabled, merely not playing. This is the state in which levels decay, whereas a disabled
// state is left alone.
SpectrumState paused(double level)
{
    SpectrumState state = sounding(0, level);
    state.playing = false;
    return state;
}

// Gives the empty list a type: a bare {} in QCOMPARE has none to deduce.
QList<double> emptyBands()
{
    return {};
}

} // namespace

/// The spectrum's arithmetic, and the service that steps it and publishes the bands. Steps are
/// made by hand with chosen times; only one test lets the real timer run.
class tst_ProceduralSpectrum : public QObject
{
    Q_OBJECT

private slots:
    void beatPhase_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("dt");
        QTest::addColumn<double>("after");
        // 122 beats a minute is about 2.033 a second, so 66 ms moves the phase by 0.1342, from
        // 0.25 to 0.3842.
        QTest::addRow("advances by dt × 122/60") << 0.25 << 0.066 << 0.25 + 0.066 * 122.0 / 60.0;
        // 0.95 + 0.1017 = 1.0517, which wraps to 0.0517.
        QTest::addRow("wraps once past 1") << 0.95 << 0.05 << 0.95 + 0.05 * 122.0 / 60.0 - 1;
        // Even the longest step covers just 0.2033 of a beat, so a phase below 1 can pass 1 once
        // at most in a step.
        QTest::addRow("longest step from the start of a beat") << 0.0 << 0.1 << 0.1 * 122.0 / 60.0;
    }

    void beatPhase()
    {
        QFETCH(double, before);
        QFETCH(double, dt);
        QFETCH(double, after);
        const SpectrumTick tick = ProceduralSpectrum::tick(sounding(before), dt, wall);
        QVERIFY(std::abs(tick.next.beatPhase - after) < 1e-12);
        QVERIFY(tick.next.beatPhase >= 0 && tick.next.beatPhase < 1);
        QVERIFY(!tick.quiet);
        QCOMPARE(tick.bands->size(), SpectrumState::bandCount);
    }

    void kickTarget_data()
    {
        QTest::addColumn<double>("beatPhase");
        QTest::addColumn<double>("expected");
        // The kick follows 0.45 + 0.55 × exp(-6 × phase): 1 on the beat, about 0.477 half way
        // through.
        QTest::addRow("on the beat") << 0.0 << 1.0;
        QTest::addRow("half way") << 0.5 << 0.45 + 0.55 * std::exp(-3.0);
        // The largest double below 1, because the phase never reaches 1 itself.
        QTest::addRow("just before the wrap") << std::nextafter(1.0, 0.0) << 0.45 + 0.55 * std::exp(-6.0);
    }

    void kickTarget()
    {
        QFETCH(double, beatPhase);
        QFETCH(double, expected);
        const QList<double> targets = ProceduralSpectrum::targets(beatPhase, QList<double>(7, 0.0), wall);
        QCOMPARE(targets.size(), 7);
        QVERIFY(std::abs(targets[0] - expected) < 1e-9);
        // A worked-out number next to the formula: 0.55 × exp(-6) is about 0.0014, so the kick has
        // all but reached its floor of 0.45.
        if (beatPhase > 0.9)
            QVERIFY(std::abs(targets[0] - 0.4514) < 1e-4);
    }

    void targetsStayInTheirRanges()
    {
        // Many beat positions, oscillator phases and wall times: the floors and the ceiling of 1.
        for (int i = 0; i < 2000; ++i) {
            // The beat positions repeat every 100 rounds while phases and wall time keep growing,
            // so the same position meets many different oscillator values.
            const double beatPhase = (i % 100) / 100.0;
            const QList<double> phases(7, i * 0.37);
            const QList<double> targets = ProceduralSpectrum::targets(beatPhase, phases, wall + i * 0.013);
            QVERIFY(targets[0] >= 0.45 && targets[0] <= 1);
            QVERIFY(targets[1] >= 0.27 && targets[1] <= 1);
            for (qsizetype band = 2; band < 7; ++band)
                QVERIFY2(targets[band] >= 0.12 && targets[band] <= 1, qPrintable(QString::number(targets[band])));
        }
    }

    void easing_data()
    {
        QTest::addColumn<double>("level");
        // The rate depends on direction. In 66 ms an attack covers 1 - exp(-1.188), about 70% of
        // the gap, and a release 1 - exp(-0.396), about 33%, so bars jump up and sink slowly.
        QTest::addColumn<double>("rate");
        QTest::addRow("attack towards a higher target") << 0.0 << 18.0;
        QTest::addRow("release from above the target") << 1.0 << 6.0;
    }

    void easing()
    {
        QFETCH(double, level);
        QFETCH(double, rate);
        const double dt = 0.066;
        const SpectrumState before = sounding(0, level);
        const SpectrumTick tick = ProceduralSpectrum::tick(before, dt, wall);
        // Band 0's target after this step, from the beat position the step reached.
        const double target = ProceduralSpectrum::targets(tick.next.beatPhase, tick.next.phases, wall)[0];
        // The target at phase 0.1342 is about 0.696, so a level of 0 rises to about 0.484 and a
        // level of 1 falls to about 0.901.
        const double expected = level + (target - level) * (1 - std::exp(-rate * dt));
        QVERIFY(std::abs(tick.next.levels[0] - expected) < 1e-12);
        QCOMPARE(tick.bands->at(0), tick.next.levels[0]);
    }

    void oscillatorsAdvanceAtTheirOwnRates()
    {
        const SpectrumTick tick = ProceduralSpectrum::tick(sounding(), 0.1, wall);
        // Bands 0 and 1 have no running oscillator, so their phases stay at zero. The others start
        // at 4.0 per second and gain 0.9 per band: after 0.1 s band 2 stands at 0.4 and band 6 at
        // 0.76.
        QCOMPARE(tick.next.phases[0], 0.0);
        QCOMPARE(tick.next.phases[1], 0.0);
        const double rates[] = {4.0, 4.9, 5.8, 6.7, 7.6};
        for (qsizetype band = 2; band < 7; ++band)
            QVERIFY(std::abs(tick.next.phases[band] - 0.1 * rates[band - 2]) < 1e-12);
    }

    void pauseDecay_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("dt");
        QTest::addColumn<bool>("quiet");
        QTest::addRow("full level, one step") << 1.0 << 0.066 << false;
        // Dividing by the decay factor works backwards from the wanted result: a level of about
        // 0.01145 becomes 0.0101 after 10 ms, just above the silence limit of 0.01. The next row
        // lands at 0.0099, just below.
        QTest::addRow("just above silence after the step") << 0.0101 / std::exp(-0.01 / 0.08) << 0.01 << false;
        QTest::addRow("just below silence after the step") << 0.0099 / std::exp(-0.01 / 0.08) << 0.01 << true;
        QTest::addRow("already silent") << 0.0 << 0.066 << true;
    }

    void pauseDecay()
    {
        QFETCH(double, level);
        QFETCH(double, dt);
        QFETCH(bool, quiet);
        const SpectrumTick tick = ProceduralSpectrum::tick(paused(level), dt, wall);
        QCOMPARE(tick.quiet, quiet);
        // Quiet comes with no bands at all, not with seven small values, so a caller can tell
        // silence from a low level.
        QCOMPARE(tick.bands.has_value(), !quiet);
        // The decayed levels are kept either way.
        QVERIFY(std::abs(tick.next.levels[3] - level * std::exp(-dt / 0.08)) < 1e-15);
    }

    // Levels of 0.8 would decay if this were a pause. Disabled, neither they nor the beat position
    // move, and the state comes back equal to the one passed in.
    void disabledIsQuietAndUnchanged()
    {
        SpectrumState state = sounding(0.3, 0.8);
        state.enabled = false;
        const SpectrumTick tick = ProceduralSpectrum::tick(state, 0.05, wall);
        QVERIFY(tick.quiet);
        QVERIFY(!tick.bands);
        QCOMPARE(tick.next, state);
    }

    void stepClamp_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("dt");
        QTest::addRow("a long stall") << 2.5 << 0.1;
        QTest::addRow("just past the longest") << 0.1001 << 0.1;
        QTest::addRow("a usual step") << 0.066 << 0.066;
        QTest::addRow("two steps 5 ms apart") << 0.005 << 0.01;
        QTest::addRow("a clock that went back") << -1.0 << 0.01;
        // NaN fails every ordered comparison, so a clamp that merely compares and replaces would
        // let it through and spoil the phase and the levels for good. It has to become the
        // shortest step.
        QTest::addRow("not a number") << std::nan("") << 0.01;
    }

    void stepClamp()
    {
        QFETCH(double, elapsed);
        QFETCH(double, dt);
        QCOMPARE(ProceduralSpectrum::clampedStep(elapsed), dt);

        // The service steps with the clamped value: the beat moves dt × 122/60.
        ProceduralSpectrumService service([] { return 0.0; });
        service.start();
        service.setPlaying(true);
        service.pulse();
        service.step(elapsed, wall);
        QVERIFY(std::abs(service.state().beatPhase - dt * 122.0 / 60.0) < 1e-12);
    }

    void pulseStartsABeatWithFreshPhases()
    {
        double next = 0.0;
        // Returns 0.125, 0.25, 0.375 and so on, which makes the order and number of draws visible.
        ProceduralSpectrumService service([&next] { return next += 0.125; });
        service.start();
        service.setPlaying(true);
        service.step(0.05, wall);
        service.step(0.05, wall);
        service.pulse();
        QCOMPARE(service.state().beatPhase, 0.0);
        // Band 0 gets the first draw and band 6 the seventh, each scaled to a full turn of 2π. The
        // match also shows that starting and stepping drew nothing beforehand.
        for (qsizetype band = 0; band < 7; ++band)
            QCOMPARE(service.state().phases[band], double(band + 1) * 0.125 * 2 * std::numbers::pi);
        service.step(0.066, wall);
        QCOMPARE(service.state().beatPhase, 0.066 * 122.0 / 60.0);
    }

    void playingPublishesSevenBands()
    {
        ProceduralSpectrumService service;
        QSignalSpy published(&service, &SpectrumSource::bandsChanged);
        service.start();
        service.setPlaying(true);
        // The playing flag changes at once, while bands have to wait for a step; the single signal
        // counted below confirms that starting and playing published nothing.
        QCOMPARE(service.snapshot(), (SpectrumSnapshot{.bands = {}, .playing = true})); // flag at once
        service.step(0.066, wall);
        QCOMPARE(published.size(), 1);
        const QList<double> bands = published.first().first().value<QList<double>>();
        QCOMPARE(bands.size(), 7);
        QCOMPARE(service.snapshot(), (SpectrumSnapshot{.bands = bands, .playing = true}));
        for (double level : bands)
            QVERIFY(level > 0 && level <= 1);
    }

    void quietWithinAFractionOfASecondAfterAPause()
    {
        ProceduralSpectrumService service;
        service.start();
        service.setPlaying(true);
        for (int step = 0; step < 60; ++step) // four seconds of music
            service.step(0.066, wall + step * 0.066);
        // Created after the music, so the bands published while playing are not counted.
        QSignalSpy published(&service, &SpectrumSource::bandsChanged);
        service.setPlaying(false);
        QCOMPARE(service.snapshot().playing, false);

        double elapsed = 0;
        int sounding = 0;
        while (service.isStepping()) {
            service.step(0.066, wall);
            elapsed += 0.066;
            // Ends the loop with a failure if the service never falls quiet.
            QVERIFY(elapsed < 1);
            // A step that leaves the service running has published decaying bands. The one that
            // stops it publishes the empty list instead, hence sounding + 1 signals in total.
            if (service.isStepping())
                ++sounding;
        }
        // Levels of at most 1 fall to 0.01 within 0.37 s: six steps of 66 ms at most.
        QVERIFY2(elapsed <= 0.37 + 0.066, qPrintable(QString::number(elapsed)));
        QCOMPARE(published.size(), sounding + 1);
        QCOMPARE(published.last().first().value<QList<double>>(), emptyBands());
        for (int i = 0; i < sounding; ++i)
            QCOMPARE(published.at(i).first().value<QList<double>>().size(), 7);
        QCOMPARE(service.snapshot(), SpectrumSnapshot{});

        // Quiet and paused: no timer, and steps publish nothing more.
        service.step(0.066, wall);
        QCOMPARE(published.size(), sounding + 1);
        QVERIFY(!service.isStepping());

        // Music again wakes it.
        service.setPlaying(true);
        QVERIFY(service.isStepping());
        service.step(0.066, wall);
        QCOMPARE(published.size(), sounding + 2);
        QCOMPARE(published.last().first().value<QList<double>>().size(), 7);
    }

    // Starting runs the timer even with nothing playing. The first step finds silence, tells
    // listeners once and switches the timer off, and a further step adds nothing.
    void startWhilePausedPublishesOneEmptyList()
    {
        ProceduralSpectrumService service;
        QSignalSpy published(&service, &SpectrumSource::bandsChanged);
        service.start();
        QVERIFY(service.isStepping());
        service.step(0.066, wall);
        QCOMPARE(published.size(), 1);
        QCOMPARE(published.first().first().value<QList<double>>(), emptyBands());
        QVERIFY(!service.isStepping());
        service.step(0.066, wall);
        QCOMPARE(published.size(), 1);
    }

    void secondStartChangesNothing()
    {
        ProceduralSpectrumService service;
        QSignalSpy published(&service, &SpectrumSource::bandsChanged);
        service.start();
        service.step(0.066, wall); // quiet: one empty list, timer off
        const SpectrumState before = service.state();
        // Must do nothing when already started. If it cleared the remembered silence or restarted
        // the timer, the next step would publish a second empty list.
        service.start();
        QCOMPARE(service.state(), before);
        QVERIFY(!service.isStepping());
        service.step(0.066, wall);
        QCOMPARE(published.size(), 1); // the quiet state was not forgotten
    }

    void stopBeforeStart()
    {
        ProceduralSpectrumService service;
        QSignalSpy published(&service, &SpectrumSource::bandsChanged);
        // Stopping publishes an empty list even if the service never ran, so a listener's bars are
        // cleared whatever came before.
        service.stop();
        QCOMPARE(published.size(), 1);
        QCOMPARE(published.first().first().value<QList<double>>(), emptyBands());
        QCOMPARE(service.state().levels, QList<double>(7, 0.0));
        QCOMPARE(service.snapshot(), SpectrumSnapshot{});
        QVERIFY(!service.isStepping());
    }

    void stopClearsLevelsAndKeepsPhases()
    {
        // A constant draw of 0.5 gives each band a phase of π at the pulse, so phases reset to
        // zero by stop() would be noticed.
        ProceduralSpectrumService service([] { return 0.5; });
        service.start();
        service.setPlaying(true);
        service.pulse();
        service.step(0.066, wall);
        const SpectrumState running = service.state();
        // Created after the step, so the one signal counted is stop()'s own.
        QSignalSpy published(&service, &SpectrumSource::bandsChanged);
        service.stop();
        QVERIFY(!service.isStepping());
        QCOMPARE(published.size(), 1);
        QCOMPARE(service.state().enabled, false);
        QCOMPARE(service.state().playing, false);
        // Levels go back to zero while beat position and phases stay, so a later start goes on
        // from the same point of the pattern but rises from silence.
        QCOMPARE(service.state().levels, QList<double>(7, 0.0));
        QCOMPARE(service.state().phases, running.phases);
        QCOMPARE(service.state().beatPhase, running.beatPhase);
        QCOMPARE(service.snapshot(), SpectrumSnapshot{});
    }

    void noTimerWhileStopped()
    {
        ProceduralSpectrumService service;
        // Playing alone does not run the timer; the service must also be started. The second half
        // checks that this holds again after a stop.
        service.setPlaying(true);
        QVERIFY(!service.isStepping());
        service.start();
        QVERIFY(service.isStepping());
        service.stop();
        service.setPlaying(true);
        QVERIFY(!service.isStepping());
    }

    void theTimerSteps()
    {
        ProceduralSpectrumService service;
        QSignalSpy published(&service, &SpectrumSource::bandsChanged);
        service.start();
        service.setPlaying(true);
        // Runs the event loop until the first signal, five seconds at most. Both calls above come
        // before the loop turns, so the timer's first step already sees music and publishes seven
        // bands, not the empty list of a paused start.
        QVERIFY(published.wait(5000));
        QCOMPARE(published.first().first().value<QList<double>>().size(), 7);
        QCOMPARE(service.snapshot().bands.size(), 7);
    }
};

} // namespace ProceduralSpectrumTest

// The timer test needs an event loop, which the core application supplies without a display.
QTEST_GUILESS_MAIN(ProceduralSpectrumTest::tst_ProceduralSpectrum)
#include "tst_ProceduralSpectrum.moc"
