#include "CancellationToken.h"

#include <stop_token>

// std::stop_source gives the atomic flag and the callback list, including the wait when a
// callback is removed while another thread runs it.
struct CancellationToken::State
{
    std::stop_source source;
    /// Cancels this token when the parent is cancelled; removed when this token goes away.
    std::unique_ptr<std::stop_callback<std::function<void()>>> parentLink;
};

CancellationToken::CancellationToken()
    : m_state(std::make_shared<State>())
{
}

void CancellationToken::cancel() const
{
    m_state->source.request_stop();
}

bool CancellationToken::isCancelled() const
{
    return m_state->source.stop_requested();
}

CancellationToken CancellationToken::child() const
{
    CancellationToken child;
    // The link holds the child's stop state, not the child's State, so no cycle keeps either alive.
    child.m_state->parentLink = std::make_unique<std::stop_callback<std::function<void()>>>(
        m_state->source.get_token(),
        [source = child.m_state->source]() mutable { source.request_stop(); });
    return child;
}

CancellationRegistration CancellationToken::onCancelled(std::function<void()> callback) const
{
    return CancellationRegistration(std::make_unique<CancellationRegistration::Callback>(
        m_state->source.get_token(), std::move(callback)));
}

CancellationToken::Awaiter CancellationToken::cancelled() const
{
    return Awaiter(*this);
}

void CancellationToken::Awaiter::await_suspend(std::coroutine_handle<> handle)
{
    m_resumer.arm(handle);
    m_registration = m_token.onCancelled([this] { m_resumer.resume(); });
}
