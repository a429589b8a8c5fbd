#pragma once

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/QueuedResumer.h"

#include <QtCore/QtGlobal>

#include <atomic>
#include <coroutine>
#include <memory>
#include <mutex>
#include <optional>

/// What one measurement's connection reports, written on its worker thread and read by the
/// measuring coroutine: counters are atomics, so a progress tick reads them without a lock.
/// Each report also wakes the coroutine when it waits for one (see Change).
class NDT7Counters
{
public:
    class Change;

    std::atomic<bool> opened{false};       ///< the handshake succeeded
    std::atomic<bool> disconnected{false}; ///< the connection ended, or never opened
    std::atomic<bool> pingDone{false};     ///< the ping has its answer, or none
    std::atomic<bool> startSent{false};    ///< upload: the start message left completely
    std::atomic<bool> finished{false};     ///< wound down: closed, nothing more will come
    /// Download: bytes of binary messages received; upload: payload bytes whose send completed.
    std::atomic<qint64> totalBytes{0};
    /// Download: messages received; upload: binary messages handed to the connection.
    std::atomic<qint64> messages{0};
    /// Upload: the most bytes that were ever queued and not yet sent.
    std::atomic<qint64> peakQueuedBytes{0};

    void setPing(std::optional<double> milliseconds)
    {
        m_pingMs.store(milliseconds.value_or(-1.0));
        pingDone.store(true);
    }
    [[nodiscard]] std::optional<double> ping() const
    {
        const double ms = m_pingMs.load();
        return ms < 0 ? std::nullopt : std::optional(ms);
    }
    /// Marks the first message, `nanoseconds` after the connection was started; only once.
    void markFirstMessage(qint64 nanoseconds)
    {
        qint64 absent = -1;
        m_firstMessageNs.compare_exchange_strong(absent, nanoseconds);
    }
    [[nodiscard]] bool anyMessage() const { return m_firstMessageNs.load() >= 0; }
    /// From starting the connection to its first message of any kind; none before one came.
    [[nodiscard]] std::optional<double> firstMessageMilliseconds() const
    {
        const qint64 ns = m_firstMessageNs.load();
        return ns < 0 ? std::nullopt : std::optional(double(ns) / 1e6);
    }

    /// Wakes the coroutine waiting for a report, if any; call after changing what it reads.
    void notify();
    /// Counts reports; a waiter compares it with the count it last saw.
    [[nodiscard]] quint64 generation() const { return m_generation.load(); }

private:
    friend class Change;
    /// Registers `resumer` unless a report came after `seen`; false when one did.
    bool await(QueuedResumer *resumer, quint64 seen);
    void forget(QueuedResumer *resumer);

    std::atomic<double> m_pingMs{-1.0};
    std::atomic<qint64> m_firstMessageNs{-1};
    std::atomic<quint64> m_generation{0};
    std::mutex m_lock;
    QueuedResumer *m_waiter = nullptr; ///< guarded by m_lock
};

/// `co_await NDT7Counters::Change(counters, seen, token)` returns at the first report after
/// `seen`, or once `token` is cancelled, from the awaiting thread's event loop.
class NDT7Counters::Change
{
public:
    Change(std::shared_ptr<NDT7Counters> counters, quint64 seen, CancellationToken token);
    ~Change();
    Change(Change &&other) noexcept; // before suspending only
    Change &operator=(Change &&) = delete;

    [[nodiscard]] bool await_ready() const;
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const { }

private:
    std::shared_ptr<NDT7Counters> m_counters;
    quint64 m_seen = 0;
    CancellationToken m_token;
    QueuedResumer m_resumer;
    CancellationRegistration m_registration; // destroyed first: no wake-up after the resumer
    bool m_registered = false;
};
