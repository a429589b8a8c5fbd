#pragma once

#include "ShellWindow.h"

#include <QtCore/QPointer>
#include <QtGui/QWindow>

/// A QWindow seen by popup elevation. Its level is kept on the window as a property: X11 has
/// only "above" and "normal", so the number is bookkeeping; what lifts a dialog above the
/// panels is that the panels overlapping it are hidden.
class QtShellWindow final : public ShellWindow
{
public:
    static constexpr const char *levelProperty = "corvaneWindowLevel";

    explicit QtShellWindow(QWindow *window)
        : m_window(window)
    {
    }

    [[nodiscard]] qint64 number() const override;
    [[nodiscard]] bool isPanel() const override;
    [[nodiscard]] QString className() const override;
    [[nodiscard]] int level() const override;
    void setLevel(int level) override;
    [[nodiscard]] QRect frame() const override;

private:
    QPointer<QWindow> m_window;
};
