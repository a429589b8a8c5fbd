#pragma once

#include "CorvanePlatform/Concurrency/QueuedResumer.h"

#include <coroutine>

/// `co_await NextTurn()` suspends until the thread's event loop next runs, so whatever started
/// the coroutine finishes first.
class NextTurn
{
public:
    [[nodiscard]] bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        m_resumer.arm(handle);
        m_resumer.resume();
    }
    void await_resume() const { }

private:
    QueuedResumer m_resumer;
};
