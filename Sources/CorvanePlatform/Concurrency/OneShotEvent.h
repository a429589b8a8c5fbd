#pragma once

#include "QueuedResumer.h"

#include <coroutine>
#include <utility>
#include <vector>

/// A flag that coroutines can await until it is set, once. set() does not resume anyone
/// inside itself: each waiter resumes from its thread's event loop, so a coroutine that sets
/// the event while it finishes is never re-entered by its waiters.
///
/// Use one event from one thread. Destroying it while coroutines wait leaves them waiting.
class OneShotEvent
{
public:
    class Awaiter;

    OneShotEvent() = default;
    ~OneShotEvent();
    OneShotEvent(const OneShotEvent &) = delete;
    OneShotEvent &operator=(const OneShotEvent &) = delete;

    /// Sets the event and queues the resume of every waiter. Later calls do nothing.
    void set();

    [[nodiscard]] bool isSet() const { return m_set; }

    /// `co_await event.wait()` returns once the event is set (at once if it is).
    [[nodiscard]] Awaiter wait();

private:
    bool m_set = false;
    std::vector<Awaiter *> m_waiters;
};

class OneShotEvent::Awaiter
{
public:
    explicit Awaiter(OneShotEvent &event) : m_event(&event) { }
    ~Awaiter();
    Awaiter(Awaiter &&other) noexcept : m_event(std::exchange(other.m_event, nullptr)) { } // before suspending only
    Awaiter &operator=(Awaiter &&) = delete;

    [[nodiscard]] bool await_ready() const { return m_event == nullptr || m_event->isSet(); }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const { }

private:
    friend class OneShotEvent;
    OneShotEvent *m_event;
    QueuedResumer m_resumer;
};
