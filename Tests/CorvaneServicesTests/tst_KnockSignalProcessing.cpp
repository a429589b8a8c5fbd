/*
 * Checks the path from raw motion samples to knock gestures. Samples go through a
 * KnockSignalProcessor, which compares a sample's deviation from a smoothed average with a
 * threshold derived from a running baseline. The knocks it finds go to a KnockGestureRecognizer,
 * which groups them by time and reports through its onGesture callback. The earlier tests drive
 * the processor alone, then the recognizer alone; the last ones replay a recording through both
 * and check how recordings are parsed. Times come in with the data, so no test waits on a real
 * clock.
 */
#include "CorvaneServices/Knock/KnockGestureRecognizer.h"
#include "CorvaneServices/Knock/KnockReplayProvider.h"
#include "CorvaneServices/Knock/KnockSignalProcessor.h"

#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace KnockSignalProcessingTest {

namespace {

/// A gesture and the sample time it was reported at.
struct Reported {
    KnockGesture gesture;
    double at;
};

/// A processor resting at 1 g with the given baseline.
KnockSignalProcessor restingProcessor(double baseline, double lastKnock = -std::numeric_limits<double>::infinity())
{
    // The final true marks the average as seeded, so the very next sample is judged against 1 g.
    // The default last knock of minus infinity puts any finite sample time past the refractory
    // time.
    return KnockSignalProcessor(KnockSignalProcessor::State{1.0, baseline, lastKnock, true});
}

/// A sample along z whose deviation from a 1 g resting average is about `deviation`.
MotionSample spike(double t, double deviation)
{
    // The processor moves its average towards the sample before it measures the deviation, so only
    // 1 - smoothingWeight of a jump is left. With a weight of 0.35, a deviation of 0.2 needs a
    // jump of 0.2 / 0.65, about 0.308 g: the average follows to about 1.108 and 0.2 remains.
    return MotionSample{t, 0, 0, 1.0 + deviation / (1.0 - KnockSignalProcessor::smoothingWeight)};
}

} // namespace

// QTest runs the private slots as test functions. A slot ending in _data fills the table for the
// slot it is named after, and its column names and types must match what that slot reads with
// QFETCH.
class tst_KnockSignalProcessing : public QObject
{
    Q_OBJECT

private slots:
    void threshold_data();
    void threshold();
    void knockDecision_data();
    void knockDecision();
    void refractorySampleFeedsTheBaseline();
    void firstSampleAfterResetIsNoKnock();
    void quietSensorKeepsTheThresholdFloor();
    void steadyVibrationRaisesTheThreshold();

    void recognizer_data();
    void recognizer();
    void cancelPendingKeepsTheCooldown();
    void knockThatIsNotANumberIsIgnored();

    void replayedRecordingGivesGesturesAtTheirTimes();
    void recordingParsing_data();
    void recordingParsing();
};

// The threshold is the baseline times a factor for the sensitivity, held at 0.015 or more: 0.015 *
// 3.5 = 0.0525 for medium, 0.015 * 5.5 = 0.0825 for low, 0.01 * 2.2 = 0.022 for high.
void tst_KnockSignalProcessing::threshold_data()
{
    QTest::addColumn<double>("baseline");
    QTest::addColumn<KnockSensitivity>("sensitivity");
    QTest::addColumn<double>("threshold");

    QTest::newRow("medium at the initial baseline") << 0.015 << KnockSensitivity::medium << 0.0525;
    QTest::newRow("low at the initial baseline") << 0.015 << KnockSensitivity::low << 0.0825;
    QTest::newRow("high at 0.01") << 0.01 << KnockSensitivity::high << 0.022;
    // 0.005 * 2.2 would give 0.011, which is below the floor.
    QTest::newRow("high at 0.005 is held at the floor") << 0.005 << KnockSensitivity::high << 0.015;
    QTest::newRow("no baseline at all is held at the floor") << 0.0 << KnockSensitivity::low << 0.015;
}

void tst_KnockSignalProcessing::threshold()
{
    QFETCH(double, baseline);
    QFETCH(KnockSensitivity, sensitivity);
    QFETCH(double, threshold);
    QCOMPARE(KnockSignalProcessor::threshold(baseline, sensitivity), threshold);
}

