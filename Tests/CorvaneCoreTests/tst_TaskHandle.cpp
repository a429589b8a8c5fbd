#include "CorvaneCore/State/TaskHandle.h"

#include "AsyncTestSupport.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"

#include <QtTest/QTest>

#include <memory>

using AsyncTestSupport::settle;

class tst_TaskHandle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyHandleHoldsNothing();
    void droppedHandleLetsTheTaskFinish();
    void cancelEndsTheWaitTheTaskHonours();
    void finishedWaitsForTheEnd();
};

void tst_TaskHandle::emptyHandleHoldsNothing()
{
    const TaskHandle handle;
    QVERIFY(!handle.isSet());
    QVERIFY(!handle.isFinished());
    QVERIFY(!handle.isCancelled());
    handle.cancel(); // harmless
    QCoro::waitFor(handle.finished()); // returns at once
}

void tst_TaskHandle::droppedHandleLetsTheTaskFinish()
{
    ManualClock clock;
    auto steps = std::make_shared<int>(0);
    {
        const TaskHandle handle = TaskHandle::start([&clock, steps](CancellationToken token) -> QCoro::Task<void> {
            ++*steps;
            if (co_await Async::sleep(5, token, clock))
                ++*steps;
        });
        QVERIFY(handle.isSet());
        QCOMPARE(*steps, 1); // ran to its first suspension
    }
    // The handle is gone; the suspended task is not.
    clock.advance(5);
    settle();
    QCOMPARE(*steps, 2);
}

void tst_TaskHandle::cancelEndsTheWaitTheTaskHonours()
{
    ManualClock clock;
    bool slept = true;
    const TaskHandle handle = TaskHandle::start([&](CancellationToken token) -> QCoro::Task<void> {
        slept = co_await Async::sleep(60, token, clock);
    });
    handle.cancel();
    settle();
    QVERIFY(handle.isCancelled());
    QVERIFY(handle.isFinished());
    QVERIFY(!slept);
    QCOMPARE(clock.pendingWakes(), 0);
}

void tst_TaskHandle::finishedWaitsForTheEnd()
{
    ManualClock clock;
    const TaskHandle handle = TaskHandle::start([&](CancellationToken token) -> QCoro::Task<void> {
        co_await Async::sleep(3, token, clock);
    });
    bool awaited = false;
    // The closure must outlive the coroutine, which reads its captures after suspending.
    const auto waitForHandle = [&]() -> QCoro::Task<void> {
        co_await handle.finished();
        awaited = true;
    };
    auto waiter = waitForHandle();
    settle();
    QVERIFY(!awaited);
    clock.advance(3);
    settle();
    QVERIFY(handle.isFinished());
    QVERIFY(awaited);
}

QTEST_GUILESS_MAIN(tst_TaskHandle)
#include "tst_TaskHandle.moc"
