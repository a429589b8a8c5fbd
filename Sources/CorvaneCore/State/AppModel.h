#pragma once

#include "CorvaneFeatures/FeatureAccess.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/Kit/AppActions.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Kit/FeatureHost.h"
#include "CorvaneFeatures/Kit/FeatureRequests.h"
#include "CorvaneFeatures/Kit/FeatureSet.h"
#include "CorvaneFeatures/WidgetSnapshot/WidgetSnapshotPublisher.h"

#include "CorvaneModels/System/SystemEvent.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class AgentHookCenter;
class AgentSession;
class AppModelFactory;
class AppServices;
class KeepAwakeService;
class KeyboardLockService;
class KnockDetectionService;
class LockScreenContent;
class LockWallpaperService;
class MediaService;
class ModelServices;
class ModuleLoop;
class RefreshDispatch;
class RefreshSteps;
class ScreenTimeService;
class SettingsStore;
class SleepClock;
class StoreLoop;
class SystemEventService;
class SystemLoop;
class NetworkReachability;
class WidgetSnapshotPublisher;

/// The composition root: it owns the services and the features for the whole run. Creation
/// makes the services in their order, then every feature from the registration list
/// (Features.list) in the list's order, loads each from the settings and hands over to the
/// background credentials load; nothing runs until start(). Each feature declares what it
/// needs, what it refreshes and when; the model runs those steps for all of them alike and
/// connects what any feature asks of the rest of the application (FeatureRequests). It lives
/// on the GUI thread and has no locks.
///
/// Its accessors of the features (FeatureAccess, one per line of the list) answer once creation
/// has made them.
class AppModel : public AppActions, public FeatureAccess, private FeatureHost
{
    Q_OBJECT
    // Views name the model by its operations' type (AppActions, "AppModel" to QML).
    QML_ANONYMOUS
    /// The typed feature states handed to the views.
    Q_PROPERTY(FeatureRegistry *features READ features CONSTANT FINAL)

public:
    /// Told the name of each dispatched operation and loop step, for sequence tests.
    using OperationTrace = std::function<void(QLatin1StringView)>;

    /// A model of the factory's objects, which it keeps (tests give fakes). Runs creation.
    explicit AppModel(std::unique_ptr<AppModelFactory> factory, QObject *parent = nullptr);
    ~AppModel() override;

    /// The current time, as the model reads it (the factory's clock).
    [[nodiscard]] QDateTime now() const;
    [[nodiscard]] SleepClock &clock() const;

    [[nodiscard]] FeatureRegistry *features() const { return m_featureRegistry; }
    /// The services the features were made with.
    [[nodiscard]] AppServices &services() override;
    /// Every feature, in the registration list's order.
    [[nodiscard]] const FeatureSet &madeFeatures() const { return m_features; }
    [[nodiscard]] SettingsStore &defaults() const;
    [[nodiscard]] AgentSession &agentSession() const;
    [[nodiscard]] AgentHookCenter &agentHooks() const;
    [[nodiscard]] KeepAwakeService &keepAwakeService() const;
    [[nodiscard]] MediaService &mediaService() const;
    [[nodiscard]] KeyboardLockService &keyboardLockService() const;
    [[nodiscard]] ScreenTimeService &screenTimeService() const;
    [[nodiscard]] KnockDetectionService &knockDetectionService() const;
    /// The system-events feed, made on first read.
    [[nodiscard]] SystemEventService &systemEventService();
    [[nodiscard]] LockWallpaperService &lockWallpaperService();

    /// Test hook: told the name of each dispatched operation and loop step. Unset in the
    /// application.
    void setOperationTrace(OperationTrace trace) { m_operationTrace = std::move(trace); }

    // The refresh schedule: the three loops, made by start() (none before), and the
    // refreshes outside their passes.
    [[nodiscard]] SystemLoop *systemLoop() const { return m_systemLoop.get(); }
    [[nodiscard]] ModuleLoop *moduleLoop() const { return m_moduleLoop.get(); }
    [[nodiscard]] StoreLoop *storeLoop() const { return m_storeLoop.get(); }
    [[nodiscard]] RefreshDispatch &refreshDispatch() const { return *m_refresh; }

    /// The loaded credentials are applied; refreshes needing them go ahead.
    [[nodiscard]] bool secretsReady() const { return m_secretsReady.isSet(); }
    [[nodiscard]] bool secretsLoaded() const override { return m_secretsLoaded; }
    /// Returns once the loaded credentials are applied (at once after that).
    QCoro::Task<void> awaitSecrets();

    // Life cycle (AppModel+Lifecycle.cpp).
    /// Starts the model once: the event sources, every feature in the list's order and the
    /// loops; a second call does nothing. Returns at once.
    Q_INVOKABLE void start();
    /// Everything enabled modules show, as the shell's menu and the Dashboard's pages ask.
    void refreshAll() override;

    // The user's actions (AppModel+Actions.cpp, AppModel+WebPages.cpp).
    /// Opens a web or mail link from outside data; anything else is logged and not opened.
    Q_INVOKABLE void openWebPage(const QString &text);
    /// A banner's button. Join: the calendar's event, else the first of the timeline that has
    /// not ended.
    void performSystemEventAction(SystemEventAction action);

    /// The desktop widgets' snapshot, published after each media refresh, as the panel leaves
    /// the lock screen, and whenever what it shows changes.
    [[nodiscard]] WidgetSnapshotPublisher &widgetSnapshot() const { return *widgetSnapshotPublisher(); }
    /// Publishes the widgets' snapshot again.
    Q_INVOKABLE void refreshWidgetFallback() { widgetSnapshot().publishWidgetSnapshot(); }
    /// What the locked notch and the lock-screen deck show now.
    [[nodiscard]] const LockScreenContent &lockScreenContent() const;

    // Quitting (AppModel+Quit.cpp).
    /// Quits unless a feature holds it (unsaved work, which it tells the user of).
    void quitApp() override;
    /// Whether a feature holds the quit; asking may tell the user, so asking again goes ahead.
    [[nodiscard]] bool quitHeld();

    // Workspace reset (AppModel+Workspace.cpp).
    /// The Studio's settings as a fresh launch has them; their keys leave the store.
    void resetWorkspace() override;

    /// The folder of the files the model makes itself: "Corvane" in the user's data folder.
    [[nodiscard]] static QString supportFolder();

Q_SIGNALS:
    // The windows' notices; the application shell connects to them after creation.
    /// The panels' layout must change.
    void layoutChanged();
    /// A global shortcut changed; the key grabs follow.
    void hotKeysChanged();
    void hoverBeamChanged();
    /// A system permission question is about to cover the panel, and is answered.
    void permissionRequestWillBegin();
    void permissionRequestDidEnd();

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
