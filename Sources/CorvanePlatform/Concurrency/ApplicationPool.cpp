#include "ApplicationPool.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThreadPool>

#include <atomic>

namespace {

/// The pool of the application object that exists now.
std::atomic<QThreadPool *> currentPool = nullptr;

/// The pool, which runs what it holds before it goes and is no longer handed out once gone.
class OwnedPool final : public QThreadPool
{
public:
    using QThreadPool::QThreadPool;
    ~OwnedPool() override
    {
        waitForDone();
        QThreadPool *self = this;
        currentPool.compare_exchange_strong(self, nullptr);
    }
};

/// Runs in the application object's constructor, on its thread, so the pool is its child and
/// goes with it.
void makeApplicationPool()
{
    auto *pool = new OwnedPool(QCoreApplication::instance());
    pool->setObjectName(QStringLiteral("ApplicationPool"));
    currentPool = pool;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(makeApplicationPool)

QThreadPool *ApplicationPool::current()
{
    QThreadPool *pool = currentPool;
    if (!pool)
        qFatal("Background work was given while no application object exists to run it");
    return pool;
}
