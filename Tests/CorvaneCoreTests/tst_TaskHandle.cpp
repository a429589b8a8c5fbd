/*
 * Checks the handle an owner keeps on a running coroutine: letting go of it doesn't stop the task,
 * cancel() ends the waits that use its token, and finished() can be awaited. Sleeps run on a
 * ManualClock, so a test moves time with advance() and then lets the event loop resume the
 * coroutines with settle(). The last test needs an application that is torn down, so it starts
 * this same program again as a child, which an environment variable turns into that one scenario.
 */
#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include "AsyncTestSupport.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"

#include <QtCore/QProcess>
#include <QtTest/QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace TaskHandleTest {

using AsyncTestSupport::settle;

namespace {

// Its presence alone makes the program the child; the value isn't read.
constexpr auto applicationEndVariable = "CORVANE_TASK_HANDLE_APPLICATION_END";

/// The child of cancelledTaskEndsWithTheApplication(), run before any application object
/// exists: an owner cancels its task after the event loop last ran, as the model's destructor
/// does when the application quits. 0 once the application has gone and the task with it.
int runTaskCancelledAtTheEnd()
{
    // Watches the shared marker that the task captures. It expires when the last copy goes, so it
    // tells from outside whether the task was freed, and it sits outside the block to be read
    // after the application is gone.
    std::weak_ptr<int> capture;
    {
        ManualClock clock; // the task sleeps on it until it ends
        int argc = 1;
        char name[] = "tst_TaskHandle";
        char *argv[] = {name, nullptr};
        QCoreApplication application(argc, argv);
        auto marker = std::make_shared<int>(0);
        capture = marker;
        const TaskHandle handle = TaskHandle::start([&clock, marker](CancellationToken token) -> QCoro::Task<void> {
            while (!token.isCancelled())
                co_await Async::sleep(60, token, clock);
        });
        // Leaves the task's side as the marker's only holder; with this copy alive longer, the
        // check would say nothing about the task.
        marker.reset();
        QCoreApplication::processEvents();
        handle.cancel();
    }
    if (!capture.expired()) {
        std::fputs("the cancelled task outlived the application: its frame, handle and token were never freed\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

class tst_TaskHandle : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this before it creates the application object, so the child can make and
    // destroy its own. std::exit keeps it from running the tests, and so from starting children in
    // turn.
    static void initMain()
    {
        if (qEnvironmentVariableIsSet(applicationEndVariable))
            std::exit(runTaskCancelledAtTheEnd());
    }

private Q_SLOTS:
    void emptyHandleHoldsNothing();
    void droppedHandleLetsTheTaskFinish();
    void cancelEndsTheWaitTheTaskHonours();
    void finishedWaitsForTheEnd();
    void cancelledTaskEndsWithTheApplication();
};

void tst_TaskHandle::emptyHandleHoldsNothing()
{
    const TaskHandle handle;
    QVERIFY(!handle.isSet());
    // An empty handle is neither set nor finished, so "not finished" alone doesn't mean that a
    // task is running.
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
        // start() runs the body at once, before any event is processed. The second step needs the
        // sleep to return true, which means the time passed without a cancel.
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
    // Starts as true, so the false below must come from the sleep, cut short by the cancel without
    // the clock moving.
    bool slept = true;
    const TaskHandle handle = TaskHandle::start([&](CancellationToken token) -> QCoro::Task<void> {
        slept = co_await Async::sleep(60, token, clock);
    });
    handle.cancel();
    settle();
    QVERIFY(handle.isCancelled());
    QVERIFY(handle.isFinished());
    QVERIFY(!slept);
    // The cancelled sleep also takes its wake off the clock.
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
    // settle() alone moves no time, so the task still sleeps and its waiter with it. After
    // advance(3) the one ends and then resumes the other.
    QVERIFY(!awaited);
    clock.advance(3);
    settle();
    QVERIFY(handle.isFinished());
    QVERIFY(awaited);
}

void tst_TaskHandle::cancelledTaskEndsWithTheApplication()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(applicationEndVariable), u"1"_s);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {u"tst_TaskHandle"_s});
    QVERIFY(child.waitForFinished(60000));
    // Checked before the exit code, so that a crash isn't read as a result. The child's message on
    // stderr becomes the text of the failure.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
}

} // namespace TaskHandleTest

QTEST_GUILESS_MAIN(TaskHandleTest::tst_TaskHandle)
#include "tst_TaskHandle.moc"
