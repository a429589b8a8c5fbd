#pragma once

#include "QueuedResumer.h"

#include <QCoro/QCoroTask>

#include <concepts>
#include <coroutine>
#include <memory>
#include <type_traits>

/// A job for SerialExecutor: called with no arguments, it gives a QCoro::Task<R>.
template<class Job>
concept SerialJob = std::invocable<Job &>
    && std::same_as<std::invoke_result_t<Job &>, QCoro::Task<typename std::invoke_result_t<Job &>::value_type>>;

/// Runs asynchronous jobs one at a time, in the order they were submitted, for a service
/// whose calls must not overlap. A job holds the executor until its task has ended, however
/// it ends (a value, an early return on cancellation, an exception); then the next job starts
/// from the event loop. Use one executor from one thread; it may be destroyed while jobs run.
class SerialExecutor
{
    struct State;

public:
    SerialExecutor();
    ~SerialExecutor();
    SerialExecutor(const SerialExecutor &) = delete;
    SerialExecutor &operator=(const SerialExecutor &) = delete;

    /// Calls `job` (no arguments, gives a QCoro::Task<R>) once every earlier job has ended,
    /// and gives its result. Starts it at once when the executor is idle.
    template<SerialJob Job>
    auto run(Job job) -> std::invoke_result_t<Job &>
    {
        const Turn turn = co_await TurnAwaiter(m_state);
        co_return co_await job();
    }

    /// Whether a job is running or waiting.
    [[nodiscard]] bool isBusy() const;

private:
    /// The right to run; passes it to the next waiter when destroyed.
    class Turn
    {
    public:
        explicit Turn(std::shared_ptr<State> state) : m_state(std::move(state)) { }
        Turn(Turn &&) noexcept = default;
        Turn &operator=(Turn &&) = delete;
        ~Turn();

    private:
        std::shared_ptr<State> m_state;
    };

    /// Waits in line for a turn.
    class TurnAwaiter
    {
    public:
        explicit TurnAwaiter(std::shared_ptr<State> state);
        ~TurnAwaiter();
        TurnAwaiter(TurnAwaiter &&other) noexcept; // before await_ready only
        TurnAwaiter &operator=(TurnAwaiter &&) = delete;

        [[nodiscard]] bool await_ready();
        void await_suspend(std::coroutine_handle<> handle);
        [[nodiscard]] Turn await_resume();

    private:
        friend struct State;
        std::shared_ptr<State> m_state;
        QueuedResumer m_resumer;
        bool m_queued = false;
        bool m_granted = false;
        bool m_taken = false;
    };

    std::shared_ptr<State> m_state;
};