void tst_KnockSignalProcessing::knockDecision_data()
{
    QTest::addColumn<double>("baseline");
    QTest::addColumn<KnockSensitivity>("sensitivity");
    QTest::addColumn<double>("deviation");
    QTest::addColumn<bool>("isKnock");

    QTest::newRow("medium: 0.0525 is no knock") << 0.015 << KnockSensitivity::medium << 0.0525 << false;
    QTest::newRow("medium: 0.0526 is a knock") << 0.015 << KnockSensitivity::medium << 0.0526 << true;
    QTest::newRow("high at the floor: 0.0149 is no knock") << 0.005 << KnockSensitivity::high << 0.0149 << false;
    QTest::newRow("high at the floor: 0.0151 is a knock") << 0.005 << KnockSensitivity::high << 0.0151 << true;
    // 0.08 would be a knock at medium, where the limit is 0.0525, but low asks for more than
    // 0.0825.
    QTest::newRow("low: 0.08 is no knock") << 0.015 << KnockSensitivity::low << 0.08 << false;
    // The size of the deviation decides, not its sign: here z drops to 1 - 0.0526 / 0.65, about
    // 0.919 g.
    QTest::newRow("falling by the same amount counts too") << 0.015 << KnockSensitivity::medium << -0.0526 << true;
}

void tst_KnockSignalProcessing::knockDecision()
{
    QFETCH(double, baseline);
    QFETCH(KnockSensitivity, sensitivity);
    QFETCH(double, deviation);
    QFETCH(bool, isKnock);

    KnockSignalProcessor processor = restingProcessor(baseline);
    const std::optional<KnockCandidate> candidate = processor.process(spike(10.0, deviation), sensitivity);
    QCOMPARE(candidate.has_value(), isKnock);
    if (candidate) {
        QCOMPARE(candidate->timestamp, 10.0);
        QVERIFY(candidate->intensity > 1.0);
        QCOMPARE(processor.state().lastKnockTimestamp, 10.0);
        QCOMPARE(processor.state().baseline, baseline); // a knock leaves the baseline alone
    } else {
        // A sample that is no knock pulls the baseline towards its deviation. New rows need a
        // deviation that differs from the baseline, since an equal one would leave it where it
        // was.
        QVERIFY(processor.state().baseline != baseline);
    }
}

void tst_KnockSignalProcessing::refractorySampleFeedsTheBaseline()
{
    KnockSignalProcessor processor = restingProcessor(0.015, 0.0);

    // 0.10 s after the last knock: far above the threshold, yet no knock.
    const KnockSignalProcessor::State before = processor.state();
    const MotionSample early = spike(0.10, 0.2);
    QVERIFY(!processor.process(early, KnockSensitivity::medium));
    // Repeats the processor's arithmetic with literal weights, so changing a weight there means
    // changing it here. The average takes 0.35 of the jump, then the baseline takes 0.02 of its
    // distance to the deviation: 0.015 + (0.2 - 0.015) * 0.02 = 0.0187.
    const double average = before.slowAverage + (early.z - before.slowAverage) * 0.35;
    const double deviation = std::abs(early.z - average);
    QCOMPARE(processor.state().baseline, before.baseline + (deviation - before.baseline) * 0.02);
    // The refused sample must not count as the last knock, or a run of strong samples would keep
    // extending the refractory time.
    QCOMPARE(processor.state().lastKnockTimestamp, 0.0);

    // Exactly 0.14 s after it, the refractory time is over.
    KnockSignalProcessor later = restingProcessor(0.015, 0.0);
    // The limit itself is already late enough. A fresh processor is needed because the early
    // sample has moved the other one's average and baseline.
    QVERIFY(later.process(spike(0.14, 0.2), KnockSensitivity::medium));
}

