#pragma once

#include "LoopStepRuns.h"
#include "PassLoop.h"

#include "CorvaneFeatures/Kit/FeatureRefresh.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <functional>
#include <optional>
#include <vector>

class RefreshSteps;

/// The loop of the modules' feeds, over every feature's declared module-loop steps. It wakes
/// only when one of its steps falls due: a feed at the end of its freshness (or its next
/// retry), the calendar's next moment, the readings of a card on screen; reschedule() after a
/// change of what the steps depend on works the wait out again.
class ModuleLoop
{
public:
    /// The period for what has no age of its own (delivery, the storage and memory cards on
    /// screen) and the first retry of a feed that failed, in seconds.
    static constexpr double period = 60;
    /// The longest pause between retries of a feed that keeps failing.
    static constexpr double retryLongest = 1800;

    /// Whether data fetched at `date` is due again: no date, or at least `interval` seconds old.
    [[nodiscard]] static bool isStale(const std::optional<QDateTime> &date, double interval, const QDateTime &now)
    {
        return LoopDue::isStale(date, interval, now);
    }

    /// What the loop knows of the network.
    struct Network {
        /// Whether fetching waits (the system knows the machine is offline, or has yet to
        /// answer): the steps that fetch then wait for the network, and networkReturned() wakes
        /// them. None: they never wait.
        std::function<bool()> offline;
        /// A number from -1 to 1 drawn for each pass, spreading the retries of its feeds. None:
        /// no spread.
        std::function<double()> jitter;
    };

    ModuleLoop(const RefreshSteps &steps, std::function<QDateTime()> now, SleepClock &clock, PassLoop::Trace trace,
               Network network = {});
    ~ModuleLoop();

    void start() { m_loop.start(); }
    /// What the steps' due times depend on changed: the wait is worked out again.
    void reschedule() { m_loop.reschedule(); }
    /// The network is back: the feeds it left stale are fetched now, their retries start over.
    void networkReturned();
    [[nodiscard]] const TaskHandle &task() const { return m_loop.task(); }

    /// Seconds from now until the step named `name` falls due: 0 when due, infinity when only
    /// a change can make it due (or there is no such step). Notes a feed found fresh.
    [[nodiscard]] double stepDue(QLatin1StringView name);

private:
    QCoro::Task<void> pass();
    [[nodiscard]] double pause();
    [[nodiscard]] double stepDue(qsizetype step);

    const RefreshSteps &m_schedule;
    const QList<LoopStep> &m_steps;
    std::function<QDateTime()> m_now;
    Network m_network;
    SleepClock &m_clock;
    std::vector<LoopStepRuns> m_runs;
    LivenessGuard m_liveness;
    PassLoop m_loop; ///< last: its frame ends before the rest goes
};
