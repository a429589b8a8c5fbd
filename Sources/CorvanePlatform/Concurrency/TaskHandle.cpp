#include "CorvanePlatform/Concurrency/TaskHandle.h"

TaskHandle TaskHandle::start(Body body)
{
    TaskHandle handle;
    handle.m_state = std::make_shared<State>();
    // Dropping the task object detaches it: the frame finishes by itself.
    static_cast<void>(run(std::move(body), handle.m_state));
    return handle;
}

QCoro::Task<void> TaskHandle::run(Body body, std::shared_ptr<State> state)
{
    co_await body(state->token);
    state->done.set();
}

bool TaskHandle::isFinished() const
{
    return m_state && m_state->done.isSet();
}

void TaskHandle::cancel() const
{
    if (m_state)
        m_state->token.cancel();
}

bool TaskHandle::isCancelled() const
{
    return m_state && m_state->token.isCancelled();
}

QCoro::Task<void> TaskHandle::finished() const
{
    if (!m_state)
        co_return;
    const std::shared_ptr<State> state = m_state; // the handle may be replaced meanwhile
    co_await state->done.wait();
}
