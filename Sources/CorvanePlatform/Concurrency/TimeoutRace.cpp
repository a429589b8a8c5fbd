#include "TimeoutRace.h"

#include "Async.h"

TimeoutRace::TimeoutRace(const CancellationToken &caller)
    : m_operationToken(caller.child())
    , m_limitToken(caller.child())
{
}

QCoro::Task<> TimeoutRace::watchLimit(double seconds, SleepClock &clock)
{
    co_await Async::sleep(seconds, m_limitToken, clock);
    childEnded(Child::Limit);
}

QCoro::Task<> TimeoutRace::finished()
{
    co_await m_firstEnded.wait();
    // Only the children: the caller's own token is not ours to cancel.
    m_operationToken.cancel();
    m_limitToken.cancel();
    co_await m_allEnded.wait();
}

void TimeoutRace::rethrowOperationFailure() const
{
    if (m_operationFailure)
        std::rethrow_exception(m_operationFailure);
}

void TimeoutRace::childEnded(Child child)
{
    if (m_winner == Child::None) {
        m_winner = child;
        m_firstEnded.set();
    }
    if (++m_ended == 2)
        m_allEnded.set();
}