void tst_KnockSignalProcessing::firstSampleAfterResetIsNoKnock()
{
    // Starts from a low baseline and an earlier knock so that reset has something to clear.
    KnockSignalProcessor processor = restingProcessor(0.001, 1.0);
    processor.reset();
    QCOMPARE(processor.state(), KnockSignalProcessor::State{});
    // Against the old 1 g average this sample would be far over any threshold. Without a seeded
    // average it becomes the average itself and gives no knock.
    QVERIFY(!processor.process(MotionSample{3.0, 0, 0, 9.0}, KnockSensitivity::high));
    QVERIFY(processor.state().isSeeded);
    QCOMPARE(processor.state().slowAverage, 9.0);
}

void tst_KnockSignalProcessing::quietSensorKeepsTheThresholdFloor()
{
    KnockSignalProcessor processor;
    // A constant 1 g has a deviation of 0, so the baseline loses 2 percent per sample. From 0.015
    // it is under 0.0001 after about 250 of the 2000 samples.
    for (int i = 0; i < 2000; ++i)
        QVERIFY(!processor.process(MotionSample{i * 0.001, 0, 0, 1.0}, KnockSensitivity::high));
    QVERIFY(processor.state().baseline < 0.0001);

    // Both processors start from the same settled state, so the first check cannot shift the
    // second. With the baseline near 0, the floor of 0.015 decides alone.
    KnockSignalProcessor below(processor.state());
    QVERIFY(!below.process(spike(3.0, 0.0149), KnockSensitivity::high));
    KnockSignalProcessor above(processor.state());
    QVERIFY(above.process(spike(3.0, 0.0151), KnockSensitivity::high));
}

void tst_KnockSignalProcessing::steadyVibrationRaisesTheThreshold()
{
    // A knock-sized tap counts on a quiet desk...
    KnockSignalProcessor quiet = restingProcessor(0.015);
    QVERIFY(quiet.process(spike(1.0, 0.06), KnockSensitivity::medium));

    // ...but not after a while of steady shaking, whose deviations feed the baseline.
    KnockSignalProcessor shaken;
    for (int i = 0; i < 3000; ++i) {
        // The smoothed average swings too, by about 0.04 * 0.35 / 1.65 = 0.0085, always towards
        // the latest sample. That leaves a deviation of about 0.0315, which the baseline
        // approaches.
        const double z = 1.0 + (i % 2 == 0 ? 0.04 : -0.04);
        (void)shaken.process(MotionSample{i * 0.001, 0, 0, z}, KnockSensitivity::medium);
    }
    // A baseline of 0.0315 gives a medium threshold of about 0.11, so the 0.06 tap that counted
    // above would now be missed.
    QVERIFY(KnockSignalProcessor::threshold(shaken.state().baseline, KnockSensitivity::medium) > 0.06);
}

void tst_KnockSignalProcessing::recognizer_data()
{
    QTest::addColumn<QList<double>>("knocks");
    QTest::addColumn<double>("until");
    QTest::addColumn<QList<KnockGesture>>("gestures");
    QTest::addColumn<QList<double>>("reportedAt");

    using G = KnockGesture;
    QTest::newRow("one knock: single at the first tick at or after 0.42 s")
        << QList<double>{0.0} << 1.0 << QList<G>{G::single} << QList<double>{0.42};
    // If the second knock counted, this would be a double at 0.47.
    QTest::newRow("a knock 0.05 s after the first is ignored")
        << QList<double>{0.0, 0.05} << 1.0 << QList<G>{G::single} << QList<double>{0.42};
    QTest::newRow("two knocks: double 0.42 s after the second")
        << QList<double>{0.0, 0.3} << 1.0 << QList<G>{G::double_} << QList<double>{0.72};
    // A third knock completes the group, so no waiting time follows it.
    QTest::newRow("knocks at 0, 0.2 and 0.4: triple at once")
        << QList<double>{0.0, 0.2, 0.4} << 1.0 << QList<G>{G::triple} << QList<double>{0.4};
    // The triple at 0.4 starts a cooldown of 0.6 s, which lasts until 1.0. The knock at 0.9 is
    // dropped, and the one at 1.05 is reported alone at 1.05 + 0.42 = 1.47.
    QTest::newRow("0.9 falls in the cooldown; 1.05 opens a new group")
        << QList<double>{0.0, 0.2, 0.4, 0.9, 1.05} << 2.0 << QList<G>{G::triple, G::single}
        << QList<double>{0.4, 1.47};
    // Reported at 0.72, the double blocks knocks until 1.32, so 1.31 is dropped and 1.33 gives the
    // single at 1.75. Counted from the knock at 0.3, the cooldown would end at 0.9 and let 1.31
    // through.
    QTest::newRow("a double's cooldown runs from the tick that reported it")
        << QList<double>{0.0, 0.3, 1.31, 1.33} << 2.0 << QList<G>{G::double_, G::single}
        << QList<double>{0.72, 1.75};
    // The last tick comes at 0.4, before the group is due at 0.42.
    QTest::newRow("a group still open at the end is not reported")
        << QList<double>{0.0} << 0.4 << QList<G>{} << QList<double>{};
}

