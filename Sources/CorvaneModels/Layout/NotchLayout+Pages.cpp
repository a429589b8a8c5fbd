#include "NotchLayout.h"

#include "GridOccupancy.h"
#include "GridPacker.h"
#include "LayoutSupport.h"

#include <QtCore/QVarLengthArray>

#include <algorithm>

using LayoutSupport::bit;
using LayoutSupport::ModuleBits;

namespace {

using Items = QVarLengthArray<GridPacker::Item, 16>;

const QList<ModuleID> noModules;

const QList<ModuleID> &cardsOf(const LayoutRow &row)
{
    const auto *cards = std::get_if<LayoutRow::Cards>(&row.kind);
    return cards ? cards->modules : noModules;
}

// The row's cards with their sizes, repeats dropped, and the row's grid height.
int collectItems(const NotchLayout &layout, const QList<ModuleID> &modules, Items &items,
                 std::optional<ModuleID> appended = std::nullopt)
{
    ModuleBits seen;
    int units = 1;
    const auto add = [&](ModuleID module) {
        if (seen.test(bit(module)))
            return;
        seen.set(bit(module));
        const CardSize size = layout.size(module);
        items.append({module, size});
        units = std::max(units, size.height());
    };
    for (ModuleID module : modules)
        add(module);
    if (appended)
        add(*appended);
    return units;
}

// Packs one page from `items` and leaves in it only the cards that did not fit.
template <typename OnPlaced>
void packPage(Items &items, int units, OnPlaced &&onPlaced)
{
    GridOccupancy grid(NotchLayout::columns, units);
    qsizetype kept = 0;
    for (const GridPacker::Item &item : items) {
        if (const std::optional<GridPlacement> placement = grid.place(item.module, item.size))
            onPlaced(*placement);
        else
            items[kept++] = item;
    }
    items.resize(kept);
}

qreal gridHeight(int units)
{
    return units * NotchLayout::unitHeight + (units - 1) * NotchLayout::gap;
}

} // namespace

namespace LayoutSupport {

FirstPage firstPage(const NotchLayout &layout, const QList<ModuleID> &modules,
                    std::optional<ModuleID> appended)
{
    FirstPage page;
    Items items;
    const int units = collectItems(layout, modules, items, appended);
    page.distinctCount = items.size();
    packPage(items, units, [&](const GridPlacement &placement) {
        page.placed.set(bit(placement.module));
        ++page.placedCount;
    });
    return page;
}

qsizetype pageCount(const NotchLayout &layout, const QList<ModuleID> &modules, bool carousel)
{
    Items items;
    const int units = collectItems(layout, modules, items);
    qsizetype count = 0;
    while (!items.isEmpty()) {
        bool placedAny = false;
        packPage(items, units, [&](const GridPlacement &) { placedAny = true; });
        ++count;
        if (!carousel || !placedAny)
            break;
    }
    return count;
}

} // namespace LayoutSupport

int NotchLayout::units(const LayoutRow &row) const
{
    if (const auto *band = std::get_if<LayoutRow::Band>(&row.kind))
        return size(band->module).height();
    int units = 1;
    for (ModuleID module : cardsOf(row))
        units = std::max(units, size(module).height());
    return units;
}

QList<QList<GridPlacement>> NotchLayout::pages(const LayoutRow &row) const
{
    QList<QList<GridPlacement>> pages;
    Items items;
    const int units = collectItems(*this, cardsOf(row), items);
    while (!items.isEmpty()) {
        QList<GridPlacement> page;
        page.reserve(std::min<qsizetype>(items.size(), columns * units));
        packPage(items, units, [&](const GridPlacement &placement) { page.append(placement); });
        const bool empty = page.isEmpty();
        pages.append(std::move(page));
        if (!row.carousel || empty)
            break;
    }
    return pages;
}

qreal NotchLayout::height(const LayoutRow &row, std::optional<ModuleID> expanded, bool allPages) const
{
    if (row.isBand())
        return 0;
    const QList<ModuleID> &modules = cardsOf(row);
    if (allPages && row.carousel) {
        const qsizetype count = std::max<qsizetype>(LayoutSupport::pageCount(*this, modules, true), 1);
        return count * gridHeight(units(row)) + (count - 1) * gap + rowPadding;
    }
    const bool holdsExpanded = expanded && modules.contains(*expanded);
    qreal height = gridHeight(holdsExpanded ? maxRowUnits : units(row)) + rowPadding;
    if (row.carousel && !holdsExpanded && !LayoutSupport::firstPage(*this, modules).holdsAll())
        height += dotsHeight;
    return height;
}

qreal NotchLayout::cardRowsHeight(std::optional<ModuleID> expanded, bool allPages) const
{
    qreal total = 0;
    for (const LayoutRow &row : rows)
        total += height(row, expanded, allPages);
    return total;
}
