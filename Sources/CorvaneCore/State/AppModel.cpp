#include "AppModel.h"

#include "AppModelFactory.h"
#include "CorvaneCore/Schedule/ModuleLoop.h"
#include "CorvaneCore/Schedule/RefreshDispatch.h"
#include "CorvaneCore/Schedule/RefreshSteps.h"
#include "CorvaneCore/Schedule/StoreLoop.h"
#include "CorvaneCore/Schedule/SystemLoop.h"
#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "ModelServices.h"

#include "CorvaneFeatures/Kit/FeatureList.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "CorvaneServices/Monitor/SystemSampler.h"

std::unique_ptr<AbstractAppModel> AbstractAppModel::create(std::unique_ptr<AppModelFactory> factory,
                                                           QObject *parent)
{
    return std::make_unique<AppModel>(std::move(factory), parent);
}

AppModel::AppModel(std::unique_ptr<AppModelFactory> factory, QObject *parent)
    : AbstractAppModel(parent)
    , m_factory(std::move(factory))
    , m_clock(m_factory->clock())
{
    // The services in their order, then the features from the registration list, each read
    // from the settings in the list's order, then their caches; then the hand-over to the
    // credentials load. Nothing runs until start().
    m_services = std::make_unique<ModelServices>(*m_factory);
    createFeatures();
    const SettingsReader read(defaults());
    m_features.forEach([&read](Feature &feature) { feature.load(read); });
    m_features.forEach([](Feature &feature) { feature.restore(); });
    loadSecretsInBackground();
}

AppModel::~AppModel()
{
    m_liveness.end();
    // The store saves once more as the factory ends it, after this object's state is gone.
    disconnect(&defaults(), nullptr, this, nullptr);
    // Cancelled tasks see their token on their next step; their frames end by themselves.
    m_secretsLoad.cancel();
    // The loops end first, before what their passes call; then the features, before the
    // schedule and the services they lean on.
    m_storeLoop.reset();
    m_moduleLoop.reset();
    m_systemLoop.reset();
    m_features.forEach([](Feature &feature) { feature.save(); });
    m_features.clear();
}

QDateTime AppModel::now() const
{
    return m_factory->now();
}

SleepClock &AppModel::clock() const
{
    return m_clock;
}

void AppModel::createFeatures()
{
    // What any feature asks of the rest of the application and nobody among the features
    // answers is answered here, once for all.
    const FeatureRequests *requests = &m_requests;
    connect(requests, &FeatureRequests::webPageRequested, this, &AppModel::openWebPage);
    connect(requests, &FeatureRequests::layoutChangeRequested, this, &AppModel::layoutChanged);
    connect(requests, &FeatureRequests::permissionRequestWillBegin, this, &AppModel::permissionRequestWillBegin);
    connect(requests, &FeatureRequests::permissionRequestDidEnd, this, &AppModel::permissionRequestDidEnd);
    connect(requests, &FeatureRequests::hotKeysAnnounced, this, &AppModel::hotKeysChanged);
    connect(requests, &FeatureRequests::hoverBeamAnnounced, this, &AppModel::hoverBeamChanged);

    // Every feature, each seeing those made before it; then what each refreshes and when.
    m_features.make(FeatureList::registrations(), *this);
    m_featureRegistry = new FeatureRegistry(m_features, *this, this);
    const ModuleCatalogueFeature *catalogue = moduleCatalogue();
    m_steps = std::make_unique<RefreshSteps>(
        m_features, [catalogue](ModuleID module) { return catalogue->isModuleVisible(module); });
    m_refresh = std::make_unique<RefreshDispatch>(
        *m_steps, [this] { return m_factory->systemSampler(); },
        // Whether the battery is followed may change with later readings, and with it the
        // module loop's pace.
        [this] {
            if (m_moduleLoop)
                m_moduleLoop->reschedule();
        },
        [this](QLatin1StringView operation) { trace(operation); });
}

FeatureContext AppModel::context()
{
    return FeatureContext{
        .settings = defaults(),
        .clock = m_clock,
        .secrets = m_factory->secretBackend(),
        .secretCache = m_factory->secretCache(),
        .requests = m_requests,
        .now = [this] { return now(); },
        .trace = [this](QLatin1StringView operation) { trace(operation); },
    };
}

FeatureSchedule &AppModel::schedule()
{
    return *m_refresh;
}

AppServices &AppModel::services()
{
    return *m_services;
}

SettingsStore &AppModel::defaults() const
{
    return m_services->defaults();
}

AgentSession &AppModel::agentSession() const
{
    return m_services->agentSession();
}

AgentHookCenter &AppModel::agentHooks() const
{
    return m_services->agentHooks();
}

KeepAwakeService &AppModel::keepAwakeService() const
{
    return m_services->keepAwakeService();
}

MediaService &AppModel::mediaService() const
{
    return m_services->mediaService();
}

KeyboardLockService &AppModel::keyboardLockService() const
{
    return m_services->keyboardLockService();
}

ScreenTimeService &AppModel::screenTimeService() const
{
    return m_services->screenTimeService();
}

KnockDetectionService &AppModel::knockDetectionService() const
{
    return m_services->knockDetectionService();
}

SystemEventService &AppModel::systemEventService()
{
    return m_services->systemEventService();
}

LockWallpaperService &AppModel::lockWallpaperService()
{
    return m_services->lockWallpaperService();
}

const LockScreenContent &AppModel::lockScreenContent() const
{
    return lockScreen()->content();
}

void AppModel::refreshAll()
{
    m_refresh->refreshAll();
}

void AppModel::trace(QLatin1StringView operation) const
{
    if (m_operationTrace)
        m_operationTrace(operation);
}
