/*
 * Checks that SerialExecutor runs coroutine jobs one after another in the order they were handed
 * in. Jobs note their start and end in a JobLog and sleep on a manual clock, so a test decides
 * when time passes and lets the coroutines go on with settle(). Other tests cover an idle
 * executor, a job that ends early or throws, and an executor destroyed while jobs still wait.
 */
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvanePlatform/Concurrency/SerialExecutor.h"

#include <QCoro/QCoroTask>
#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include "AsyncTestSupport.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

using namespace AsyncTestSupport;

namespace SerialExecutorTest {

namespace {

/// Records how jobs start and end, and how many ran at once.
struct JobLog
{
    QStringList entries;
    int running = 0;
    int mostAtOnce = 0;

    void start(int job)
    {
        entries << u"start %1"_s.arg(job);
        // The counter is raised before the comparison. Jobs in strict turn go 1, 0, 1, 0 and leave
        // the maximum at 1; a single overlap would raise it to 2 for good.
        mostAtOnce = std::max(mostAtOnce, ++running);
    }
    void end(int job)
    {
        entries << u"end %1"_s.arg(job);
        --running;
    }
};

} // namespace

class tst_SerialExecutor : public QObject
{
    Q_OBJECT

private slots:
    void jobsRunOneAtATimeInOrder_data();
    void jobsRunOneAtATimeInOrder();
    void idleExecutorStartsAJobAtOnce();
    void jobEndingEarlyReleasesTheNext_data();
    void jobEndingEarlyReleasesTheNext();
    void queuedJobsOutliveTheExecutor();
};

void tst_SerialExecutor::jobsRunOneAtATimeInOrder_data()
{
    QTest::addColumn<QList<double>>("durations"); // seconds each job sleeps inside

    QTest::newRow("longest first") << QList<double>{3, 1, 2};
    QTest::newRow("shortest first") << QList<double>{1, 2, 3};
    // A job that sleeps for zero seconds must still keep its place and not overtake an earlier
    // one.
    QTest::newRow("jobs that never wait") << QList<double>{0, 0, 0};
    QTest::newRow("waiting and non-waiting jobs mixed") << QList<double>{2, 0, 1, 0};
}

void tst_SerialExecutor::jobsRunOneAtATimeInOrder()
{
    QFETCH(QList<double>, durations);

    ManualClock clock;
    SerialExecutor executor;
    JobLog log;
    std::vector<QCoro::Task<int>> results;
    for (int job = 0; job < durations.size(); ++job) {
        // job is captured by value because the loop has moved on by the time a queued job starts.
        // The log, clock and durations are captured by reference and are declared before the
        // results, so they outlive the tasks.
        results.push_back(executor.run([&, job]() -> QCoro::Task<int> {
            log.start(job);
            co_await Async::sleep(durations[job], {}, clock);
            log.end(job);
            co_return job * 10;
        }));
    }

    settle();
    // At most 100 steps of 0.5 make 50 seconds, well above the 6 that the longest rows need. The
    // limit keeps a stuck executor from hanging the test.
    for (int step = 0; step < 100 && executor.isBusy(); ++step) {
        clock.advance(0.5);
        settle();
    }

    QStringList expected;
    // For two jobs this gives start 0, end 0, start 1, end 1: each end stands before the next
    // start.
    for (int job = 0; job < durations.size(); ++job)
        expected << u"start %1"_s.arg(job) << u"end %1"_s.arg(job);
    QCOMPARE(log.entries, expected);
    QCOMPARE(log.mostAtOnce, 1);
    for (int job = 0; job < durations.size(); ++job) {
        QVERIFY(results[job].isReady());
        // The factor 10 gives every job its own result, so a task that received another job's
        // answer would show.
        QCOMPARE(QCoro::waitFor(results[job]), job * 10);
    }
}

void tst_SerialExecutor::idleExecutorStartsAJobAtOnce()
{
    ManualClock clock;
    SerialExecutor executor;
    JobLog log;
    const QCoro::Task<> first = executor.run([&]() -> QCoro::Task<> {
        log.start(0);
        co_await Async::sleep(1, {}, clock);
        log.end(0);
    });
    const QCoro::Task<> second = executor.run([&]() -> QCoro::Task<> {
        log.start(1);
        log.end(1);
        co_return;
    });

    // Checked before settle(): the first job has already run up to its sleep inside run(), without
    // a turn of the event loop.
    QCOMPARE(log.entries, QStringList({u"start 0"_s}));
    settle();
    QCOMPARE(log.entries, QStringList({u"start 0"_s})); // the first awaits; the second must not start

    clock.advance(1);
    settle();
    QCOMPARE(log.entries, QStringList({u"start 0"_s, u"end 0"_s, u"start 1"_s, u"end 1"_s}));
    // The second job's end is not enough; both tasks must be ready and the executor idle again.
    QVERIFY(first.isReady() && second.isReady());
    QVERIFY(!executor.isBusy());
}

void tst_SerialExecutor::jobEndingEarlyReleasesTheNext_data()
{
    QTest::addColumn<bool>("throws");
    QTest::newRow("job returns early when cancelled") << false;
    QTest::newRow("job throws when cancelled") << true;
}

void tst_SerialExecutor::jobEndingEarlyReleasesTheNext()
{
    QFETCH(bool, throws);

    SerialExecutor executor;
    const CancellationToken token;
    QCoro::Task<int> first = executor.run([&]() -> QCoro::Task<int> {
        // The first job has no other way to finish, so it holds the executor until the token is
        // cancelled.
        co_await token.cancelled();
        if (throws)
            throw std::runtime_error("cancelled");
        co_return -1;
    });
    bool nextRan = false;
    const QCoro::Task<> next = executor.run([&]() -> QCoro::Task<> {
        nextRan = true;
        co_return;
    });
    // Gives a wrongly released job the chance to run, so that the next check means something.
    settle();
    QVERIFY(!nextRan);

    token.cancel();
    settle();
    QVERIFY(nextRan);
    QVERIFY(first.isReady());
    // A thrown exception has to reach the holder of the first task, and the next job has to run
    // all the same.
    if (throws)
        QVERIFY(threwRuntimeError(first));
    else
        QCOMPARE(QCoro::waitFor(first), -1);
}

void tst_SerialExecutor::queuedJobsOutliveTheExecutor()
{
    ManualClock clock;
    JobLog log;
    // The tasks are kept outside the block below, so they outlive the executor that created them.
    std::vector<QCoro::Task<>> jobs;
    {
        SerialExecutor executor;
        for (int job = 0; job < 3; ++job) {
            jobs.push_back(executor.run([&, job]() -> QCoro::Task<> {
                log.start(job);
                co_await Async::sleep(1, {}, clock);
                log.end(job);
            }));
        }
    }
    // A job's sleep begins when the job starts, not when it is queued. Each step therefore ends
    // one job and lets the next begin, and three jobs need three steps.
    for (int step = 0; step < 3; ++step) {
        clock.advance(1);
        settle();
    }
    // Three jobs with a start and an end each make six entries; fewer would mean that a queued job
    // was dropped with the executor.
    QCOMPARE(log.entries.size(), 6);
    QCOMPARE(log.mostAtOnce, 1);
    QCOMPARE(log.entries.last(), u"end 2"_s);
}

} // namespace SerialExecutorTest

QTEST_GUILESS_MAIN(SerialExecutorTest::tst_SerialExecutor)
#include "tst_SerialExecutor.moc"
