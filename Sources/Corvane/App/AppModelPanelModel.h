#pragma once

#include "CorvanePanelUI/Controller/NotchPanelModel.h"

#include <QtCore/QTimer>

#include <memory>

class AppModel;
class AppModelDeckTarget;
class Motion;
class NotchRootModel;
class PowerProfileMonitor;

/// The central model as the notch panels read it: one settings snapshot per layout pass, and
/// the root views' model, kept in step with the central model and carrying their requests
/// to its operations.
class AppModelPanelModel final : public NotchPanelModel
{
public:
    explicit AppModelPanelModel(AppModel &model);
    ~AppModelPanelModel() override;

    [[nodiscard]] NotchPanelSettings settings() const override;
    [[nodiscard]] bool isExpanded() const override;
    void layoutDidChange() override;
    void setExpanded(bool expanded) override;
    void openDashboard() override;
    [[nodiscard]] bool autoDismissHeld() const override;
    [[nodiscard]] bool adhanPlaying() const override;
    void publishWidgetSnapshot() override;
    [[nodiscard]] NotchRootModel *rootModel() override { return m_rootModel.get(); }
    /// The power-saver profile, which stills the panels' animations; panels listen to it.
    [[nodiscard]] PowerProfileMonitor &powerProfiles() const { return *m_powerProfiles; }

private:
    void connectRootModel();
    void syncRootModel();

    AppModel &m_model;
    std::unique_ptr<Motion> m_motion;
    std::unique_ptr<PowerProfileMonitor> m_powerProfiles;
    std::unique_ptr<NotchRootModel> m_rootModel;
    // The deck: the model adapted for its editor, lent with the model to the panels' decks.
    std::unique_ptr<AppModelDeckTarget> m_deckTarget;
    /// Changes of one turn of the event loop reach the views once.
    QTimer m_sync;
    /// The height of the event strip the panels were last laid out for.
    double m_eventHeight = 0;
};
