/*
 * Runs one pass of store refreshes at a time: the steps whose modules are on, one awaited after
 * another, then the visible cards. PassLoop calls pass() and waits the fixed pause between passes.
 */
#include "StoreLoop.h"

#include "RefreshSteps.h"

using namespace Qt::StringLiterals;

StoreLoop::StoreLoop(const RefreshSteps &steps, std::function<QCoro::Task<void>()> refreshVisibleStoreOps,
                     SleepClock &clock, PassLoop::Trace trace)
    : m_steps(steps)
    , m_refreshVisibleStoreOps(std::move(refreshVisibleStoreOps))
    , m_loop("storeLoop"_L1, clock, std::move(trace), [this] { return pass(); },
             [](PassLoop::Duration) { return pause; })
{
}

StoreLoop::~StoreLoop()
{
    m_liveness.end();
}

QCoro::Task<void> StoreLoop::pass()
{
    const LivenessToken alive = m_liveness.token();
    for (const PassStep &step : m_steps.pass(RefreshPass::storeLoop)) {
        if (!m_steps.runs(step))
            continue;
        co_await step.run();
        // The loop may have been destroyed during the wait, so this is tested before any member is
        // read again.
        if (!alive)
            co_return;
    }
    // Every pass: it refreshes each store-operation card that is switched on.
    co_await m_refreshVisibleStoreOps();
}
