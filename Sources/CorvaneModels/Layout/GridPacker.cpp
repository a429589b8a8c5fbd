/*
 * Feeds the items one by one to a single fresh grid, sorting them into placed cards and overflow.
 * Item order therefore decides who gets the space.
 */
#include "GridPacker.h"

#include "GridOccupancy.h"

namespace GridPacker {

Result place(std::span<const Item> items, int columns, int height)
{
    Result result;
    if (items.empty())
        return result;
    GridOccupancy grid(columns, height);
    for (const Item &item : items) {
        if (const std::optional<GridPlacement> placement = grid.place(item.module, item.size))
            result.placed.append(*placement);
        else
            result.overflow.append(item.module);
    }
    return result;
}

Result place(const QList<Item> &items, int columns, int height)
{
    // The span only borrows the list's storage, which outlives this call.
    return place(std::span<const Item>(items.constData(), size_t(items.size())), columns, height);
}

} // namespace GridPacker
