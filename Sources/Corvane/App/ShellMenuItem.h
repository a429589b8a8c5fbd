#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QKeySequence>

#include <functional>

/// One entry of a menu of the shell: an action, a separator, or a section header.
struct ShellMenuItem {
    enum class Kind { action, separator, header };

    Kind kind = Kind::action;
    /// Stable across rebuilds; trigger() finds the action by it.
    QString id;
    QString title;
    QString symbol;
    QKeySequence shortcut;
    bool enabled = true;
    bool destructive = false;
    std::function<void()> action;
};

/// One menu of the Dashboard's menu bar.
struct ShellMenu {
    QString title;
    QList<ShellMenuItem> items;
};
