#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QCoreApplication>

#include <chrono>
#include <stdexcept>

/// Small helpers for tests of coroutines that resume through the event loop.
namespace AsyncTestSupport {

/// Delivers queued resumes; never waits for time.
inline void settle()
{
    for (int round = 0; round < 20; ++round)
        QCoreApplication::processEvents();
}

template<class Rep, class Period>
[[nodiscard]] double seconds(std::chrono::duration<Rep, Period> duration)
{
    return std::chrono::duration<double>(duration).count();
}

/// Whether the finished `task` threw a std::runtime_error. QCoro::waitFor() never returns
/// for a task that throws, so the exception is caught inside a coroutine.
template<class T>
[[nodiscard]] bool threwRuntimeError(const QCoro::Task<T> &task)
{
    Q_ASSERT(task.isReady());
    auto check = [](const QCoro::Task<T> &task) -> QCoro::Task<bool> {
        try {
            co_await task;
        } catch (const std::runtime_error &) {
            co_return true;
        }
        co_return false;
    };
    return QCoro::waitFor(check(task));
}

} // namespace AsyncTestSupport
