#pragma once

#include "AbstractAppModel.h"

#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Kit/FeatureHost.h"
#include "CorvaneFeatures/Kit/FeatureRequests.h"
#include "CorvaneFeatures/Kit/FeatureSet.h"

#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include <memory>

class ModelServices;
class NetworkReachability;
class RefreshSteps;

/// The composition root: it owns the services and the features for the whole run. Creation
/// makes the services in their order, then every feature from the registration list
/// (Features.list) in the list's order, loads each from the settings and hands over to the
/// background credentials load; nothing runs until start(). Each feature declares what it
/// needs, what it refreshes and when; the model runs those steps for all of them alike and
/// connects what any feature asks of the rest of the application (FeatureRequests). It lives
/// on the GUI thread and has no locks.
///
/// Its accessors of the features (FeatureAccess, one per line of the list) answer once creation
/// has made them. Everything outside the root uses it through AbstractAppModel.
class AppModel final : public AbstractAppModel, private FeatureHost
{
public:
    /// A model of the factory's objects, which it keeps (tests give fakes). Runs creation.
    explicit AppModel(std::unique_ptr<AppModelFactory> factory, QObject *parent = nullptr);
    ~AppModel() override;

    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] SleepClock &clock() const override;
    [[nodiscard]] AppServices &services() override;
    [[nodiscard]] SettingsStore &defaults() const override;
    [[nodiscard]] AgentSession &agentSession() const override;
    [[nodiscard]] AgentHookCenter &agentHooks() const override;
    [[nodiscard]] KeepAwakeService &keepAwakeService() const override;
    [[nodiscard]] MediaService &mediaService() const override;
    [[nodiscard]] KeyboardLockService &keyboardLockService() const override;
    [[nodiscard]] ScreenTimeService &screenTimeService() const override;
    [[nodiscard]] KnockDetectionService &knockDetectionService() const override;
    [[nodiscard]] SystemEventService &systemEventService() override;
    [[nodiscard]] LockWallpaperService &lockWallpaperService() override;

    void setOperationTrace(OperationTrace trace) override { m_operationTrace = std::move(trace); }

    [[nodiscard]] SystemLoop *systemLoop() const override { return m_systemLoop.get(); }
    [[nodiscard]] ModuleLoop *moduleLoop() const override { return m_moduleLoop.get(); }
    [[nodiscard]] StoreLoop *storeLoop() const override { return m_storeLoop.get(); }
    [[nodiscard]] RefreshDispatch &refreshDispatch() const override { return *m_refresh; }

    [[nodiscard]] bool secretsReady() const override { return m_secretsReady.isSet(); }
    [[nodiscard]] bool secretsLoaded() const override { return m_secretsLoaded; }
    QCoro::Task<void> awaitSecrets() override;

    // Life cycle (AppModel+Lifecycle.cpp).
    void start() override;
    void refreshAll() override;

    // The user's actions (AppModel+Actions.cpp, AppModel+WebPages.cpp).
    void openWebPage(const QString &text) override;
    void performSystemEventAction(SystemEventAction action) override;
    [[nodiscard]] const LockScreenContent &lockScreenContent() const override;

    // Quitting (AppModel+Quit.cpp).
    void quitApp() override;
    [[nodiscard]] bool quitHeld() override;

    // Workspace reset (AppModel+Workspace.cpp).
    void resetWorkspace() override;

private:
    // What the features are made with (FeatureHost).
    FeatureContext context() override;
    QObject *owner() override { return this; }
    QObject *madeFeature(const QMetaObject &type) override { return m_features.find(type); }
    FeatureSchedule &schedule() override;
    OneShotEvent &secretsReadyEvent() override { return m_secretsReady; }

    /// Passes the operation's name to the trace, when one is set.
    void trace(QLatin1StringView operation) const;

    // Creation (AppModel.cpp, AppModel+Credentials.cpp).
    /// Makes the features from the registration list and answers their common requests.
    void createFeatures();
    /// Reads every stored credential in the background, so creation never waits for the
    /// keyring, then hands what it found to the features.
    void loadSecretsInBackground();
    void applyLoadedSecrets();
    // Start-up (AppModel+Lifecycle.cpp).
    void installEventCallbacks();
    void startLoops();

    // Declared first: the factory keeps what the services lean on, so it goes last.
    std::unique_ptr<AppModelFactory> m_factory;
    SleepClock &m_clock;
    std::unique_ptr<ModelServices> m_services;
    /// What the features ask of the rest of the application; connected once in createFeatures().
    FeatureRequests m_requests;
    OperationTrace m_operationTrace;

    TaskHandle m_secretsLoad; ///< the background credentials load
    /// Set once the loaded credentials are applied; refreshes needing credentials wait for it.
    OneShotEvent m_secretsReady;
    bool m_secretsLoaded = false;

    // The refresh schedule over every feature's declared steps; the loops end before the
    // features they drive.
    std::unique_ptr<RefreshSteps> m_steps;
    std::unique_ptr<RefreshDispatch> m_refresh;
    std::unique_ptr<SystemLoop> m_systemLoop;
    std::unique_ptr<NetworkReachability> m_reachability;
    std::unique_ptr<ModuleLoop> m_moduleLoop;
    std::unique_ptr<StoreLoop> m_storeLoop;

    /// The features; the destructor ends them after the loops, before the services.
    FeatureSet m_features;

    LivenessGuard m_liveness; ///< last: ends first
};
