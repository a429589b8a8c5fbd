/*
 * Supplies panel controllers that ignore every command and answer every query with false or an
 * empty set, so that callers can use them like any other controller without a special case.
 */
#pragma once

#include "PanelControllerFactory.h"

/// A panel controller that shows nothing, standing in until the panel's own controller is
/// part of the application.
class PlaceholderPanelController final : public PanelController
{
public:
    void closePanel() override {}
    void refreshLayout(bool) override {}
    void setPanelsHidden(bool) override {}
    void presentWelcome() override {}
    void presentSearch() override {}
    void dismissSearch() override {}
    void presentAgent() override {}
    void dismissAgent() override {}
    void applyExpandCommand(std::optional<bool>) override {}
    [[nodiscard]] bool containsPointerDisplay() const override { return false; }
    [[nodiscard]] QSet<qint64> ownedWindowNumbers() const override { return {}; }
    [[nodiscard]] bool overlaps(const QRect &) const override { return false; }
};

// The screen index is ignored: each call gives a new, independent controller that the caller owns.
class PlaceholderPanelControllerFactory final : public PanelControllerFactory
{
public:
    [[nodiscard]] std::unique_ptr<PanelController> create(std::optional<int>) override
    {
        return std::make_unique<PlaceholderPanelController>();
    }
};
