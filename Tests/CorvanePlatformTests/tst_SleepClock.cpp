/*
 * Checks the clock beneath timed waits: seconds turned into durations, deadlines that saturate,
 * the order in which wakes fire, and sleeps that end by time or by cancellation. Most tests move a
 * ManualClock by hand, so exact deadlines decide the outcome and not the load of the machine. The
 * sleep tests on that clock call settle() before they look at the task. The last test alone waits
 * for real time to pass.
 */
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"

#include <QCoro/QCoroTask>
#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include "AsyncTestSupport.h"

#include <cmath>
#include <limits>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

using namespace AsyncTestSupport;

namespace SleepClockTest {

class tst_SleepClock : public QObject
{
    Q_OBJECT

private slots:
    void fromSecondsStaysInRange_data();
    void fromSecondsStaysInRange();
    void deadlineAfterSaturates();

    void manualClockFiresDueDeadlinesInOrder_data();
    void manualClockFiresDueDeadlinesInOrder();
    void manualClockFollowsChangesMadeByCallbacks();
    void manualClockDropsCancelledDeadlines();

    void sleepEndsWhenTimePasses_data();
    void sleepEndsWhenTimePasses();
    void cancellationEndsSleepAtOnce_data();
    void cancellationEndsSleepAtOnce();

