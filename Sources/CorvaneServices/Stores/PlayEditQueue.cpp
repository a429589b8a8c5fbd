#include "PlayEditQueue.h"

#include <QtCore/QPromise>

#include <utility>

namespace {

// Owns the job for as long as it runs: the caller's task may be gone by then.
QCoro::Task<> runAfter(QFuture<void> previous, std::function<QCoro::Task<>()> job,
                       std::shared_ptr<QPromise<void>> done)
{
    if (!previous.isFinished())
        co_await previous;
    co_await job();
    done->finish();
}

} // namespace

PlayEditQueue &PlayEditQueue::shared()
{
    static PlayEditQueue queue;
    return queue;
}

QFuture<void> PlayEditQueue::enqueue(std::function<QCoro::Task<>()> job)
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    QFuture<void> finished = done->future();
    QFuture<void> previous = std::exchange(m_tail, finished);
    // Runs on by itself once its handle is dropped here.
    QCoro::Task<> running = runAfter(std::move(previous), std::move(job), std::move(done));
    return finished;
}
