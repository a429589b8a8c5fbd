#include "OneShotEvent.h"

#include <algorithm>

OneShotEvent::~OneShotEvent()
{
    for (Awaiter *waiter : m_waiters)
        waiter->m_event = nullptr;
}

void OneShotEvent::set()
{
    if (m_set)
        return;
    m_set = true;
    const std::vector<Awaiter *> waiters = std::exchange(m_waiters, {});
    for (Awaiter *waiter : waiters) {
        waiter->m_event = nullptr;
        waiter->m_resumer.resume();
    }
}

OneShotEvent::Awaiter OneShotEvent::wait()
{
    return Awaiter(*this);
}

OneShotEvent::Awaiter::~Awaiter()
{
    // A coroutine destroyed while it waits must not stay on the list.
    if (m_event != nullptr)
        std::erase(m_event->m_waiters, this);
}

void OneShotEvent::Awaiter::await_suspend(std::coroutine_handle<> handle)
{
    m_resumer.arm(handle);
    m_event->m_waiters.push_back(this);
}
