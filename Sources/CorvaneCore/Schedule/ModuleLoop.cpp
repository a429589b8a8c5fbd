#include "ModuleLoop.h"

#include "RefreshSteps.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

} // namespace

ModuleLoop::ModuleLoop(const RefreshSteps &steps, std::function<QDateTime()> now, SleepClock &clock, PassLoop::Trace trace,
                       Network network)
    : m_schedule(steps)
    , m_steps(steps.moduleLoop())
    , m_now(std::move(now))
    , m_network(std::move(network))
    , m_clock(clock)
    , m_runs(size_t(m_steps.size()))
    , m_loop("moduleLoop"_L1, clock, std::move(trace), [this] { return pass(); },
             [this](PassLoop::Duration) { return pause(); })
{
}

ModuleLoop::~ModuleLoop()
{
    m_liveness.end();
}

QCoro::Task<void> ModuleLoop::pass()
{
    const LivenessToken alive = m_liveness.token();
    // One spread for the whole pass: its feeds that fail retry together, in one wake.
    const double jitter = m_network.jitter ? m_network.jitter() : 0;
    // Each step is judged when it comes, so one turned on meanwhile joins this pass; the loop
    // waits only for the steps that say so.
    for (qsizetype step = 0; step < m_steps.size(); ++step) {
        if (stepDue(step) > 0)
            continue;
        m_runs[size_t(step)].ran(m_clock.now(), jitter);
        if (m_steps.at(step).awaited) {
            co_await m_steps.at(step).run();
            if (!alive)
                co_return;
        } else {
            Async::detach(m_steps.at(step).run());
        }
    }
}

void ModuleLoop::networkReturned()
{
    for (LoopStepRuns &runs : m_runs)
        runs.settled();
    reschedule();
}

double ModuleLoop::pause()
{
    double pause = never;
    for (qsizetype step = 0; step < m_steps.size(); ++step)
        pause = std::min(pause, stepDue(step));
    return pause;
}

double ModuleLoop::stepDue(QLatin1StringView name)
{
    for (qsizetype step = 0; step < m_steps.size(); ++step) {
        if (m_steps.at(step).name == name)
            return stepDue(step);
    }
    return never;
}

double ModuleLoop::stepDue(qsizetype step)
{
    const LoopStep &declared = m_steps.at(step);
    if (!declared.modules.isEmpty()
        && std::none_of(declared.modules.cbegin(), declared.modules.cend(),
                        [this](ModuleID module) { return m_schedule.isOn(module); }))
        return never;
    LoopStepRuns &runs = m_runs[size_t(step)];
    const std::chrono::nanoseconds clockNow = m_clock.now();
    const LoopDue due = declared.due(runs.sinceLastRun(clockNow));
    // Offline, or before the system's first answer, nothing is fetched until the network returns.
    if (declared.fetches && m_network.offline && m_network.offline()) {
        if (due.fresh)
            runs.settled();
        return never;
    }
    if (due.immediately)
        return 0;
    // A stale feed is due at its next retry; a fresh one when its freshness ends.
    if (due.stale)
        return runs.retryDue(clockNow, period, retryLongest);
    if (due.fresh)
        runs.settled();
    double seconds = never;
    if (due.at)
        seconds = std::max(0.0, secondsBetween(m_now(), *due.at));
    if (due.every)
        seconds = std::min(seconds, runs.periodDue(clockNow, *due.every));
    if (due.eachPeriod)
        seconds = std::min(seconds, runs.periodDue(clockNow, period));
    return seconds;
}
