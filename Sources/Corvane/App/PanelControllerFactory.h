#pragma once

#include "PanelController.h"

#include <memory>
#include <optional>

/// Makes the panel controllers: one for a given screen index (all displays shown), or one
/// that follows the display choice itself (no index).
class PanelControllerFactory
{
public:
    virtual ~PanelControllerFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<PanelController> create(std::optional<int> forcedScreenIndex) = 0;
};
