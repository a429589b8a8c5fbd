#pragma once

#include "DashboardWindowHost.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQuick/QQuickWindow>

class AbstractAppModel;
class DashboardCommandMenus;
class DashboardNavigation;
class QQmlEngine;
class SettingsStore;
class ShellMenuModel;

/// The Dashboard window of module Corvane.DashboardUI, with the application's menus in its
/// menu bar. Its frame, and whether it is maximised, are saved under "CorvaneDashboard" when it
/// is hidden and at quit, never while it is destroyed, and given back when it is made; a frame
/// that the window manager's title bar and borders push past the screen is moved onto it. A
/// closed Dashboard is let go, views and all, and made anew when it is brought forward again.
class QmlDashboardWindow : public QObject, public DashboardWindowHost
{
    Q_OBJECT

public:
    /// The window's navigation follows `model`'s page and modules; without a model it keeps its
    /// own, for a window shown on its own.
    QmlDashboardWindow(QQmlEngine &engine, ShellMenuModel &menus, SettingsStore &settings, AbstractAppModel *model,
                       QObject *parent = nullptr);
    ~QmlDashboardWindow() override;

    /// Makes the window unless it is there.
    void create() override;
    /// Makes the window when it was let go, and shows it; a window already shown keeps its
    /// state (maximised stays maximised), a minimised one comes back to it.
    void bringToFront(const QByteArray &startupId = {}) override;
    /// Stores the window's frame; the termination step calls it before anything is torn down.
    void saveFrame();

    /// The window; null before create() and while the Dashboard is closed.
    [[nodiscard]] QQuickWindow *window() const { return m_window; }

private Q_SLOTS:
    void runCommand(const QString &id);

private:
    void releaseIfHidden();
    /// Follows the frame the window has while it is neither maximised nor minimised.
    void followNormalFrame();
    /// Once the window is drawn and its frame's margins are known: moves it onto its screen.
    void keepOnScreen();

    QQmlEngine &m_engine;
    ShellMenuModel &m_menus;
    SettingsStore &m_settings;
    DashboardNavigation *m_navigation;
    DashboardCommandMenus *m_commandMenus;
    QPointer<QQuickWindow> m_window;
    /// The window's frame while it was last neither maximised nor minimised, and the one before
    /// it: a window manager may tell the maximised frame before the maximised state.
    QRect m_normalFrame;
    QRect m_previousNormalFrame;
    /// Whether the window made is to be shown maximised, as it was saved.
    bool m_opensMaximized = false;
    /// Whether the window was maximised when it was last not minimised.
    bool m_maximized = false;
};