void tst_KnockSignalProcessing::recognizer()
{
    QFETCH(QList<double>, knocks);
    QFETCH(double, until);
    QFETCH(QList<KnockGesture>, gestures);
    QFETCH(QList<double>, reportedAt);

    KnockGestureRecognizer recognizer;
    QList<Reported> reported;
    double now = 0;
    // The callback receives no time, so it reads now by reference. Set now before both
    // registerKnock and tick, because either can call back: a triple is reported from inside
    // registerKnock.
    recognizer.onGesture = [&](KnockGesture gesture) { reported.append({gesture, now}); };

    // One tick a millisecond; a knock due at this millisecond is offered before the tick.
    qsizetype next = 0;
    // Counting whole milliseconds keeps rounding errors from adding up, and qRound matches knock
    // times whose product with 1000 is not exactly whole.
    for (int ms = 0; ms <= qRound(until * 1000); ++ms) {
        now = ms / 1000.0;
        while (next < knocks.size() && qRound(knocks[next] * 1000) == ms)
            recognizer.registerKnock(knocks[next++]);
        recognizer.tick(now);
    }

    // QCOMPARE leaves the function when it fails, so the loop below does not index past the
    // expected lists.
    QCOMPARE(reported.size(), gestures.size());
    for (qsizetype i = 0; i < reported.size(); ++i) {
        QCOMPARE(reported[i].gesture, gestures[i]);
        // Differences of decimal times round either way, so allow the tick after the exact one.
        QVERIFY2(reported[i].at > reportedAt[i] - 1e-9 && reported[i].at < reportedAt[i] + 0.001 + 1e-9,
                 qPrintable(QString::number(reported[i].at, 'g', 17)));
    }
}

void tst_KnockSignalProcessing::cancelPendingKeepsTheCooldown()
{
    KnockGestureRecognizer recognizer;
    int reported = 0;
    recognizer.onGesture = [&](KnockGesture) { ++reported; };
    for (double t : {0.0, 0.2, 0.4})
        recognizer.registerKnock(t);
    QCOMPARE(reported, 1);

    recognizer.cancelPending();
    // Cancelling drops the open group but keeps the cooldown begun by the triple at 0.4, so the
    // knock at 0.9 still opens nothing.
    QCOMPARE(recognizer.cooldownUntil(), 0.4 + 0.6);
    recognizer.registerKnock(0.9);
    QCOMPARE(recognizer.pendingCount(), 0);

    recognizer.registerKnock(1.05);
    QCOMPARE(recognizer.pendingCount(), 1);
    recognizer.cancelPending();
    QCOMPARE(recognizer.pendingCount(), 0);
    QVERIFY(!recognizer.lastKnockTime());
    // Far past 1.05 + 0.42, so a group that was still pending would be reported here and raise the
    // count to 2.
    recognizer.tick(5.0);
    QCOMPARE(reported, 1);
}

