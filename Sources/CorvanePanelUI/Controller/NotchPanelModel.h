#pragma once

#include "NotchPanelSettings.h"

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

protected:
    NotchPanelModel() = default;
    NotchPanelModel(const NotchPanelModel &) = default;
    NotchPanelModel &operator=(const NotchPanelModel &) = default;
};
