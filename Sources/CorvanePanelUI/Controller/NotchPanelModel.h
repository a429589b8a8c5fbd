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
    /// Stores the expanded flag alone, without the side effects of setExpanded(): what a panel
    /// of one screen among several writes while the pointer is on its screen.
    virtual void storeExpanded(bool expanded) { setExpanded(expanded); }

    // What holds the panel open or keeps it from opening.
    /// The panel expands when the pointer rests on it.
    [[nodiscard]] virtual bool expandOnHover() const { return true; }
    /// Seconds after the pointer leaves before the panel collapses.
    [[nodiscard]] virtual double collapseDelay() const { return 0.65; }
    /// A view of the panel holds it open, or the deck is being edited.
    [[nodiscard]] virtual bool autoDismissHeld() const { return false; }
    [[nodiscard]] virtual bool dictionaryFieldFocused() const { return false; }
    virtual void setDictionaryFieldFocused(bool focused) { Q_UNUSED(focused); }
    [[nodiscard]] virtual bool devToolsFieldFocused() const { return false; }
    virtual void setDevToolsFieldFocused(bool focused) { Q_UNUSED(focused); }
    /// An adhan is playing.
    [[nodiscard]] virtual bool adhanPlaying() const { return false; }
    /// An agent run is in progress.
    [[nodiscard]] virtual bool agentBusy() const { return false; }
    /// Asks the agent session to close its composer; the session then reports it closed.
    virtual void dismissAgentComposer() {}

    /// Writes the widgets' snapshot anew, so they stay current while the panel is hidden.
    virtual void publishWidgetSnapshot() {}

    /// What the panel's root view reads of the model and the operations it calls; none gives
    /// each panel an empty one of its own.
    [[nodiscard]] virtual NotchRootModel *rootModel() { return nullptr; }

protected:
    NotchPanelModel() = default;
    NotchPanelModel(const NotchPanelModel &) = default;
    NotchPanelModel &operator=(const NotchPanelModel &) = default;
};
