/*
 * Runs the system steps in turn and works out how long to sleep until one is due again. PassLoop
 * calls pass() for the work and pause() for the wait, which is the shorter of the polling pace and
 * the nearest moment a step names.
 */
#include "SystemLoop.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

SystemLoop::SystemLoop(QList<SystemStep> steps, std::function<QDateTime()> now, SleepClock &clock, PassLoop::Trace trace)
    : m_steps(std::move(steps))
    , m_now(std::move(now))
    , m_clock(clock)
    , m_loop("systemLoop"_L1, clock, std::move(trace), [this] { return pass(); },
             [this](PassLoop::Duration passEnd) { return pause(passEnd); })
{
}

SystemLoop::~SystemLoop()
{
    m_liveness.end();
}

QCoro::Task<void> SystemLoop::pass()
{
    const LivenessToken alive = m_liveness.token();
    for (const SystemStep &step : m_steps) {
        if (!step.run)
            continue;
        co_await step.run();
        // Tested before the loop moves on, since m_steps goes with the object.
        if (!alive)
            co_return;
    }
}

double SystemLoop::pause(PassLoop::Duration passEnd) const
{
    const QDateTime current = m_now();
    double pause = std::numeric_limits<double>::infinity();
    // Readings that change by themselves and tell nobody are taken at the loop's pace.
    const auto any = [this](std::function<bool()> SystemStep::*question) {
        return std::any_of(m_steps.cbegin(), m_steps.cend(),
                           [question](const SystemStep &step) { return step.*question && (step.*question)(); });
    };
    if (any(&SystemStep::paced)) {
        // One quickening step sets the faster pace for the whole loop. Time since the last pass
        // counts: at a pace of 8 s, 3 s after it, 5 s remain, and after 10 s the wait is 0.
        const double pace = pollPause(any(&SystemStep::quickens));
        const double since = std::chrono::duration<double>(m_clock.now() - passEnd).count();
        pause = std::max(0.0, pace - since);
    }
    for (const SystemStep &step : m_steps) {
        if (!step.nextMoment)
            continue;
        // A moment already past gives 0, not a negative wait.
        if (const std::optional<QDateTime> next = step.nextMoment(current))
            pause = std::min(pause, std::max(0.0, secondsBetween(current, *next)));
    }
    return pause;
}
