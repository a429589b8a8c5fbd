#pragma once

#include "CardSize.h"
#include "CorvaneModels/Modules/ModuleID.h"

/// One card placed on a page of a card row's grid.
struct GridPlacement {
    ModuleID module = ModuleID::calendar;
    /// Zero-based grid column of the card's left edge.
    int column = 0;
    /// Zero-based grid row of the card's top edge.
    int row = 0;
    /// The size as placed: the card's size clipped to the grid.
    CardSize size;

    friend bool operator==(const GridPlacement &, const GridPlacement &) = default;
};
