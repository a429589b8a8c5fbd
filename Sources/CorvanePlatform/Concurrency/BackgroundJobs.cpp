#include "BackgroundJobs.h"

#include "ApplicationPool.h"

#include <QtCore/QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>

struct BackgroundJobs::State
{
    explicit State(int maxAtOnce) : maxAtOnce(std::max(1, maxAtOnce)) { }

    const int maxAtOnce;
    // The standard mutex and condition variable rather than Qt's: their waits go through
    // pthreads, which ThreadSanitizer follows; Qt's are compiled without its annotations, so a
    // wait on them looks to it like a lock that was never released.
    mutable std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::function<void()>> waiting;
    int running = 0; ///< runners taken from the application's pool

    /// A runner takes jobs in order until none is left, so a serial owner keeps one thread
    /// while it has work and none after.
    static void runJobs(const std::shared_ptr<State> &state)
    {
        for (;;) {
            std::function<void()> job;
            {
                const std::lock_guard lock(state->mutex);
                if (state->waiting.empty()) {
                    --state->running;
                    if (state->running == 0)
                        state->idle.notify_all();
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
        const std::lock_guard lock(m_state->mutex);
        m_state->waiting.push_back(std::move(job));
        if (m_state->running >= m_state->maxAtOnce)
            return;
        ++m_state->running;
    }
    ApplicationPool::current()->start([state = m_state] { State::runJobs(state); });
}

void BackgroundJobs::waitForDone()
{
    std::unique_lock lock(m_state->mutex);
    m_state->idle.wait(lock, [this] { return m_state->running == 0 && m_state->waiting.empty(); });
}

bool BackgroundJobs::isIdle() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->running == 0 && m_state->waiting.empty();
}

void BackgroundJobs::waitOutside(const std::function<void()> &wait)
{
    QThreadPool *pool = ApplicationPool::current();
    pool->releaseThread();
    wait();
    pool->reserveThread();
}
