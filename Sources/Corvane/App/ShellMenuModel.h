#pragma once

#include "ShellMenuItem.h"

#include "CorvaneDashboardUI/Frame/DashboardMenu.h"

#include <QtCore/QObject>

class ShellAgent;
class ShellModel;

/// The application's menus from the model's state: the tray menu and the Dashboard's menu
/// bar. Titles, symbols and enabled states are derived when read; changed() tells when one of
/// the seven properties they follow changed. Every action is a call on the model.
class ShellMenuModel : public QObject
{
    Q_OBJECT
    /// The menu bar for QML; an entry's kind is "action", "separator" or "header".
    Q_PROPERTY(QList<DashboardMenu> mainMenus READ mainMenusForQml NOTIFY changed)

public:
    ShellMenuModel(ShellModel &model, ShellAgent &agent, QObject *parent = nullptr);

    [[nodiscard]] QList<ShellMenuItem> trayMenu() const;
    [[nodiscard]] QList<ShellMenu> mainMenus() const;
    [[nodiscard]] QList<DashboardMenu> mainMenusForQml() const;
    /// The now-playing line heading the tray's playback section.
    [[nodiscard]] QString nowPlayingLine() const;

    /// Runs the action of the enabled item `id` of either menu; false when there is none.
    Q_INVOKABLE bool trigger(const QString &id);

Q_SIGNALS:
    void changed();
    /// "Quit Corvane" was chosen.
    void quitRequested();

private:
    [[nodiscard]] ShellMenuItem expandItem(const QString &id, const QKeySequence &shortcut) const;
    [[nodiscard]] ShellMenuItem focusItem(const QString &id, const QKeySequence &shortcut) const;
    [[nodiscard]] ShellMenuItem keyboardLockItem(const QString &id) const;
    [[nodiscard]] ShellMenuItem quitItem(const QString &id, const QKeySequence &shortcut) const;

    /// Titles, symbols and enabled states of every item, as last told.
    [[nodiscard]] QStringList shownState() const;

    ShellModel &m_model;
    ShellAgent &m_agent;
    QStringList m_shown;
};
