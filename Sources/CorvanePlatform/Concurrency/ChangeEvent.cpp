#include "ChangeEvent.h"

#include <algorithm>
#include <utility>

ChangeEvent::~ChangeEvent()
{
    release();
}

void ChangeEvent::notify()
{
    release();
}

ChangeEvent::Awaiter ChangeEvent::next(CancellationToken token)
{
    return Awaiter(*this, std::move(token));
}

void ChangeEvent::release()
{
    const std::vector<Awaiter *> waiters = std::exchange(m_waiters, {});
    for (Awaiter *waiter : waiters) {
        waiter->m_event = nullptr;
        waiter->m_resumer.resume();
    }
}

ChangeEvent::Awaiter::~Awaiter()
{
    // A waiter that ended by its token, or whose coroutine went, leaves the list.
    if (m_event != nullptr)
        std::erase(m_event->m_waiters, this);
}

void ChangeEvent::Awaiter::await_suspend(std::coroutine_handle<> handle)
{
    m_resumer.arm(handle);
    m_event->m_waiters.push_back(this);
    // The cancelling thread only queues the resume; the list stays with this thread.
    m_registration = m_token.onCancelled([this] { m_resumer.resume(); });
}
