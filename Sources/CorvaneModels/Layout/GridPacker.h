#pragma once

#include "CardSize.h"
#include "GridPlacement.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>

#include <span>

/// First-fit packing of a card row's cards onto its grid.
namespace GridPacker {

struct Item {
    ModuleID module = ModuleID::calendar;
    CardSize size;

    friend bool operator==(const Item &, const Item &) = default;
};

struct Result {
    /// The placed cards, in the order they were placed.
    QList<GridPlacement> placed;
    /// The modules that found no room, in item order.
    QList<ModuleID> overflow;

    friend bool operator==(const Result &, const Result &) = default;
};

/// Packs `items` in order onto an empty grid of `columns` columns (the deck passes 3) and
/// `height` grid rows. A card is clipped to the grid, never overflowed for its size alone;
/// later items are still tried after one that did not fit, so they can fill gaps. With no
/// columns or no rows (zero or negative) every item overflows.
[[nodiscard]] Result place(std::span<const Item> items, int columns, int height);
[[nodiscard]] Result place(const QList<Item> &items, int columns, int height);

} // namespace GridPacker
