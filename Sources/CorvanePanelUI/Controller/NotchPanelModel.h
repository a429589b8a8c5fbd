#pragma once

#include <QtCore/QtGlobal>

#include "NotchPanelSettings.h"

class NotchRootModel;

/// What a panel controller needs of the central model: its settings and state, read once per
/// layout pass, the expanded flag, and the layout-change callback. The application adapts its
/// model; tests give a fake. GUI thread.
class NotchPanelModel
{
public:
    virtual ~NotchPanelModel() = default;

    [[nodiscard]] virtual NotchPanelSettings settings() const = 0;
    /// The model's expanded flag.
    [[nodiscard]] virtual bool isExpanded() const = 0;
    /// Tells the application that the panels' layout must change (its onLayoutChange).
    virtual void layoutDidChange() = 0;
    /// Puts back a desktop picture replaced for the lock screen; harmless when none was.
    virtual void restoreLockWallpaper() {}
    /// Stores the model's expanded flag, as the panel's view asks.
    virtual void setExpanded(bool expanded) { Q_UNUSED(expanded); }
    /// Opens the Dashboard (the model's onOpenDashboard).
    virtual void openDashboard() {}
    /// What the panel's root view reads of the model and the operations it calls; none gives
    /// each panel an empty one of its own.
    [[nodiscard]] virtual NotchRootModel *rootModel() { return nullptr; }

protected:
    NotchPanelModel() = default;
    NotchPanelModel(const NotchPanelModel &) = default;
    NotchPanelModel &operator=(const NotchPanelModel &) = default;
};
