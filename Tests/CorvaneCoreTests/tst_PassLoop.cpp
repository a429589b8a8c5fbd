#include "CorvaneCore/Schedule/PassLoop.h"

#include "AsyncTestSupport.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include <QtTest/QTest>

#include <limits>
#include <optional>
#include <memory>

using namespace Qt::StringLiterals;

namespace PassLoopTest {

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

/// A loop on a manual clock whose pause the test sets, counting its passes; a pass sets the
/// pause to `afterPass` when one is given, as a step done is no longer due, and waits for the
/// gate while one is closed.
struct CountingLoop {
    ManualClock clock;
    QStringList traced;
    int passes = 0;
    double pause = never;
    std::optional<double> afterPass;
    std::shared_ptr<OneShotEvent> gate;
    std::unique_ptr<PassLoop> loop = std::make_unique<PassLoop>(
        "countingLoop"_L1, clock, [this](QLatin1StringView name) { traced.append(QString(name)); },
        [this]() -> QCoro::Task<void> {
            ++passes;
            if (afterPass)
                pause = *afterPass;
            if (const std::shared_ptr<OneShotEvent> closed = gate)
                co_await closed->wait();
        },
        [this](PassLoop::Duration) { return pause; });

    void advance(double seconds)
    {
        clock.advance(seconds);
        AsyncTestSupport::settle();
    }
};

} // namespace

class tst_PassLoop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstPassComesOnTheNextTurn();
    void passesComeAtTheirPause_data();
    void passesComeAtTheirPause();
    void withNothingDueItNeverWakes();
    void aRescheduleWorksThePauseOutAgain();
    void aPassOverdueAfterSleepRunsOnceAtResume();
    void aCancelledPauseEndsTheLoopAtOnce();
    void theLoopEndsOnceItsOwnerIsGone();
    void passesNeverOverlap();
};

void tst_PassLoop::theFirstPassComesOnTheNextTurn()
{
    CountingLoop test;
    test.loop->start();
    QCOMPARE(test.traced, QStringList{u"countingLoop"_s});
    QCOMPARE(test.passes, 0);
    QVERIFY(test.loop->task());
    AsyncTestSupport::settle();
    QCOMPARE(test.passes, 1);
    // Started once: a second start neither traces nor runs another pass.
    test.loop->start();
    AsyncTestSupport::settle();
    QCOMPARE(test.traced.size(), 1);
    QCOMPARE(test.passes, 1);
}

void tst_PassLoop::passesComeAtTheirPause_data()
{
    QTest::addColumn<double>("pause");
    QTest::addColumn<double>("span");
    QTest::addColumn<QList<double>>("times");

    QTest::newRow("every 8 s") << 8.0 << 30.0 << QList<double>{8, 16, 24};
    QTest::newRow("every 300 s") << 300.0 << 700.0 << QList<double>{300, 600};
    QTest::newRow("nothing due: never") << never << 3600.0 << QList<double>();
}

void tst_PassLoop::passesComeAtTheirPause()
{
    QFETCH(double, pause);
    QFETCH(double, span);
    QFETCH(QList<double>, times);

    CountingLoop test;
    test.pause = pause;
    test.loop->start();
    AsyncTestSupport::settle();
    QList<double> seen;
    for (double second = 1; second <= span; ++second) {
        const int before = test.passes;
        test.advance(1);
        for (int pass = before; pass < test.passes; ++pass)
            seen.append(second);
    }
    QCOMPARE(seen, times);
}

void tst_PassLoop::withNothingDueItNeverWakes()
{
    CountingLoop test;
    test.loop->start();
    AsyncTestSupport::settle();
    QCOMPARE(test.passes, 1);
    // Idle means idle: a day passes without a pass, second by second.
    for (int second = 0; second < 86400; second += 60)
        test.advance(60);
    QCOMPARE(test.passes, 1);
}

void tst_PassLoop::aRescheduleWorksThePauseOutAgain()
{
    CountingLoop test;
    test.loop->start();
    AsyncTestSupport::settle();
    test.advance(30);
    // Something fell due without the clock moving: the pass comes at once.
    test.afterPass = never;
    test.pause = 0;
    test.loop->reschedule();
    AsyncTestSupport::settle();
    QCOMPARE(test.passes, 2);
    // A new due time counts from the change.
    test.pause = 60;
    test.loop->reschedule();
    AsyncTestSupport::settle();
    const int passes = test.passes;
    test.advance(59);
    QCOMPARE(test.passes, passes);
    test.advance(1);
    QCOMPARE(test.passes, passes + 1);
    // A reschedule with nothing new due keeps the wait: no extra pass.
    test.loop->reschedule();
    AsyncTestSupport::settle();
    QCOMPARE(test.passes, passes + 1);
}

void tst_PassLoop::aPassOverdueAfterSleepRunsOnceAtResume()
{
    CountingLoop test;
    test.pause = 8;
    test.loop->start();
    AsyncTestSupport::settle();
    // A lid closed for an hour: the overdue pass runs once, right after resume.
    test.advance(3600);
    QCOMPARE(test.passes, 2);
    test.advance(7.5);
    QCOMPARE(test.passes, 2);
    test.advance(0.5);
    QCOMPARE(test.passes, 3);
}

void tst_PassLoop::aCancelledPauseEndsTheLoopAtOnce()
{
    CountingLoop test;
    test.pause = 8;
    test.loop->start();
    AsyncTestSupport::settle();
    test.loop->task().cancel();
    AsyncTestSupport::settle();
    QVERIFY(test.loop->task().isFinished());
    QCOMPARE(test.clock.pendingWakes(), 0);
    test.advance(1000);
    QCOMPARE(test.passes, 1);
}

void tst_PassLoop::theLoopEndsOnceItsOwnerIsGone()
{
    CountingLoop test;
    test.pause = 8;
    test.loop->start();
    AsyncTestSupport::settle();
    const TaskHandle task = test.loop->task();
    test.loop.reset();
    AsyncTestSupport::settle();
    QVERIFY(task.isFinished());
    test.advance(1000);
    QCOMPARE(test.passes, 1);

    // Gone during a pass: the pass ends, and no pause follows it.
    CountingLoop waiting;
    waiting.pause = 8;
    waiting.gate = std::make_shared<OneShotEvent>();
    waiting.loop->start();
    AsyncTestSupport::settle();
    QCOMPARE(waiting.passes, 1);
    const TaskHandle suspended = waiting.loop->task();
    const std::shared_ptr<OneShotEvent> gate = waiting.gate;
    waiting.loop.reset();
    gate->set();
    AsyncTestSupport::settle();
    QVERIFY(suspended.isFinished());
    QCOMPARE(waiting.clock.pendingWakes(), 0);
}

void tst_PassLoop::passesNeverOverlap()
{
    CountingLoop test;
    test.pause = 8;
    test.gate = std::make_shared<OneShotEvent>();
    test.loop->start();
    AsyncTestSupport::settle();
    // The first pass waits; time passing starts no second one.
    test.advance(100);
    QCOMPARE(test.passes, 1);
    // Its pause counts from its end.
    const std::shared_ptr<OneShotEvent> gate = std::exchange(test.gate, nullptr);
    gate->set();
    AsyncTestSupport::settle();
    test.advance(7);
    QCOMPARE(test.passes, 1);
    test.advance(1);
    QCOMPARE(test.passes, 2);
}

} // namespace PassLoopTest

QTEST_MAIN(PassLoopTest::tst_PassLoop)
#include "tst_PassLoop.moc"
