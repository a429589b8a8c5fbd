#pragma once

#include <QtCore/QRect>
#include <QtCore/QSet>

#include <optional>

class PanelSessionMonitor;

/// The operations the application shell calls on one notch panel's controller. The shell
/// makes, replaces and addresses controllers; what a panel draws and where is the
/// controller's own business.
class PanelController
{
public:
    virtual ~PanelController() = default;

    /// Orders every window of the panel out; the controller is released afterwards.
    virtual void closePanel() = 0;
    virtual void refreshLayout(bool animated) = 0;
    virtual void setPanelsHidden(bool hidden) = 0;
    virtual void presentWelcome() = 0;
    virtual void presentSearch() = 0;
    virtual void dismissSearch() = 0;
    virtual void presentAgent() = 0;
    virtual void dismissAgent() = 0;
    /// true expands, false collapses, none toggles.
    virtual void applyExpandCommand(std::optional<bool> expand) = 0;

    /// The pointer lies within this panel's screen.
    [[nodiscard]] virtual bool containsPointerDisplay() const = 0;
    /// The window numbers (X window ids) of the panel's windows.
    [[nodiscard]] virtual QSet<qint64> ownedWindowNumbers() const = 0;
    /// Some window of the panel overlaps `frame` (global coordinates).
    [[nodiscard]] virtual bool overlaps(const QRect &frame) const = 0;

    // The screen lock: the panel follows the session's lock, wake and screen sleep.
    virtual void observeSession(PanelSessionMonitor *monitor) { Q_UNUSED(monitor); }
};
