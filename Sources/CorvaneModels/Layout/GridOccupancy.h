#pragma once

#include "GridPlacement.h"

#include <QtCore/QVarLengthArray>

#include <optional>

/// The taken cells of one grid while it is packed first fit. Keeps the placed rectangles
/// rather than a cell per grid position, so it needs no allocation for a deck page and stays
/// small whatever the grid's dimensions.
class GridOccupancy
{
public:
    /// An empty grid; with no columns or no rows nothing ever fits.
    GridOccupancy(int columns, int height);

    /// Places a card at the first free position in reading order (topmost grid row, then
    /// leftmost column), its size clipped to the grid; nothing when no position is free.
    [[nodiscard]] std::optional<GridPlacement> place(ModuleID module, CardSize size);

private:
    struct Rect {
        int column;
        int row;
        int width;
        int height;
    };

    int m_columns;
    int m_height;
    qint64 m_freeCells;
    QVarLengthArray<Rect, 8> m_taken;
};
