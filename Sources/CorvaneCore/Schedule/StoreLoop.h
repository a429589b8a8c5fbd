#pragma once

#include "PassLoop.h"

#include <functional>

class AIUsageFeature;
class AnalyticsFeature;
class ModuleCatalogueFeature;
class StoresFeature;

/// What the store loop drives.
struct StoreLoopSources {
    ModuleCatalogueFeature &catalogue;
    AIUsageFeature &aiUsage;
    AnalyticsFeature &analytics;
    StoresFeature &stores;
    /// Each enabled store-operation and business card's refresh, one after another.
    std::function<QCoro::Task<void>()> refreshVisibleStoreOps;
};

/// The loop of the usage, analytics and store summaries and the cards that read the stores,
/// every five minutes. The cards are refreshed one after another: a slow service delays the
/// rest of the pass, never overlaps it.
class StoreLoop
{
public:
    /// Seconds between passes.
    static constexpr double pause = 300;

    StoreLoop(StoreLoopSources sources, SleepClock &clock, PassLoop::Trace trace);
    ~StoreLoop();

    void start() { m_loop.start(); }
    [[nodiscard]] const TaskHandle &task() const { return m_loop.task(); }

private:
    QCoro::Task<void> pass();

    StoreLoopSources m_sources;
    LivenessGuard m_liveness;
    PassLoop m_loop; ///< last: its frame ends before the rest goes
};
