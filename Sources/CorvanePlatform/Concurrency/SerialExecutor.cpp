#include "SerialExecutor.h"

#include <algorithm>
#include <deque>

struct SerialExecutor::State
{
    bool running = false;
    std::deque<TurnAwaiter *> waiting;

    /// Hands the turn to the first in line, or leaves the executor idle.
    void release()
    {
        if (waiting.empty()) {
            running = false;
            return;
        }
        TurnAwaiter *next = waiting.front();
        waiting.pop_front();
        next->m_queued = false;
        next->m_granted = true;
        next->m_resumer.resume();
    }
};

SerialExecutor::SerialExecutor()
    : m_state(std::make_shared<State>())
{
}

SerialExecutor::~SerialExecutor() = default;

bool SerialExecutor::isBusy() const
{
    return m_state->running;
}

SerialExecutor::Turn::~Turn()
{
    if (m_state)
        m_state->release();
}

SerialExecutor::TurnAwaiter::TurnAwaiter(std::shared_ptr<State> state)
    : m_state(std::move(state))
{
}

SerialExecutor::TurnAwaiter::TurnAwaiter(TurnAwaiter &&other) noexcept
    : m_state(other.m_state)
{
    Q_ASSERT(!other.m_queued && !other.m_granted);
}

SerialExecutor::TurnAwaiter::~TurnAwaiter()
{
    // A waiting coroutine destroyed before its turn leaves the line; one destroyed after
    // being given the turn but before taking it passes the turn on.
    if (m_queued)
        std::erase(m_state->waiting, this);
    else if (m_granted && !m_taken)
        m_state->release();
}

bool SerialExecutor::TurnAwaiter::await_ready()
{
    if (m_state->running)
        return false;
    m_state->running = true;
    m_granted = true;
    return true;
}

void SerialExecutor::TurnAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    m_resumer.arm(handle);
    m_queued = true;
    m_state->waiting.push_back(this);
}

SerialExecutor::Turn SerialExecutor::TurnAwaiter::await_resume()
{
    m_taken = true;
    return Turn(m_state);
}
