#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>

/// A top-level window of the application as popup elevation sees it.
class ShellWindow
{
public:
    virtual ~ShellWindow() = default;

    /// The platform's window number; 0 or less for a window without one.
    [[nodiscard]] virtual qint64 number() const = 0;
    /// A dialog or another panel-like window (file dialogs, message boxes, popups).
    [[nodiscard]] virtual bool isPanel() const = 0;
    [[nodiscard]] virtual QString className() const = 0;
    [[nodiscard]] virtual int level() const = 0;
    virtual void setLevel(int level) = 0;
    /// Global coordinates.
    [[nodiscard]] virtual QRect frame() const = 0;
};
