/*
 * Checks how long LoopStepRuns waits before a failed feed is tried again: runs are recorded with
 * their time and jitter, then the remaining pause is asked for.
 */
#include "CorvaneCore/Schedule/LoopStepRuns.h"

#include <QtTest/QTest>

namespace LoopStepRunsTest {

using namespace std::chrono_literals;

class tst_LoopStepRuns : public QObject
{
    Q_OBJECT

private slots:
    // Seconds until the retry after `runs` failed runs, each at time 0 with `jitter`, between
    // a first pause of 60 s and a longest of 1800 s.
    void retriesBackOffWithTheirSpread_data()
    {
        // The pause doubles with each run, stops at the longest, and only then is spread by a
        // tenth of the jitter, which is limited to ±1. Two runs with jitter 5 give 120 * 1.1 =
        // 132; forty with -1 give 1800 * 0.9 = 1620.
        QTest::addColumn<int>("runs");
        QTest::addColumn<double>("jitter");
        QTest::addColumn<double>("due");
        QTest::newRow("first retry after a minute") << 1 << 0.0 << 60.0;
        QTest::newRow("third retry after four minutes") << 3 << 0.0 << 240.0;
        QTest::newRow("the pause stops at half an hour") << 12 << 0.0 << 1800.0;
        QTest::newRow("spread a tenth later") << 2 << 1.0 << 132.0;
        QTest::newRow("spread a tenth earlier") << 2 << -1.0 << 108.0;
        QTest::newRow("a spread beyond one counts as one") << 2 << 5.0 << 132.0;
        QTest::newRow("the longest pause is spread too") << 40 << -1.0 << 1620.0;
    }

    void retriesBackOffWithTheirSpread()
    {
        QFETCH(int, runs);
        QFETCH(double, jitter);
        QFETCH(double, due);
        LoopStepRuns steps;
        for (int run = 0; run < runs; ++run)
            steps.ran(0s, jitter);
        QCOMPARE(steps.retryDue(0s, 60, 1800), due);
    }

    void aSettledFeedIsDueAtOnce()
    {
        LoopStepRuns steps;
        steps.ran(0s);
        steps.ran(0s);
        steps.settled();
        QCOMPARE(steps.retryDue(10s, 60, 1800), 0.0);
        // Settling also forgot the earlier runs: this one counts as the first and gives 60, not
        // the 240 of a third.
        steps.ran(10s);
        QCOMPARE(steps.retryDue(10s, 60, 1800), 60.0);
    }
};

} // namespace LoopStepRunsTest

QTEST_GUILESS_MAIN(LoopStepRunsTest::tst_LoopStepRuns)
#include "tst_LoopStepRuns.moc"
