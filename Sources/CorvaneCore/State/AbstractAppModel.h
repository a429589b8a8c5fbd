#pragma once

#include "CorvaneFeatures/FeatureAccess.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/Kit/AppActions.h"

#include "CorvaneModels/System/SystemEventAction.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDateTime>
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
class ModuleLoop;
class RefreshDispatch;
class ScreenTimeService;
class SettingsStore;
class SleepClock;
class StoreLoop;
class SystemEventService;
class SystemLoop;
class WidgetSnapshotPublisher;

/// The application's model as the shell, the windows and the tests use it: the features, the
/// services they were made with, the life cycle and the user's actions. AppModel, the
/// composition root, is its one implementation; only its own sources include it, so a change to
/// the root rebuilds the root, not everything that uses the model.
class AbstractAppModel : public AppActions, public FeatureAccess
{
    Q_OBJECT
    // Views name the model by its operations' type (AppActions, "AppModel" to QML).
    QML_ANONYMOUS
    /// The typed feature states handed to the views.
    Q_PROPERTY(FeatureRegistry *features READ features CONSTANT FINAL)

public:
    /// Told the name of each dispatched operation and loop step, for sequence tests.
    using OperationTrace = std::function<void(QLatin1StringView)>;

    /// The composition root on the factory's objects, which it keeps (tests give fakes). Runs
    /// creation: the services, then every feature, loaded from the settings; nothing runs until
    /// start().
    [[nodiscard]] static std::unique_ptr<AbstractAppModel> create(std::unique_ptr<AppModelFactory> factory,
                                                                  QObject *parent = nullptr);

    /// The current time, as the model reads it (the factory's clock).
    [[nodiscard]] virtual QDateTime now() const = 0;
    [[nodiscard]] virtual SleepClock &clock() const = 0;

    [[nodiscard]] FeatureRegistry *features() const { return m_featureRegistry; }
    /// The services the features were made with.
    [[nodiscard]] virtual AppServices &services() = 0;
    [[nodiscard]] virtual SettingsStore &defaults() const = 0;
    [[nodiscard]] virtual AgentSession &agentSession() const = 0;
    [[nodiscard]] virtual AgentHookCenter &agentHooks() const = 0;
    [[nodiscard]] virtual KeepAwakeService &keepAwakeService() const = 0;
    [[nodiscard]] virtual MediaService &mediaService() const = 0;
    [[nodiscard]] virtual KeyboardLockService &keyboardLockService() const = 0;
    [[nodiscard]] virtual ScreenTimeService &screenTimeService() const = 0;
    [[nodiscard]] virtual KnockDetectionService &knockDetectionService() const = 0;
    /// The system-events feed, made on first read.
    [[nodiscard]] virtual SystemEventService &systemEventService() = 0;
    [[nodiscard]] virtual LockWallpaperService &lockWallpaperService() = 0;

    /// Test hook: told the name of each dispatched operation and loop step. Unset in the
    /// application.
    virtual void setOperationTrace(OperationTrace trace) = 0;

    // The refresh schedule: the three loops, made by start() (none before), and the
    // refreshes outside their passes.
    [[nodiscard]] virtual SystemLoop *systemLoop() const = 0;
    [[nodiscard]] virtual ModuleLoop *moduleLoop() const = 0;
    [[nodiscard]] virtual StoreLoop *storeLoop() const = 0;
    [[nodiscard]] virtual RefreshDispatch &refreshDispatch() const = 0;

    /// The loaded credentials are applied; refreshes needing them go ahead.
    [[nodiscard]] virtual bool secretsReady() const = 0;
    /// Whether the credentials load has been applied (set before the refreshes it starts run).
    [[nodiscard]] virtual bool secretsLoaded() const = 0;
    /// Returns once the loaded credentials are applied (at once after that).
    virtual QCoro::Task<void> awaitSecrets() = 0;

    /// Starts the model once: the event sources, every feature in the list's order and the
    /// loops; a second call does nothing. Returns at once.
    Q_INVOKABLE virtual void start() = 0;

    /// Opens a web or mail link from outside data; anything else is logged and not opened.
    Q_INVOKABLE virtual void openWebPage(const QString &text) = 0;
    /// A banner's button. Join: the calendar's event, else the first of the timeline that has
    /// not ended.
    virtual void performSystemEventAction(SystemEventAction action) = 0;

    /// The desktop widgets' snapshot, published after each media refresh, as the panel leaves
    /// the lock screen, and whenever what it shows changes.
    [[nodiscard]] WidgetSnapshotPublisher &widgetSnapshot() const { return *widgetSnapshotPublisher(); }
    /// Publishes the widgets' snapshot again.
    Q_INVOKABLE void refreshWidgetFallback();
    /// What the locked notch and the lock-screen deck show now.
    [[nodiscard]] virtual const LockScreenContent &lockScreenContent() const = 0;

    /// Whether a feature holds the quit; asking may tell the user, so asking again goes ahead.
    [[nodiscard]] virtual bool quitHeld() = 0;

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

protected:
    using AppActions::AppActions;
};
