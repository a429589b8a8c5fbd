// Start-up: the event sources and their callbacks, every feature's own start, and the loops
// with what reschedules them.
#include "AppModel.h"

#include "AppModelFactory.h"
#include "CorvaneCore/Schedule/ModuleLoop.h"
#include "CorvaneCore/Schedule/RefreshDispatch.h"
#include "CorvaneCore/Schedule/RefreshSteps.h"
#include "CorvaneCore/Schedule/StoreLoop.h"
#include "CorvaneCore/Schedule/SystemLoop.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"

#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/Networking/NetworkReachability.h"

using namespace Qt::StringLiterals;

void AppModel::start()
{
    if (m_systemLoop)
        return;
    trace("start"_L1);
    installEventCallbacks();
    trace("startSystemEvents"_L1);
    systemEventService().start();
    m_features.forEach([](Feature &feature) { feature.start(); });
    startLoops();
}

void AppModel::installEventCallbacks()
{
    trace("installEventCallbacks"_L1);
    // Every connection has the model as its context, so none outlives it.
    SystemEventService &feed = systemEventService();
    connect(&feed, &SystemEventService::calendarChange, this, [this] { static_cast<void>(m_refresh->refreshDatedContent()); });
    connect(&feed, &SystemEventService::wake, this, [this] { m_refresh->handleWake(); });
    connect(&feed, &SystemEventService::reconnect, this, [this] { m_refresh->refreshAll(); });
}

void AppModel::startLoops()
{
    const auto traceTo = [this](QLatin1StringView operation) { trace(operation); };
    const auto current = [this] { return now(); };
    m_systemLoop = std::make_unique<SystemLoop>(m_steps->systemLoop(), current, m_clock, traceTo);
    m_reachability = m_factory->networkReachability();
    m_moduleLoop = std::make_unique<ModuleLoop>(*m_steps, current, m_clock, traceTo, ModuleLoop::Network{
        .offline = [this] { return m_reachability->holdsFetches(); },
        .jitter = [this] { return m_factory->retryJitter(); },
    });
    m_storeLoop = std::make_unique<StoreLoop>(*m_steps, [this] { return m_refresh->refreshVisibleStoreOps(); }, m_clock,
                                              traceTo);

    // What the next wakes depend on: what each feature says of its own steps, the modules
    // switched on, and a clock set anew or a new time zone, which moves every moment measured
    // on the wall clock.
    SystemLoop *system = m_systemLoop.get();
    ModuleLoop *modules = m_moduleLoop.get();
    const auto rescheduleSystem = [system] { system->reschedule(); };
    const auto rescheduleModules = [modules] { modules->reschedule(); };
    for (const LoopFollow &follow : m_steps->systemLoopFollows())
        follow(this, rescheduleSystem);
    for (const LoopFollow &follow : m_steps->moduleLoopFollows())
        follow(this, rescheduleModules);
    const ModuleCatalogueState *catalogue = moduleCatalogue()->state();
    connect(catalogue, &ModuleCatalogueState::enabledModulesChanged, this, rescheduleSystem);
    connect(catalogue, &ModuleCatalogueState::enabledModulesChanged, this, rescheduleModules);
    SystemEventService &feed = systemEventService();
    connect(&feed, &SystemEventService::calendarChange, this, rescheduleSystem);
    connect(&feed, &SystemEventService::calendarChange, this, rescheduleModules);
    connect(&feed, &SystemEventService::systemDidWake, this, rescheduleModules);
    // Feeds that failed offline are fetched when the network returns, not on a timer.
    connect(m_reachability.get(), &NetworkReachability::stateChanged, this, [this, modules] {
        if (m_reachability->holdsFetches())
            modules->reschedule();
        else
            modules->networkReturned();
    });

    m_systemLoop->start();
    m_moduleLoop->start();
    m_refresh->refreshAtStart();
    m_storeLoop->start();
}
