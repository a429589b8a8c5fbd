#pragma once

#include "CancellationToken.h"
#include "SleepClock.h"
#include "TimeoutRace.h"

#include <QCoro/QCoroTask>

#include <concepts>
#include <optional>
#include <type_traits>

/// Waiting and time limits for coroutines, on a clock that keeps counting while the computer
/// sleeps. Everything here resumes its caller from the caller's thread's event loop.
namespace Async {

/// Waits `seconds` on `clock`: true once the time has passed, false when `token` is
/// cancelled, which ends the wait at once. The clock must outlive the wait.
QCoro::Task<bool> sleep(double seconds, CancellationToken token = {}, SleepClock &clock = SleepClock::system());

/// Lets a started task run on by itself: nothing waits for it or cancels it.
void detach(QCoro::Task<void> task);

template<class T>
concept OptionalTask = std::same_as<T, QCoro::Task<typename T::value_type>>
    && std::same_as<typename T::value_type, std::optional<typename T::value_type::value_type>>;

/// What withTimeout() runs: called once with the token it should honour, it gives a
/// QCoro::Task<std::optional<T>>.
template<class Operation>
concept TimeoutOperation = std::invocable<Operation &, CancellationToken>
    && OptionalTask<std::invoke_result_t<Operation &, CancellationToken>>;

/// Runs `operation` against a limit of `seconds` on `clock`:
/// - the operation ends first: its result, value or nothing, at once (the limit's sleep is
///   cancelled);
/// - the limit passes first: the operation's token is cancelled and the answer is nothing,
///   given only once the operation has ended, whatever it then yields;
/// - `token` cancelled: both are cancelled, and the answer follows the same rules.
/// What the operation throws before the limit reaches the caller.
template<TimeoutOperation Operation>
auto withTimeout(double seconds, Operation operation, CancellationToken token = {},
                 SleepClock &clock = SleepClock::system()) -> std::invoke_result_t<Operation &, CancellationToken>
{
    using Result = typename std::invoke_result_t<Operation &, CancellationToken>::value_type;
    TimeoutRace race(token);
    Result answer;
    // The operation starts first, so one that ends without waiting wins even a zero limit.
    const QCoro::Task<> operationChild = race.watchOperation(operation(race.operationToken()), answer);
    const QCoro::Task<> limitChild = race.watchLimit(seconds, clock);
    co_await race.finished();
    if (!race.operationWon())
        co_return Result{};
    race.rethrowOperationFailure();
    co_return std::move(answer);
}

} // namespace Async
