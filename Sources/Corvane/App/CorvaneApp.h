#pragma once

#include "AppDelegate.h"
#include "AppModelShell.h"
#include "DeferredDashboardWindow.h"
#include "NotchPanelControllerFactory.h"
#include "QmlDashboardWindow.h"
#include "QtScreenList.h"
#include "ShellMenuModel.h"
#include "ShellTray.h"

#include "CorvanePlatform/Concurrency/FirstFrameGate.h"

#include <QtQml/QQmlEngine>

#include <memory>
#include <vector>

class AbstractAppModel;
class QQuickWindow;
class SessionSource;
class SingleInstance;

/// The application: the one model, the delegate that builds the windows, the tray with the
/// Corvane menu and the Settings scene. Links reach it from the command line and from later
/// launches through the single-instance socket.
class CorvaneApp : public QObject
{
    Q_OBJECT

public:
    explicit CorvaneApp(SingleInstance &instance, QObject *parent = nullptr);
    ~CorvaneApp() override;

    /// The launch sequence; `links` (of this launch's command line) are handled after it.
    void launch(const QList<QUrl> &links, const QByteArray &startupId);
    /// The termination step, then the settings are written and the event loop ends. Asked first,
    /// unsaved PDF edits hold the first quit back with a warning.
    void quit(bool askFirst = true);

    [[nodiscard]] AppDelegate &delegate() { return m_delegate; }

private:
    /// The Settings scene, the tray and held windows, once the notch is on screen.
    void finishLaunchAfterFirstFrame();
    /// The windows of the first notch panel that are shown.
    [[nodiscard]] QList<QQuickWindow *> shownPanelWindows() const;

    /// Opened once the notch is on screen; the keyring and the network wait for it.
    FirstFrameGate m_firstFrame;
    /// The application's one model, made on the desktop's services right after the engine (as
    /// the shell is made); it outlives every window and the engine.
    std::unique_ptr<AbstractAppModel> m_model;
    /// Made first (the renderer is chosen before the application is made), so that its loader
    /// thread reads the panel's first views while the model is made.
    QQmlEngine m_engine;
    /// Those views, asked for as the engine is made; let go once the first panels are made.
    std::vector<std::unique_ptr<QQmlComponent>> m_firstViews;
    AppModelShell m_shell;
    NotchPanelControllerFactory m_panels;
    QtScreenList m_screens;
    ShellMenuModel m_menus;
    QmlDashboardWindow m_dashboard;
    /// What the launch sees of the Dashboard: made and shown once the notch is on screen.
    DeferredDashboardWindow m_deferredDashboard;
    std::unique_ptr<SessionSource> m_session;
    AppDelegate m_delegate;
    ShellTray m_tray;
    std::unique_ptr<QQuickWindow> m_settingsWindow;
    bool m_quitting = false;
};
