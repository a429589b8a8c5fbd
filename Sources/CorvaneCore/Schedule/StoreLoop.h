#pragma once

#include "PassLoop.h"

#include <functional>

class RefreshSteps;

/// The loop of the usage, analytics and store summaries (every feature's RefreshPass::storeLoop
/// steps) and the cards that read the stores, every five minutes. The cards are refreshed one
/// after another: a slow service delays the rest of the pass, never overlaps it.
class StoreLoop
{
public:
    /// Seconds between passes.
    static constexpr double pause = 300;

    /// `refreshVisibleStoreOps` refreshes each enabled store-operation and business card.
    StoreLoop(const RefreshSteps &steps, std::function<QCoro::Task<void>()> refreshVisibleStoreOps, SleepClock &clock,
              PassLoop::Trace trace);
    ~StoreLoop();

    void start() { m_loop.start(); }
    [[nodiscard]] const TaskHandle &task() const { return m_loop.task(); }

private:
    QCoro::Task<void> pass();

    const RefreshSteps &m_steps;
    std::function<QCoro::Task<void>()> m_refreshVisibleStoreOps;
    LivenessGuard m_liveness;
    PassLoop m_loop; ///< last: its frame ends before the rest goes
};
