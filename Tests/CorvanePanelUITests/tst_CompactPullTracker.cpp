/*
 * Drives a CompactPullTracker with hand-written drag translations and reads back its armed state,
 * stretch, cue opacity and signals. A pull is a run of change() calls finished by release(), end()
 * or cancel(). Arming can come and go while the drag lasts, but the request to expand is expected
 * only at its end. The tracker needs no window or pointer events, so each test builds its own and
 * attaches signal spies before the first change.
 */
#include "CorvanePanelUI/Root/CompactPullTracker.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace CompactPullTrackerTest {

/// The compact strip's pull-down: arming, the tick, the commit on release and the cue.
class tst_CompactPullTracker : public QObject
{
    Q_OBJECT

private slots:
    void armsAtTheCommitDistance();
    void sidewaysNeverArms();
    void upwardsNeverStretches();
    void release_data();
    void release();
    void cancelSpringsHome();
    void cueOpacity_data();
    void cueOpacity();
};

// Arming is inclusive at 56 points, and the tick marks the change from unarmed to armed. Moving on
// to 60 adds none, while dropping to 55 and returning to 57 gives a second one.
void tst_CompactPullTracker::armsAtTheCommitDistance()
{
    CompactPullTracker pull;
    QSignalSpy ticks(&pull, &CompactPullTracker::armedTick);
    QSignalSpy pulled(&pull, &CompactPullTracker::pulled);

    pull.change({0, 56});
    QVERIFY(pull.armed());
    QCOMPARE(ticks.size(), 1);
    QCOMPARE(pulled.last().at(1).toDouble(), 80.0); // the reach: 56 down + 24
    pull.change({0, 60});
    QCOMPARE(ticks.size(), 1);
    pull.change({0, 55});
    QVERIFY(!pull.armed());
    QCOMPARE(ticks.size(), 1); // disarming is silent
    pull.change({0, 57});
    QCOMPARE(ticks.size(), 2);
}

// 100 points down is far past the 56 needed, yet 80 sideways keeps the pull from arming, and
// ending it there requests nothing.
void tst_CompactPullTracker::sidewaysNeverArms()
{
    CompactPullTracker pull;
    QSignalSpy ticks(&pull, &CompactPullTracker::armedTick);
    QSignalSpy expands(&pull, &CompactPullTracker::expandRequested);
    pull.change({80, 100});
    QVERIFY(!pull.armed());
    pull.end({80, 100}, {80, 100});
    QVERIFY(ticks.isEmpty());
    QVERIFY(expands.isEmpty());
}

// An upward drag counts as no pull at all. Downward, the rubber band approaches 160 without
// reaching it: 5000 points give 160 × (1 - 1 / 26), about 153.8.
void tst_CompactPullTracker::upwardsNeverStretches()
{
    CompactPullTracker pull;
    pull.change({0, -90});
    QCOMPARE(pull.stretch(), 0.0);
    QVERIFY(!pull.armed());
    QCOMPARE(pull.cueOpacity(), 0.0);
    pull.change({0, 5000});
    QVERIFY(pull.stretch() < 160);
}

void tst_CompactPullTracker::release_data()
{
    QTest::addColumn<QPointF>("translation");
    QTest::addColumn<QPointF>("velocity");
    QTest::addColumn<bool>("commits");

    // A flick adds at most 40 points to the distance pulled. Both flicks head for 100, but 30 + 40
    // = 70 passes 56 while 10 + 40 = 50 does not.
    QTest::newRow("armed") << QPointF(0, 70) << QPointF() << true;
    QTest::newRow("30 down flicked to 100 (30 + 40 reaches 56)") << QPointF(0, 30) << QPointF(0, 140) << true;
    QTest::newRow("10 down flicked to 100 (10 + 40 falls short)") << QPointF(0, 10) << QPointF(0, 180) << false;
    QTest::newRow("30 down, no flick") << QPointF(0, 30) << QPointF() << false;
    QTest::newRow("30 down flicked, 80 sideways") << QPointF(80, 30) << QPointF(0, 140) << false;
}

void tst_CompactPullTracker::release()
{
    QFETCH(QPointF, translation);
    QFETCH(QPointF, velocity);
    QFETCH(bool, commits);
    CompactPullTracker pull;
    QSignalSpy expands(&pull, &CompactPullTracker::expandRequested);
    QSignalSpy pulled(&pull, &CompactPullTracker::pulled);
    pull.change(translation);
    pull.release(translation, velocity);
    QCOMPARE(expands.size(), commits ? 1 : 0);
    // Committed or not, a release leaves the tracker at rest, and its last report is zero for both
    // values.
    QVERIFY(!pull.armed());
    QCOMPARE(pull.stretch(), 0.0);
    QCOMPARE(pulled.last(), QList<QVariant>({0.0, 0.0}));
}

void tst_CompactPullTracker::cancelSpringsHome()
{
    CompactPullTracker pull;
    QSignalSpy pulled(&pull, &CompactPullTracker::pulled);
    QSignalSpy expands(&pull, &CompactPullTracker::expandRequested);
    pull.change({0, 80});
    pull.cancel();
    QCOMPARE(pull.stretch(), 0.0);
    QVERIFY(!pull.armed());
    QCOMPARE(pulled.last(), QList<QVariant>({0.0, 0.0}));
    QVERIFY(expands.isEmpty());
    const qsizetype reports = pulled.size();
    // The report count is taken after the first cancel, so an extra signal from the second one
    // would show.
    pull.cancel(); // at rest: nothing to undo
    QCOMPARE(pulled.size(), reports);
}

void tst_CompactPullTracker::cueOpacity_data()
{
    QTest::addColumn<double>("stretch");
    QTest::addColumn<double>("opacity");
    // Opacity rises linearly from 0 at a stretch of 6 to 1 at 24, so 15 gives (15 - 6) / 18 = 0.5.
    // It is clamped beyond both ends.
    QTest::newRow("invisible at 6") << 6.0 << 0.0;
    QTest::newRow("half at 15") << 15.0 << 0.5;
    QTest::newRow("opaque at 24") << 24.0 << 1.0;
    QTest::newRow("opaque beyond") << 60.0 << 1.0;
}

void tst_CompactPullTracker::cueOpacity()
{
    QFETCH(double, stretch);
    // Solves stretch = 160 × (1 - 1 / (0.8 × down / 160 + 1)) for down. A stretch of 15 needs a
    // drag of about 20.7 points. The stretch must stay below 160, where the divisor becomes zero.
    QFETCH(double, opacity);
    // The drag that stretches the strip this far: the rubber band's inverse.
    const double down = 160 * (1 / (1 - stretch / 160) - 1) / 0.8;
    CompactPullTracker pull;
    pull.change({0, down});
    // The inverse goes through several floating-point divisions, so the results are compared
    // within a tolerance.
    QVERIFY(qAbs(pull.stretch() - stretch) < 1e-9);
    QVERIFY(qAbs(pull.cueOpacity() - opacity) < 1e-9);
}

} // namespace CompactPullTrackerTest

QTEST_GUILESS_MAIN(CompactPullTrackerTest::tst_CompactPullTracker)
#include "tst_CompactPullTracker.moc"
