#pragma once

#include "DashboardWindowHost.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQuick/QQuickWindow>

class AppModel;
class DashboardNavigation;
class QQmlEngine;
class SettingsStore;
class ShellMenuModel;

/// The Dashboard window of module Corvane.DashboardUI, with the application's menus in its
/// menu bar. Its frame is saved under "CorvaneDashboard" when it is hidden and at quit, never
/// while it is destroyed. A closed Dashboard is let go, views and all, and made anew when it is
/// brought forward again.
class QmlDashboardWindow : public QObject, public DashboardWindowHost
{
    Q_OBJECT

public:
    /// The window's navigation follows `model`'s page and modules; without a model it keeps its
    /// own, for a window shown on its own.
    QmlDashboardWindow(QQmlEngine &engine, ShellMenuModel &menus, SettingsStore &settings, AppModel *model,
                       QObject *parent = nullptr);
    ~QmlDashboardWindow() override;

    /// Makes the window unless it is there.
    void create() override;
    /// Makes the window when it was let go, and shows it.
    void bringToFront(const QByteArray &startupId = {}) override;
    /// Stores the window's frame; the termination step calls it before anything is torn down.
    void saveFrame();

    /// The window; null before create() and while the Dashboard is closed.
    [[nodiscard]] QQuickWindow *window() const { return m_window; }

private Q_SLOTS:
    void runCommand(const QString &id);

private:
    void releaseIfHidden();

    QQmlEngine &m_engine;
    ShellMenuModel &m_menus;
    SettingsStore &m_settings;
    DashboardNavigation *m_navigation;
    QPointer<QQuickWindow> m_window;
};