    void realClockWakesUp();
};

void tst_SleepClock::fromSecondsStaysInRange_data()
{
    QTest::addColumn<double>("input");
    QTest::addColumn<qint64>("nanoseconds");

    // The largest duration doubles as "never", so a test can compare against it like any other
    // value.
    constexpr qint64 never = SleepClock::Duration::max().count();
    QTest::newRow("one and a half seconds") << 1.5 << qint64(1'500'000'000);
    QTest::newRow("zero") << 0.0 << qint64(0);
    QTest::newRow("negative is zero") << -3.0 << qint64(0);
    // Comparisons with NaN are false, so a range check can let it through to the integer
    // conversion, where the result is undefined. This row pins it to zero.
    QTest::newRow("not a number is zero") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
    QTest::newRow("infinity never comes") << std::numeric_limits<double>::infinity() << never;
    // A qint64 of nanoseconds ends near 9.2e18, about 292 years. A double beyond that has no
    // defined integer conversion, so it has to be clamped first.
    QTest::newRow("beyond the range never comes") << 1e300 << never;
}

void tst_SleepClock::fromSecondsStaysInRange()
{
    QFETCH(double, input);
    QFETCH(qint64, nanoseconds);
    QCOMPARE(qint64(SleepClock::fromSeconds(input).count()), nanoseconds);
}

void tst_SleepClock::deadlineAfterSaturates()
{
    constexpr auto never = SleepClock::Duration::max();
    QCOMPARE(SleepClock::deadlineAfter(5s, 2s), SleepClock::Duration(7s));
    QCOMPARE(SleepClock::deadlineAfter(5s, never), never);
    // The plain sum would pass the maximum by one second, and signed overflow is undefined. The
    // result must stop at the maximum instead of wrapping to a time in the past.
    QCOMPARE(SleepClock::deadlineAfter(never - 1s, 2s), never);
}

void tst_SleepClock::manualClockFiresDueDeadlinesInOrder_data()
{
    QTest::addColumn<QList<double>>("deadlines"); // seconds, set in this order
    QTest::addColumn<double>("advanceBy");
    QTest::addColumn<QList<int>>("fired"); // indices into deadlines

    // By time the deadlines are 1 s, 2 s and 3 s, which sit at indices 1, 2 and 0.
    QTest::newRow("deadlines set out of order fire by time") << QList<double>{3, 1, 2} << 5.0 << QList<int>{1, 2, 0};
    QTest::newRow("equal deadlines fire in the order set") << QList<double>{2, 2, 2} << 2.0 << QList<int>{0, 1, 2};
    // The end of the span counts as due: 2.5 s fires on an advance of 2.5, while 4 s stays
    // pending.
    QTest::newRow("only deadlines within the span fire") << QList<double>{1, 4, 2.5} << 2.5 << QList<int>{0, 2};
    QTest::newRow("a deadline already reached fires on advance(0)") << QList<double>{0} << 0.0 << QList<int>{0};
    QTest::newRow("nothing due yet") << QList<double>{1} << 0.5 << QList<int>{};
}

void tst_SleepClock::manualClockFiresDueDeadlinesInOrder()
{
    QFETCH(QList<double>, deadlines);
    QFETCH(double, advanceBy);
    QFETCH(QList<int>, fired);

    ManualClock clock;
    QList<int> order;
    std::vector<std::unique_ptr<SleepClock::Wake>> wakes;
    for (int index = 0; index < deadlines.size(); ++index) {
        const auto deadline = SleepClock::fromSeconds(deadlines[index]);
        // The handle is stored because destroying it cancels the wake. index and deadline are
        // captured by value, since the callback runs after their loop pass has ended. If the
        // compare inside fails, it leaves just the callback, and the missing index then shows in
        // order.
        wakes.push_back(clock.wakeAt(deadline, [&, index, deadline] {
            QCOMPARE(clock.now(), deadline); // time steps to each deadline in turn
            order << index;
        }));
    }

    clock.advance(advanceBy);

    QCOMPARE(order, fired);
    // The clock ends at the full span, not at the last deadline fired: in the first row that is 5
    // s, though the last wake came at 3 s.
    QCOMPARE(seconds(clock.now()), advanceBy);
    QCOMPARE(qsizetype(clock.pendingWakes()), deadlines.size() - fired.size());
}

void tst_SleepClock::manualClockFollowsChangesMadeByCallbacks()
{
    ManualClock clock;
    QStringList log;
    std::unique_ptr<SleepClock::Wake> chained;
    std::unique_ptr<SleepClock::Wake> later = clock.wakeAt(SleepClock::fromSeconds(3), [&] { log << u"later"_s; });
    std::unique_ptr<SleepClock::Wake> first = clock.wakeAt(SleepClock::fromSeconds(1), [&] {
        log << u"first"_s;
        // Set while advance(10) is running, at 1 s + 1 s = 2 s, and due within the same call. The
        // clock therefore has to look for the next deadline after each callback; a list of due
        // wakes taken at the start would miss this one and still fire the cancelled one.
        chained = clock.wakeAt(clock.now() + 1s, [&] { log << u"chained at 2 s"_s; });
        later.reset(); // cancelled by an earlier callback: never fires
    });

    clock.advance(10);
    QCOMPARE(log, QStringList({u"first"_s, u"chained at 2 s"_s}));
    QCOMPARE(clock.pendingWakes(), 0);
}

void tst_SleepClock::manualClockDropsCancelledDeadlines()
{
    ManualClock clock;
    int calls = 0;
    auto wake = clock.wakeAt(SleepClock::fromSeconds(1), [&] { ++calls; });
    QCOMPARE(clock.pendingWakes(), 1);
    wake.reset();
    QCOMPARE(clock.pendingWakes(), 0);
    clock.advance(2);
    QCOMPARE(calls, 0);

    // A handle that outlives its clock is harmless.
    auto orphan = std::make_unique<ManualClock>()->wakeAt(SleepClock::fromSeconds(1), [] { });
    orphan.reset();
}

void tst_SleepClock::sleepEndsWhenTimePasses_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("advanceBy");
    QTest::addColumn<bool>("ended");

    QTest::newRow("two seconds after two seconds") << 2.0 << 2.0 << true;
    // One millisecond short must leave the sleep unfinished, so a deadline may not be rounded down
    // to a coarser step.
    QTest::newRow("two seconds after a little less") << 2.0 << 1.999 << false;
    QTest::newRow("zero at once") << 0.0 << 0.0 << true;
    QTest::newRow("negative at once") << -1.0 << 0.0 << true;
    // 1e9 s is 1e18 ns, which still fits the duration, so the clock really moves far ahead and yet
    // stays below the "never" deadline.
    QTest::newRow("infinite never") << std::numeric_limits<double>::infinity() << 1e9 << false;
}

void tst_SleepClock::sleepEndsWhenTimePasses()
{
    QFETCH(double, duration);
    QFETCH(double, advanceBy);
    QFETCH(bool, ended);

    ManualClock clock;
    const CancellationToken token;
    // A QCoro task runs to its first suspension as soon as it is created, so the deadline is
    // counted from 0, before advance() moves the clock.
    const QCoro::Task<bool> sleeping = Async::sleep(duration, token, clock);
    clock.advance(advanceBy);
    settle();

    QCOMPARE(sleeping.isReady(), ended);
    if (ended)
        QVERIFY(QCoro::waitFor(sleeping));
    token.cancel(); // lets an unfinished sleep end with the test
    settle();
    QVERIFY(sleeping.isReady());
}

void tst_SleepClock::cancellationEndsSleepAtOnce_data()
{
    QTest::addColumn<bool>("cancelledBeforehand");
    QTest::newRow("cancelled while sleeping") << false;
    QTest::newRow("cancelled before it starts") << true;
}

void tst_SleepClock::cancellationEndsSleepAtOnce()
{
    QFETCH(bool, cancelledBeforehand);

    ManualClock clock;
    const CancellationToken token;
    if (cancelledBeforehand)
        token.cancel();
    const QCoro::Task<bool> sleeping = Async::sleep(60, token, clock);
    // For the row cancelled beforehand this is a second cancel, which must change nothing.
    token.cancel();
    settle();

    QVERIFY(sleeping.isReady());
    // A sleep cut short yields false, where one that ran its full time yields true; callers tell
    // the two apart by this.
    QVERIFY(!QCoro::waitFor(sleeping));
    QCOMPARE(clock.now(), SleepClock::Duration::zero()); // no time had to pass
    QCOMPARE(clock.pendingWakes(), 0); // and the deadline went with it
}

void tst_SleepClock::realClockWakesUp()
{
    // That it wakes at all is the test; how late under load is no test's business.
    SleepClock &clock = SleepClock::system();
    const SleepClock::Duration start = clock.now();

    // waitFor() runs an event loop until the task ends, so the wake can arrive while this function
    // waits.
    QVERIFY(QCoro::waitFor(Async::sleep(0.05)));

    QVERIFY(clock.now() - start >= 50ms);
}

} // namespace SleepClockTest

QTEST_GUILESS_MAIN(SleepClockTest::tst_SleepClock)
#include "tst_SleepClock.moc"
