#pragma once

#include "NotchPanelSettings.h"

#include "CorvaneModels/System/SystemEventAction.h"

class DeckLayoutTarget;
class FeatureRegistry;
class CompactWaveState;
class NotchAppearanceState;

/// What a panel controller needs of the central model: one snapshot of everything it reads
/// (settings()), the expanded flag, and the operations it calls. Every member is the model's
/// to answer; none has a stand-in of its own. The application adapts its model; tests give a
/// fake. GUI thread.
class NotchPanelModel
{
public:
    virtual ~NotchPanelModel() = default;

    [[nodiscard]] virtual NotchPanelSettings settings() const = 0;
    /// The model's expanded flag.
    [[nodiscard]] virtual bool isExpanded() const = 0;
    /// Tells the application that the panels' layout must change (its onLayoutChange).
    virtual void layoutDidChange() = 0;
    /// Expands or collapses through the model, with its side effects: collapsing closes the
    /// enlarged camera preview, and the layout change is announced.
    virtual void setExpanded(bool expanded) = 0;
    /// Stores the expanded flag alone, without the side effects of setExpanded(): what a panel
    /// of one screen among several writes while the pointer is on its screen.
    virtual void storeExpanded(bool expanded) = 0;
    /// Puts back a desktop picture replaced for the lock screen; harmless when none was.
    virtual void restoreLockWallpaper() = 0;
    /// Opens the Dashboard (the model's onOpenDashboard).
    virtual void openDashboard() = 0;
    virtual void setDictionaryFieldFocused(bool focused) = 0;
    virtual void setDevToolsFieldFocused(bool focused) = 0;
    /// Asks the agent session to close its composer; the session then reports it closed.
    virtual void dismissAgentComposer() = 0;
    /// Writes the widgets' snapshot anew, so they stay current while the panel is hidden.
    virtual void publishWidgetSnapshot() = 0;
    /// The button of the banner on show was pressed (the model's performSystemEventAction).
    virtual void performSystemEventAction(SystemEventAction action) = 0;
    /// The light tick of an armed pull, as the haptics setting allows.
    virtual void hapticTick() = 0;
    /// The model's feature states, which the root view shows and hands on to the views that
    /// read them; none gives each panel free-standing ones of its own, without features.
    [[nodiscard]] virtual FeatureRegistry *features() = 0;
    /// The notch's look the root view draws (its corners, the expand animation, the hover
    /// beam); none gives each panel a free-standing one with the launch values.
    [[nodiscard]] virtual NotchAppearanceState *appearance() = 0;
    /// The compact wave's look and the artwork's platform badge; none gives each panel a
    /// free-standing one with the launch values.
    [[nodiscard]] virtual CompactWaveState *compactWave() = 0;
    /// The model as the deck's editor sees it, which the root view hands on to the deck; none
    /// leaves the deck empty.
    [[nodiscard]] virtual DeckLayoutTarget *deckTarget() = 0;

protected:
    NotchPanelModel() = default;
    NotchPanelModel(const NotchPanelModel &) = default;
    NotchPanelModel &operator=(const NotchPanelModel &) = default;
};
