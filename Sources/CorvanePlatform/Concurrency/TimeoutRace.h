#pragma once

#include "CancellationToken.h"
#include "OneShotEvent.h"

#include <QCoro/QCoroTask>

#include <exception>

class SleepClock;

/// The race behind Async::withTimeout(), kept apart from the template: an operation child
/// and a sleep child, each with its own token descended from the caller's. The first child
/// to end decides the answer; then both are cancelled and the race waits until both ended.
class TimeoutRace
{
public:
    explicit TimeoutRace(const CancellationToken &caller);
    TimeoutRace(const TimeoutRace &) = delete;
    TimeoutRace &operator=(const TimeoutRace &) = delete;

    /// The token handed to the operation.
    [[nodiscard]] CancellationToken operationToken() const { return m_operationToken; }

    /// Awaits the operation; its result goes to `answer`, an exception it throws is kept.
    template<class Result>
    QCoro::Task<> watchOperation(QCoro::Task<Result> operation, Result &answer);

    /// Sleeps `seconds` on `clock`, ending at once when cancelled.
    QCoro::Task<> watchLimit(double seconds, SleepClock &clock);

    /// Ends once a child has ended, both are cancelled and both have ended.
    QCoro::Task<> finished();

    /// Whether the operation ended before the limit passed (or the caller cancelled).
    [[nodiscard]] bool operationWon() const { return m_winner == Child::Operation; }

    /// Throws what the operation threw, if anything.
    void rethrowOperationFailure() const;

private:
    enum class Child { None, Operation, Limit };
    void childEnded(Child child);

    CancellationToken m_operationToken;
    CancellationToken m_limitToken;
    OneShotEvent m_firstEnded;
    OneShotEvent m_allEnded;
    Child m_winner = Child::None;
    int m_ended = 0;
    std::exception_ptr m_operationFailure;
};

template<class Result>
QCoro::Task<> TimeoutRace::watchOperation(QCoro::Task<Result> operation, Result &answer)
{
    try {
        Result result = co_await operation;
        if (result)
            answer.emplace(std::move(*result));
    } catch (...) {
        m_operationFailure = std::current_exception();
    }
    childEnded(Child::Operation);
}
