#pragma once

#include <QtCore/QByteArray>

/// The Dashboard window as the shell drives it: made once, hidden, brought forward on request.
class DashboardWindowHost
{
public:
    virtual ~DashboardWindowHost() = default;

    /// Makes the window (not shown yet); called once.
    virtual void create() = 0;
    /// Shows the window, raises it and asks for the keyboard focus. `startupId` is the desktop
    /// startup notification of the launch that asked, which lets the window take the focus.
    virtual void bringToFront(const QByteArray &startupId = {}) = 0;
};
