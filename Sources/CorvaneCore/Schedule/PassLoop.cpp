#include "PassLoop.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

PassLoop::PassLoop(QLatin1StringView name, SleepClock &clock, Trace trace, Pass pass, Pause pause)
    : m_name(name)
    , m_clock(clock)
    , m_trace(std::move(trace))
    , m_pass(std::move(pass))
    , m_pause(std::move(pause))
{
}

PassLoop::~PassLoop()
{
    m_liveness.end();
    // The suspended frame sees the token on its next step and ends by itself.
    m_task.cancel();
}

void PassLoop::start()
{
    if (m_task)
        return;
    m_task = TaskHandle::start([this](CancellationToken token) { return run(token); });
}

void PassLoop::reschedule()
{
    m_wait.cancel();
}

QCoro::Task<void> PassLoop::run(CancellationToken token)
{
    if (m_trace)
        m_trace(m_name);
    const LivenessToken alive = m_liveness.token();
    co_await NextTurn();
    while (alive && !token.isCancelled()) {
        co_await m_pass();
        if (!alive)
            co_return;
        const Duration passEnd = m_clock.now();
        // A rescheduled pause is worked out anew; a full one ends in the next pass.
        while (alive && !token.isCancelled()) {
            m_wait = token.child();
            const CancellationToken wait = m_wait;
            if (co_await Async::sleep(m_pause(passEnd), wait, m_clock))
                break;
        }
    }
}