void tst_KnockSignalProcessing::knockThatIsNotANumberIsIgnored()
{
    KnockGestureRecognizer recognizer;
    // Ordered comparisons with NaN are false, so a stored NaN would make later gap and deadline
    // checks meaningless.
    recognizer.registerKnock(std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(recognizer.pendingCount(), 0);
}

void tst_KnockSignalProcessing::replayedRecordingGivesGesturesAtTheirTimes()
{
    const std::optional<QList<MotionSample>> samples =
        KnockReplayProvider::read(QStringLiteral(CORVANE_TEST_DATA_DIR "/knock/knocks.csv"));
    QVERIFY(samples);
    QCOMPARE(samples->size(), 1301);

    KnockSignalProcessor processor;
    KnockGestureRecognizer recognizer;
    QList<Reported> reported;
    QList<double> candidates;
    double now = 0;
    recognizer.onGesture = [&](KnockGesture gesture) { reported.append({gesture, now}); };
    for (const MotionSample &sample : *samples) {
        now = sample.timestamp;
        if (const std::optional<KnockCandidate> candidate = processor.process(sample, KnockSensitivity::medium)) {
            candidates.append(candidate->timestamp);
            // Registered before the tick for the same sample, the same order as in the recognizer
            // test.
            recognizer.registerKnock(candidate->timestamp);
        }
        recognizer.tick(sample.timestamp);
    }

    // One knock, then two, then three. Each group begins after the previous cooldown has ended:
    // 1.42 + 0.6 = 2.02 and 3.67 + 0.6 = 4.27.
    QCOMPARE(candidates, (QList<double>{1.0, 3.0, 3.25, 5.0, 5.2, 5.4}));
    QCOMPARE(reported.size(), 3);
    // A single or double is reported at the first sample 0.42 s after its last knock (decimal
    // differences may round to the next sample, 5 ms later); a triple at its third knock.
    const auto near = [](double at, double expected) { return at > expected - 1e-9 && at < expected + 0.005 + 1e-9; };
    QCOMPARE(reported[0].gesture, KnockGesture::single);
    QVERIFY(near(reported[0].at, 1.42));
    QCOMPARE(reported[1].gesture, KnockGesture::double_);
    QVERIFY(near(reported[1].at, 3.67));
    QCOMPARE(reported[2].gesture, KnockGesture::triple);
    QCOMPARE(reported[2].at, 5.4);
}

void tst_KnockSignalProcessing::recordingParsing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("samples"); // -1: refused

    QTest::newRow("samples with a comment and blank lines") << "# t,x,y,z\n\n0.5,0,0,1\n 0.6 , 0.1, -0.2 ,1\n"_ba << 2;
    QTest::newRow("empty recording") << QByteArray() << 0;
    // One bad line refuses the whole recording, even though the line before it is valid.
    QTest::newRow("a line with three fields") << "0.5,0,0,1\n0.6,0,1\n"_ba << -1;
    QTest::newRow("a line with text") << "0.5,0,zero,1\n"_ba << -1;
    // Common text-to-double conversions, Qt's included, accept the words nan and inf, so a
    // successful conversion is not enough here.
    QTest::newRow("a value that is not a number") << "0.5,nan,0,1\n"_ba << -1;
    QTest::newRow("an infinite value") << "0.5,0,inf,1\n"_ba << -1;
}

void tst_KnockSignalProcessing::recordingParsing()
{
    QFETCH(QByteArray, text);
    QFETCH(int, samples);

    const std::optional<QList<MotionSample>> parsed = KnockReplayProvider::parse(text);
    QCOMPARE(parsed.has_value(), samples >= 0);
    if (parsed) {
        QCOMPARE(parsed->size(), samples);
        // An empty recording parses without error, yet a provider holding it reports itself as
        // unavailable.
        QCOMPARE(KnockReplayProvider(*parsed).isAvailable(), samples > 0);
    }
    // This row also shows that spaces around the fields are dropped. The size check above has
    // already made index 1 valid.
    if (samples == 2)
        QCOMPARE(parsed->at(1), (MotionSample{0.6, 0.1, -0.2, 1}));
}

} // namespace KnockSignalProcessingTest

// The test class is declared in a .cpp file, so its generated meta-object code has to be included
// here; QTest finds the slots through it.
QTEST_GUILESS_MAIN(KnockSignalProcessingTest::tst_KnockSignalProcessing)
#include "tst_KnockSignalProcessing.moc"
