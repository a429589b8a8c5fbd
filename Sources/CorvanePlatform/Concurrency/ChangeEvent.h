#pragma once

#include "CancellationToken.h"
#include "QueuedResumer.h"

#include <coroutine>
#include <utility>
#include <vector>

/// Something that changes again and again, which coroutines wait for: notify() ends every wait
/// begun before it, and a wait begun afterwards waits for the next one. A wait also ends once
/// its token is cancelled, so a waiter looks at its condition and its token again after every
/// wake. Nobody is resumed inside notify(), cancel() or the destructor: each waiter resumes
/// from its thread's event loop.
///
/// Use one event from one thread; the tokens may be cancelled from any. Destroying the event
/// ends the waits on it.
class ChangeEvent
{
public:
    class Awaiter;

    ChangeEvent() = default;
    ~ChangeEvent();
    ChangeEvent(const ChangeEvent &) = delete;
    ChangeEvent &operator=(const ChangeEvent &) = delete;

    /// Queues the resume of every coroutine waiting now.
    void notify();

    /// `co_await event.next(token)` returns after the next notify(), or once `token` is
    /// cancelled (at once if it is).
    [[nodiscard]] Awaiter next(CancellationToken token = {});

private:
    void release();

    std::vector<Awaiter *> m_waiters;
};

class ChangeEvent::Awaiter
{
public:
    Awaiter(ChangeEvent &event, CancellationToken token) : m_event(&event), m_token(std::move(token)) { }
    ~Awaiter();
    // Before suspending only.
    Awaiter(Awaiter &&other) noexcept : m_event(std::exchange(other.m_event, nullptr)), m_token(other.m_token) { }
    Awaiter &operator=(Awaiter &&) = delete;

    [[nodiscard]] bool await_ready() const { return m_event == nullptr || m_token.isCancelled(); }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const { }

private:
    friend class ChangeEvent;
    ChangeEvent *m_event;
    CancellationToken m_token;
    QueuedResumer m_resumer;
    CancellationRegistration m_registration; // destroyed first: no wake-up after the resumer
};
