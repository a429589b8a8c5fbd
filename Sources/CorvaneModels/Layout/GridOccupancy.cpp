/*
 * Finds room for cards by testing candidate positions against the rectangles already placed. Each
 * success records a rectangle and lowers the free cell count, so results depend on the order of
 * calls.
 */
#include "GridOccupancy.h"

#include <algorithm>

GridOccupancy::GridOccupancy(int columns, int height)
    : m_columns(std::max(columns, 0)),
      m_height(std::max(height, 0)),
      m_freeCells(qint64(m_columns) * m_height)
{
}

std::optional<GridPlacement> GridOccupancy::place(ModuleID module, CardSize size)
{
    const int width = std::min(size.width(), m_columns);
    const int height = std::min(size.height(), m_height);
    // Too few free cells rules a card out without a scan; enough cells may still be scattered, so
    // the scan decides.
    if (width < 1 || height < 1 || qint64(width) * height > m_freeCells)
        return std::nullopt;

    for (int row = 0; row <= m_height - height; ++row) {
        int column = 0;
        while (column <= m_columns - width) {
            const Rect *blocking = nullptr;
            for (const Rect &taken : m_taken) {
                // Half-open ranges: a card at column 0 of width 2 covers columns 0 and 1, so one
                // starting at column 2 only touches it.
                if (taken.column < column + width && column < taken.column + taken.width
                    && taken.row < row + height && row < taken.row + taken.height) {
                    blocking = &taken;
                    break;
                }
            }
            if (!blocking) {
                m_taken.append({column, row, width, height});
                m_freeCells -= qint64(width) * height;
                return GridPlacement{module, column, row, CardSize(width, height)};
            }
            // Every position that still overlaps this card is skipped at once.
            column = blocking->column + blocking->width;
        }
    }
    return std::nullopt;
}
