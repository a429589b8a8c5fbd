#include "Async.h"

#include "QueuedResumer.h"

#include <atomic>

namespace {

/// Waits for the first of the deadline and the token; the other is dropped with the awaiter.
class SleepAwaiter
{
public:
    SleepAwaiter(SleepClock &clock, SleepClock::Duration deadline, CancellationToken token)
        : m_clock(clock)
        , m_deadline(deadline)
        , m_token(std::move(token))
    {
    }

    // Only before it suspends, as co_await may move it into place.
    SleepAwaiter(SleepAwaiter &&other) noexcept
        : m_clock(other.m_clock)
        , m_deadline(other.m_deadline)
        , m_token(other.m_token)
    {
    }

    [[nodiscard]] bool await_ready() const { return false; }

    void await_suspend(std::coroutine_handle<> handle)
    {
        m_resumer.arm(handle);
        m_wake = m_clock.wakeAt(m_deadline, [this] { end(Outcome::Elapsed); });
        m_registration = m_token.onCancelled([this] { end(Outcome::Cancelled); });
    }

    [[nodiscard]] bool await_resume() const { return m_outcome.load() == Outcome::Elapsed; }

private:
    enum class Outcome { Waiting, Elapsed, Cancelled };

    // The deadline fires on this thread, cancellation on any: the first one decides.
    void end(Outcome outcome)
    {
        Outcome waiting = Outcome::Waiting;
        if (m_outcome.compare_exchange_strong(waiting, outcome))
            m_resumer.resume();
    }

    SleepClock &m_clock;
    SleepClock::Duration m_deadline;
    CancellationToken m_token;
    std::atomic<Outcome> m_outcome{Outcome::Waiting};
    // Destroyed in reverse: no callback can still reach the resumer once it goes.
    QueuedResumer m_resumer;
    std::unique_ptr<SleepClock::Wake> m_wake;
    CancellationRegistration m_registration;
};

} // namespace

QCoro::Task<bool> Async::sleep(double seconds, CancellationToken token, SleepClock &clock)
{
    if (token.isCancelled())
        co_return false;
    const SleepClock::Duration deadline = SleepClock::deadlineAfter(clock.now(), SleepClock::fromSeconds(seconds));
    if (deadline <= clock.now())
        co_return true;
    co_return co_await SleepAwaiter(clock, deadline, std::move(token));
}

void Async::detach(QCoro::Task<void> task)
{
    static_cast<void>(std::move(task));
}
