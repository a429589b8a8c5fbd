/*
 * Computes card frames and grid sizes from the layout's unit height, gap and column count. A frame
 * takes its column width from the bounds it is given, while its height follows the fixed unit
 * rows.
 */
#include "CardGridGeometry.h"

#include "CorvaneModels/Layout/NotchLayout.h"

namespace CardGridGeometry {

qreal height(int units)
{
    // There is one gap fewer than there are rows: two rows give 113 * 2 + 6 = 232.
    return NotchLayout::unitHeight * units + NotchLayout::gap * (units - 1);
}

QSizeF sizeThatFits(std::optional<qreal> proposedWidth, int units)
{
    return {proposedWidth.value_or(openWidth), height(units)};
}

qreal columnWidth(qreal width)
{
    constexpr int columns = NotchLayout::columns;
    return (width - (columns - 1) * NotchLayout::gap) / columns;
}

QRectF frame(const GridPlacement &placement, const QRectF &bounds)
{
    const qreal column = columnWidth(bounds.width());
    const int wide = placement.size.width();
    const int tall = placement.size.height();
    // A card spans the gaps it covers. In 360 points a column is (360 - 12) / 3 = 116, so a card
    // two wide at column 1 starts at 122 and is 116 * 2 + 6 = 238 wide.
    return {bounds.x() + (column + NotchLayout::gap) * placement.column,
            bounds.y() + (NotchLayout::unitHeight + NotchLayout::gap) * placement.row,
            column * wide + NotchLayout::gap * (wide - 1), NotchLayout::unitHeight * tall + NotchLayout::gap * (tall - 1)};
}

const GridPlacement &defaultPlacement()
{
    static const GridPlacement placement{ModuleID::clock, 0, 0, CardSize(1, 1)};
    return placement;
}

} // namespace CardGridGeometry
#include "moc_DeckCardSize.cpp"
#include "moc_DeckEditMotion.cpp"
#include "moc_DeckLayoutTarget.cpp"
#include "moc_DeckPage.cpp"
#include "moc_DeckPlacement.cpp"
#include "moc_DeckRow.cpp"
#include "moc_DeckSizeChoice.cpp"
#include "moc_DeckSizeMenu.cpp"
