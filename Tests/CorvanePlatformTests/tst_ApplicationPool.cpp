#include "CorvanePlatform/Concurrency/ApplicationPool.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtTest/QTest>

#include <atomic>
#include <memory>

namespace ApplicationPoolTest {

/// The test makes the application objects itself, one after another, as a program does once.
class tst_ApplicationPool : public QObject
{
    Q_OBJECT

private slots:
    // Each application object comes with a pool of its own, and its end waits for the work
    // still running there, work no owner waits for included.
    void poolEndsWithTheApplication()
    {
        for (int round = 0; round < 2; ++round) {
            auto finished = std::make_shared<std::atomic<bool>>(false);
            QPointer<QThreadPool> pool;
            QSemaphore started;
            {
                int argc = 1;
                char name[] = "tst_ApplicationPool";
                char *argv[] = {name, nullptr};
                QCoreApplication application(argc, argv);
                pool = ApplicationPool::current();
                QCOMPARE(pool->parent(), &application);
                pool->start([&started, finished] {
                    started.release();
                    // Still running when the application ends, on any machine.
                    QThread::msleep(50);
                    *finished = true;
                });
                started.acquire();
            }
            QVERIFY(finished->load());
            QVERIFY(pool.isNull());
        }
    }
};

} // namespace ApplicationPoolTest

QTEST_APPLESS_MAIN(ApplicationPoolTest::tst_ApplicationPool)
#include "tst_ApplicationPool.moc"
