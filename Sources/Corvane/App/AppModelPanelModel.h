#pragma once

#include "CorvanePanelUI/Controller/NotchPanelModel.h"

#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class AbstractAppModel;
class AppModelDeckTarget;
class Motion;
class PowerProfileMonitor;
class ShellAgent;

/// The central model as the notch panels read it: one snapshot of its settings and state per
/// read, its features, and its operations. The agent's composer is closed through `agent`.
class AppModelPanelModel final : public NotchPanelModel
{
public:
    AppModelPanelModel(AbstractAppModel &model, ShellAgent &agent);
    ~AppModelPanelModel() override;

    [[nodiscard]] NotchPanelSettings settings() const override;
    [[nodiscard]] bool isExpanded() const override;
    void layoutDidChange() override;
    void setExpanded(bool expanded) override;
    void storeExpanded(bool expanded) override;
    void restoreLockWallpaper() override;
    void openDashboard() override;
    void setDictionaryFieldFocused(bool focused) override;
    void setDevToolsFieldFocused(bool focused) override;
    void dismissAgentComposer() override;
    void publishWidgetSnapshot() override;
    void performSystemEventAction(SystemEventAction action) override;
    void hapticTick() override;
    [[nodiscard]] FeatureRegistry *features() override;
    [[nodiscard]] NotchAppearanceState *appearance() override;
    [[nodiscard]] CompactWaveState *compactWave() override;
    [[nodiscard]] DeckLayoutTarget *deckTarget() override;
    /// The power-saver profile, which stills the panels' animations; panels listen to it.
    [[nodiscard]] PowerProfileMonitor &powerProfiles() const { return *m_powerProfiles; }

private:
    /// Lays the panels out again when the banner's strip grows or shrinks.
    void followEventHeight();
    /// The visible bands with nothing set up yet, by the deck's rule.
    [[nodiscard]] QList<ModuleID> unconfiguredBands() const;

    AbstractAppModel &m_model;
    ShellAgent &m_agent;
    std::unique_ptr<Motion> m_motion;
    std::unique_ptr<PowerProfileMonitor> m_powerProfiles;
    /// Owns the connections that lay the panels out again.
    QObject m_layoutFollower;
    // The deck: the model adapted for its editor, lent with the model to the panels' decks.
    std::unique_ptr<AppModelDeckTarget> m_deckTarget;
    /// The height of the event strip the panels were last laid out for.
    double m_eventHeight = 0;
    /// The bands the panels were last laid out for at their empty state's height.
    QList<ModuleID> m_unconfiguredBands;
};
