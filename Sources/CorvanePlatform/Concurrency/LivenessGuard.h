#pragma once

#include <atomic>
#include <memory>

/// Tells a coroutine, after each suspension, whether the object that started it still exists.
/// A view can close or the application quit while a call is suspended; the coroutine then
/// resumes with a dangling `this`.
///
/// The owner keeps one guard as its last member, so it is the first member destroyed, and
/// coroutines take a token before their first co_await:
///
///     const LivenessToken alive = m_liveness.token();
///     const auto reply = co_await fetch();
///     if (!alive)
///         co_return {};           // `this` is gone: touch nothing of it
///
/// Tokens are cheap copies; reading one is thread-safe. Guards are neither copied nor moved:
/// a copy of an object is another object, with coroutines of its own.
class LivenessToken
{
public:
    /// A token of no object, never alive.
    LivenessToken() = default;

    [[nodiscard]] bool isAlive() const { return m_alive && m_alive->load(std::memory_order_acquire); }
    explicit operator bool() const { return isAlive(); }

private:
    friend class LivenessGuard;
    explicit LivenessToken(std::shared_ptr<const std::atomic<bool>> alive) : m_alive(std::move(alive)) {}

    std::shared_ptr<const std::atomic<bool>> m_alive;
};

class LivenessGuard
{
public:
    LivenessGuard() = default;
    ~LivenessGuard() { end(); }
    LivenessGuard(const LivenessGuard &) = delete;
    LivenessGuard &operator=(const LivenessGuard &) = delete;

    [[nodiscard]] LivenessToken token() const { return LivenessToken(m_alive); }

    /// Marks the owner gone before the guard itself goes: call it first thing in a destructor
    /// whose body may resume a suspended coroutine (cancelling a token, closing a connection).
    void end() { m_alive->store(false, std::memory_order_release); }

private:
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
};
