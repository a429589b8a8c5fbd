#pragma once

#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

/// The handle of a task a feature or the model started: a running coroutine and the cancellation token it
/// honours. Copies share the task. Replacing or dropping a handle never destroys a suspended
/// coroutine: it runs on until it sees its token cancelled, and finishes by itself.
class TaskHandle
{
public:
    using Body = std::function<QCoro::Task<void>(CancellationToken)>;

    /// No task.
    TaskHandle() = default;

    /// Starts `body` at once with a fresh token; it runs to its first suspension before this
    /// returns. The body is kept alive until it finishes, so a lambda's captures stay valid.
    [[nodiscard]] static TaskHandle start(Body body);

    /// Whether the handle holds a task (finished or not).
    [[nodiscard]] bool isSet() const { return m_state != nullptr; }
    explicit operator bool() const { return isSet(); }
    [[nodiscard]] bool isFinished() const;
    /// Asks the task to stop; it decides when. Nothing for an empty handle.
    void cancel() const;
    [[nodiscard]] bool isCancelled() const;

    /// `co_await handle.finished()` returns once the task has finished (at once when it has or
    /// when the handle is empty).
    [[nodiscard]] QCoro::Task<void> finished() const;

private:
    struct State {
        CancellationToken token;
        OneShotEvent done;
    };
    static QCoro::Task<void> run(Body body, std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};
