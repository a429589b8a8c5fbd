#include "CorvanePlatform/Concurrency/BackgroundJobs.h"
#include "CorvanePlatform/Concurrency/ApplicationPool.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>
#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <QtTest/QTest>

#include <atomic>
#include <memory>

namespace BackgroundJobsTest {

/// Counts the jobs running at one time and the most seen together.
struct Overlap
{
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;

    void enter()
    {
        const int now = ++running;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) { }
    }
    void leave() { --running; }
};

class tst_BackgroundJobs : public QObject
{
    Q_OBJECT

private slots:
    // Jobs start in the order given and never more of them at once than the owner allows.
    void keepsOrderAndLimit_data()
    {
        QTest::addColumn<int>("maxAtOnce");
        QTest::newRow("one at a time") << 1;
        QTest::newRow("two at a time") << 2;
    }
    void keepsOrderAndLimit()
    {
        QFETCH(int, maxAtOnce);
        ApplicationPool::current()->setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
        Overlap overlap;
        QSemaphore release;
        std::vector<int> order;
        QMutex orderMutex;
        BackgroundJobs jobs(maxAtOnce);
        constexpr int count = 6;
        for (int index = 0; index < count; ++index) {
            jobs.start([&, index] {
                {
                    const QMutexLocker lock(&orderMutex);
                    order.push_back(index);
                }
                overlap.enter();
                release.acquire();
                overlap.leave();
            });
        }
        QTRY_COMPARE(overlap.running.load(), maxAtOnce);
        release.release(count);
        jobs.waitForDone();
        QVERIFY(jobs.isIdle());
        QCOMPARE(overlap.most.load(), maxAtOnce);
        if (maxAtOnce == 1)
            QCOMPARE(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(int(order.size()), count);
    }

    // The work runs on the application's pool, a child of the application object, and never
    // on Qt's global pool; so does other work given to that pool.
    void runsOnTheApplicationsPool()
    {
        QThreadPool *pool = ApplicationPool::current();
        QCOMPARE(pool->parent(), QCoreApplication::instance());
        // Threads that finished the earlier tests' work may not have gone back to the pool yet.
        pool->waitForDone();
        QSemaphore entered;
        QSemaphore release;
        BackgroundJobs jobs;
        // A failed check returns early: the blocked jobs must still be let go, or the program hangs.
        const auto letGo = qScopeGuard([&] {
            release.release(2);
            jobs.waitForDone();
            pool->waitForDone();
        });
        jobs.start([&] {
            entered.release();
            release.acquire();
        });
        pool->start([&] {
            entered.release();
            release.acquire();
        });
        entered.acquire(2);
        QCOMPARE(pool->activeThreadCount(), 2);
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
    }

    // The owner's end waits for every job it gave, the queued ones included, so a job may use
    // what the owner holds.
    void endWaitsForEveryJob()
    {
        auto finished = std::make_shared<std::atomic<int>>(0);
        {
            BackgroundJobs jobs;
            for (int index = 0; index < 5; ++index) {
                jobs.start([finished] {
                    QThread::msleep(10);
                    ++*finished;
                });
            }
        }
        QCOMPARE(finished->load(), 5);
    }

    // A result comes back through the future, also of a job holding a value that cannot be copied.
    void givesResults()
    {
        BackgroundJobs jobs(BackgroundJobs::unlimited);
        QFuture<int> sum = jobs.run([values = std::make_unique<std::vector<int>>(std::vector<int>{1, 2, 3})] {
            return (*values)[0] + (*values)[1] + (*values)[2];
        });
        // Set on the pool's thread and read here once the future says so: QFuture's wait orders
        // the two through Qt's own locks, which ThreadSanitizer does not see.
        std::atomic<bool> ran = false;
        QFuture<void> done = jobs.run([&ran] { ran = true; });
        sum.waitForFinished();
        done.waitForFinished();
        QCOMPARE(sum.result(), 6);
        QVERIFY(ran);
    }
};

} // namespace BackgroundJobsTest

QTEST_GUILESS_MAIN(BackgroundJobsTest::tst_BackgroundJobs)
#include "tst_BackgroundJobs.moc"
