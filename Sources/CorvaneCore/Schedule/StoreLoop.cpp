#include "StoreLoop.h"

#include "CorvaneFeatures/AIUsage/AIUsageFeature.h"
#include "CorvaneFeatures/Analytics/AnalyticsFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/Stores/StoresFeature.h"

using namespace Qt::StringLiterals;

StoreLoop::StoreLoop(StoreLoopSources sources, SleepClock &clock, PassLoop::Trace trace)
    : m_sources(std::move(sources))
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
    using Refresh = std::function<QCoro::Task<void>()>;
    const std::pair<ModuleID, Refresh> steps[] = {
        {ModuleID::aiUsage, [this] { return m_sources.aiUsage.refreshAIUsage(); }},
        {ModuleID::googleAnalytics, [this] { return m_sources.analytics.refreshGoogleAnalytics(); }},
        {ModuleID::appstore, [this] { return m_sources.stores.refreshAppStoreConnect(); }},
        {ModuleID::googlePlay, [this] { return m_sources.stores.refreshGooglePlay(); }},
        {ModuleID::huaweiAppGallery, [this] { return m_sources.stores.refreshHuaweiAppGallery(); }},
        {ModuleID::firebaseDistribution, [this] { return m_sources.stores.refreshFirebaseDistribution(); }},
    };
    for (const auto &[module, refresh] : steps) {
        if (!m_sources.catalogue.isModuleVisible(module))
            continue;
        co_await refresh();
        if (!alive)
            co_return;
    }
    // Every pass: it refreshes each store-operation card that is switched on.
    co_await m_sources.refreshVisibleStoreOps();
}
