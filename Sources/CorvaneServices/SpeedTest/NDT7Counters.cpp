/*
 * Hands reports from the worker thread to one waiting coroutine by means of a count that rises
 * with each report. A waiter passes the count it last saw; notify() raises the count and await()
 * checks it under the same lock, so a report either comes first and refuses the registration, or
 * finds the waiter and wakes it.
 */
#include "NDT7Counters.h"

void NDT7Counters::notify()
{
    const std::lock_guard guard(m_lock);
    m_generation.fetch_add(1);
    if (m_waiter) {
        m_waiter->resume();
        m_waiter = nullptr;
    }
}

bool NDT7Counters::await(QueuedResumer *resumer, quint64 seen)
{
    const std::lock_guard guard(m_lock);
    if (m_generation.load() != seen)
        return false;
    m_waiter = resumer;
    return true;
}

void NDT7Counters::forget(QueuedResumer *resumer)
{
    const std::lock_guard guard(m_lock);
    if (m_waiter == resumer)
        m_waiter = nullptr;
}

NDT7Counters::Change::Change(std::shared_ptr<NDT7Counters> counters, quint64 seen, CancellationToken token)
    : m_counters(std::move(counters))
    , m_seen(seen)
    , m_token(std::move(token))
{
}

NDT7Counters::Change::Change(Change &&other) noexcept
    : m_counters(other.m_counters)
    , m_seen(other.m_seen)
    , m_token(other.m_token)
{
}

NDT7Counters::Change::~Change()
{
    // The worker may be reporting right now: once forgotten under the lock, it cannot reach
    // the resumer any more.
    if (m_registered)
        m_counters->forget(&m_resumer);
}

bool NDT7Counters::Change::await_ready() const
{
    return m_counters->generation() != m_seen || m_token.isCancelled();
}

void NDT7Counters::Change::await_suspend(std::coroutine_handle<> handle)
{
    m_resumer.arm(handle);
    m_registered = true;
    // Refused when a report came after await_ready() looked: with m_seen 4 and the count now 5, no
    // wake-up is due for it, so the waiter resumes itself.
    if (!m_counters->await(&m_resumer, m_seen)) {
        m_resumer.resume();
        return;
    }
    m_registration = m_token.onCancelled([this] { m_resumer.resume(); });
}
