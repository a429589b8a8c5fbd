/*
 * Fits a NotchPanelController to the PanelController interface, so the shell can drive a panel
 * without knowing the controller's type.
 */
#pragma once

#include "PanelController.h"

#include <memory>

class NotchPanelController;

/// One notch panel as the application shell drives it.
class NotchPanelHandle final : public PanelController
{
public:
    // Takes over the controller, which must not be null: the methods use it without a test.
    explicit NotchPanelHandle(std::unique_ptr<NotchPanelController> controller);
    ~NotchPanelHandle() override;

    void closePanel() override;
    void refreshLayout(bool animated) override;
    void setPanelsHidden(bool hidden) override;
    void presentWelcome() override;
    void presentSearch() override;
    void dismissSearch() override;
    void presentAgent() override;
    void dismissAgent() override;
    void applyExpandCommand(std::optional<bool> expand) override;

    [[nodiscard]] bool containsPointerDisplay() const override;
    [[nodiscard]] QSet<qint64> ownedWindowNumbers() const override;
    [[nodiscard]] bool overlaps(const QRect &frame) const override;
    void observeSession(PanelSessionMonitor *monitor) override;

    // The reference is good only as long as this handle lives, since the controller is destroyed
    // with it.
    [[nodiscard]] NotchPanelController &controller() const { return *m_controller; }

private:
    std::unique_ptr<NotchPanelController> m_controller;
};
