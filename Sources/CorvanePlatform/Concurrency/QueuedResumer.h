#pragma once

#include <atomic>
#include <coroutine>
#include <memory>

class QObject;

/// Resumes a suspended coroutine from the event loop of the thread that suspended it, never
/// from inside whoever wakes it: a waker may be another thread, or a coroutine in the middle
/// of finishing, and resuming there would run the waiter on the wrong thread or re-entrantly.
///
/// Lives inside an awaiter, so inside the suspended coroutine's frame. A resume still queued
/// when it is destroyed is dropped. The thread must run an event loop; on the application's
/// thread, a resume still queued when the application object goes (after its event loop has
/// ended) is delivered then, so a task cancelled on the way out still ends.
class QueuedResumer
{
public:
    QueuedResumer();
    ~QueuedResumer();
    /// Awaiters may be moved before they suspend, never after: the result is unarmed.
    QueuedResumer(QueuedResumer &&other) noexcept;
    QueuedResumer &operator=(QueuedResumer &&) = delete;

    /// Remembers the coroutine and the current thread. Call from await_suspend.
    void arm(std::coroutine_handle<> handle);

    /// Queues the resume; only the first call counts. Safe from any thread once armed.
    void resume();

private:
    std::unique_ptr<QObject> m_context;
    std::coroutine_handle<> m_handle;
    std::atomic_flag m_queued;
};
