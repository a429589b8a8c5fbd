#pragma once

#include "CancellationRegistration.h"
#include "QueuedResumer.h"

#include <coroutine>
#include <functional>
#include <memory>

/// A cheap, copyable handle to one cancellation flag; every copy sees and sets the same flag.
/// A default-constructed token is a fresh flag that nobody has cancelled.
///
/// All members are thread-safe. Callbacks registered with onCancelled() run synchronously on
/// the thread that calls cancel(), in no promised order; `co_await cancelled()` instead
/// resumes the awaiting coroutine from its own thread's event loop.
class CancellationToken
{
public:
    class Awaiter;

    CancellationToken();

    /// Cancels this token and every token descended from it. Later calls do nothing.
    void cancel() const;

    [[nodiscard]] bool isCancelled() const;

    /// A new token that is cancelled when this one is (at once if it already is); cancelling
    /// the child leaves this one alone.
    [[nodiscard]] CancellationToken child() const;

    /// Runs `callback` once when the token is cancelled: on the cancelling thread, or right
    /// here if it already is. Keep the returned registration while the callback may run.
    [[nodiscard]] CancellationRegistration onCancelled(std::function<void()> callback) const;

    /// `co_await token.cancelled()` returns once the token is cancelled (at once if it is).
    [[nodiscard]] Awaiter cancelled() const;

    /// Whether both handles share one flag.
    friend bool operator==(const CancellationToken &, const CancellationToken &) = default;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

class CancellationToken::Awaiter
{
public:
    explicit Awaiter(CancellationToken token) : m_token(std::move(token)) { }

    [[nodiscard]] bool await_ready() const { return m_token.isCancelled(); }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const { }

private:
    CancellationToken m_token;
    QueuedResumer m_resumer;
    CancellationRegistration m_registration; // destroyed first: no wake-up after the resumer
};
