#pragma once

#include <QtCore/QObject>

#include <memory>

class QMenu;
class QSystemTrayIcon;
class ShellMenuModel;

/// The tray icon with the Corvane menu. Desktops with a StatusNotifierWatcher show it as a
/// StatusNotifierItem with its menu over D-Bus; others get the older XEmbed tray icon.
class ShellTray : public QObject
{
    Q_OBJECT

public:
    explicit ShellTray(ShellMenuModel &menus, QObject *parent = nullptr);
    ~ShellTray() override;

    /// Builds the icon and its menu the first time, then shows the icon.
    void show();
    [[nodiscard]] QMenu *menu() const { return m_menu.get(); }

private:
    void rebuild();

    ShellMenuModel &m_menus;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    bool m_built = false;
};
