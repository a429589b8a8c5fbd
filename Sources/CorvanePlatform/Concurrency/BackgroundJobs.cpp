#include "BackgroundJobs.h"

#include "ApplicationPool.h"

#include <QtCore/QMutex>
#include <QtCore/QThreadPool>
#include <QtCore/QWaitCondition>

#include <algorithm>
#include <deque>

struct BackgroundJobs::State
{
    explicit State(int maxAtOnce) : maxAtOnce(std::max(1, maxAtOnce)) { }

    const int maxAtOnce;
    mutable QMutex mutex;
    QWaitCondition idle;
    std::deque<std::function<void()>> waiting;
    int running = 0; ///< runners taken from the application's pool

    /// A runner takes jobs in order until none is left, so a serial owner keeps one thread
    /// while it has work and none after.
    static void runJobs(const std::shared_ptr<State> &state)
    {
        for (;;) {
            std::function<void()> job;
            {
                const QMutexLocker lock(&state->mutex);
                if (state->waiting.empty()) {
                    --state->running;
                    if (state->running == 0)
                        state->idle.wakeAll();
                    return;
                }
                job = std::move(state->waiting.front());
                state->waiting.pop_front();
            }
            job();
        }
    }
};

BackgroundJobs::BackgroundJobs(int maxAtOnce)
    : m_state(std::make_shared<State>(maxAtOnce))
{
}

BackgroundJobs::~BackgroundJobs()
{
    waitForDone();
}

void BackgroundJobs::start(std::function<void()> job)
{
    {
        const QMutexLocker lock(&m_state->mutex);
        m_state->waiting.push_back(std::move(job));
        if (m_state->running >= m_state->maxAtOnce)
            return;
        ++m_state->running;
    }
    ApplicationPool::current()->start([state = m_state] { State::runJobs(state); });
}

void BackgroundJobs::waitForDone()
{
    QMutexLocker lock(&m_state->mutex);
    while (m_state->running > 0 || !m_state->waiting.empty())
        m_state->idle.wait(&m_state->mutex);
}

bool BackgroundJobs::isIdle() const
{
    const QMutexLocker lock(&m_state->mutex);
    return m_state->running == 0 && m_state->waiting.empty();
}

void BackgroundJobs::waitOutside(const std::function<void()> &wait)
{
    QThreadPool *pool = ApplicationPool::current();
    pool->releaseThread();
    wait();
    pool->reserveThread();
}
