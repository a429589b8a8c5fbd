/*
 * Implements the deck's edits as functions that leave this layout untouched and return a changed
 * copy. Most card edits take the module out with removing(), put it back elsewhere and finish with
 * normalized(), which drops empty card rows and splits overfull ones. Nudging chooses between a
 * move within the row and one across rows.
 */
#include "NotchLayout.h"

#include "LayoutSupport.h"

#include <algorithm>

using LayoutSupport::bit;

namespace {

// Gives write access to a row's card list, or null for a band; callers that dereference the result
// have already ruled out a band.
QList<ModuleID> *cardsOf(LayoutRow &row)
{
    auto *cards = std::get_if<LayoutRow::Cards>(&row.kind);
    return cards ? &cards->modules : nullptr;
}

} // namespace

NotchLayout NotchLayout::normalized() const
{
    NotchLayout result = *this;
    QList<LayoutRow> &rows = result.rows;
    qsizetype index = 0;
    while (index < rows.size()) {
        const LayoutRow &row = rows.at(index);
        const auto *cards = std::get_if<LayoutRow::Cards>(&row.kind);
        if (!cards) {
            ++index;
            continue;
        }
        if (cards->modules.isEmpty()) {
            // The index stays put, since the next row has just slid into this position.
            rows.removeAt(index);
            continue;
        }
        // A carousel row pages its extra cards sideways, so it is never split.
        if (row.carousel) {
            ++index;
            continue;
        }
        const LayoutSupport::FirstPage page = LayoutSupport::firstPage(result, cards->modules);
        const auto onPage = [&](ModuleID module) { return page.placed.test(bit(module)); };
        if (std::all_of(cards->modules.cbegin(), cards->modules.cend(), onPage)) {
            ++index;
            continue;
        }
        QList<ModuleID> kept;
        QList<ModuleID> moved;
        // Both lists keep the user's order. With three columns and four 1×1 cards A, B, C, D, the
        // row keeps A, B, C and D moves to a new row directly below.
        for (ModuleID module : cards->modules)
            (onPage(module) ? kept : moved).append(module);
        *cardsOf(rows[index]) = std::move(kept);
        // `row` and `cards` point into the list being changed, so they must not be read after
        // this. The new row is examined in its turn and may split again.
        rows.insert(index + 1, LayoutRow::cards(std::move(moved)));
        // The kept row is examined again: without its tallest card its grid can be lower,
        // and a card that fitted beside that card may no longer fit. Each pass keeps fewer
        // cards (the first always fits), so this ends.
    }
    return result;
}

// Takes out every occurrence of the module but leaves emptied rows in place, so row indexes found
// before the call still fit the result. The callers here rely on that and normalise afterwards.
NotchLayout NotchLayout::removing(ModuleID module) const
{
    NotchLayout result = *this;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const auto *cards = std::get_if<LayoutRow::Cards>(&rows.at(index).kind);
        if (cards && cards->modules.contains(module))
            cardsOf(result.rows[index])->removeAll(module);
    }
    return result;
}

NotchLayout NotchLayout::moving(ModuleID module, const QUuid &rowId, qsizetype index) const
{
    if (ModuleCatalog::isBand(module))
        return *this;
    const qsizetype target = indexOfRow(rowId);
    if (target < 0 || rows.at(target).isBand())
        return *this;
    // `index` counts positions after the removal: moving A to 1 in [A, B, C] leaves [B, C] first
    // and then gives [B, A, C].
    NotchLayout result = removing(module);
    QList<ModuleID> &modules = *cardsOf(result.rows[target]);
    modules.insert(std::clamp<qsizetype>(index, 0, modules.size()), module);
    // If the target row is now too full, the cards that no longer fit go to a new row below it.
    return result.normalized();
}

NotchLayout NotchLayout::movingToNewRow(ModuleID module, qsizetype index) const
{
    if (ModuleCatalog::isBand(module))
        return *this;
    // A negative index (no caller passes one) counts as the top.
    const qsizetype anchor = std::max<qsizetype>(index, 0);
    // The row to insert before is remembered by identifier; an index past the last row means the
    // new row goes at the end.
    const std::optional<QUuid> anchorId =
        anchor < rows.size() ? std::optional(rows.at(anchor).id) : std::nullopt;
    NotchLayout result = removing(module);
    const qsizetype position = anchorId ? result.indexOfRow(*anchorId) : result.rows.size();
    result.rows.insert(position, LayoutRow::cards({module}));
    // When the module was alone in its old row, that row is now empty and is dropped here, so the
    // card ends up in a row with a new identifier.
    return result.normalized();
}

NotchLayout NotchLayout::movingRow(const QUuid &rowId, qsizetype position) const
{
    const qsizetype from = indexOfRow(rowId);
    if (from < 0)
        return *this;
    NotchLayout result = *this;
    LayoutRow row = result.rows.takeAt(from);
    // The position counts rows without the one taken out: A moved to 1 in [A, B, C] gives [B, A,
    // C]. Reordering changes no row's cards, so nothing needs normalising.
    result.rows.insert(std::clamp<qsizetype>(position, 0, result.rows.size()), std::move(row));
    return result;
}

NotchLayout NotchLayout::resizing(ModuleID module, CardSize size) const
{
    if (ModuleCatalog::isBand(module))
        return *this;
    NotchLayout result = *this;
    // The default size is stored as no entry, so the map holds only sizes that differ from it once
    // set here.
    if (size == ModuleCatalog::defaultCardSize(module))
        result.sizes.remove(LayoutSupport::storedKey(module));
    else
        result.sizes.insert(LayoutSupport::storedKey(module), size);
    return result.normalized();
}

NotchLayout NotchLayout::settingCarousel(const QUuid &rowId, bool carousel) const
{
    const qsizetype index = indexOfRow(rowId);
    if (index < 0 || rows.at(index).isBand())
        return *this;
    NotchLayout result = *this;
    result.rows[index].carousel = carousel;
    // Switching the carousel off can split the row, as its further pages become rows of their own.
    return result.normalized();
}

NotchLayout NotchLayout::nudging(ModuleID module, int step) const
{
    const std::optional<qsizetype> row = rowIndex(module);
    if (!row)
        return *this;
    const QList<ModuleID> modules = rows.at(*row).modules();
    // In [A, B, C], nudging A by 1 targets 1 and stays in the row; nudging C by 1 targets 3, past
    // the end, and leaves it.
    const qsizetype target = modules.indexOf(module) + qsizetype(step);
    if (target < 0 || target >= modules.size())
        return movingAcrossRows(module, step < 0 ? -1 : 1);
    return moving(module, rows.at(*row).id, target);
}

NotchLayout NotchLayout::movingAcrossRows(ModuleID module, int direction) const
{
    const std::optional<qsizetype> row = rowIndex(module);
    if (!row || direction == 0)
        return *this;
    // Bands are passed over until the nearest card row is found. The card enters at the edge it
    // comes from: at the end when moving up, at the start when moving down.
    for (qsizetype index = *row + direction; index >= 0 && index < rows.size(); index += direction) {
        const auto *cards = std::get_if<LayoutRow::Cards>(&rows.at(index).kind);
        if (cards)
            return moving(module, rows.at(index).id, direction < 0 ? cards->modules.size() : 0);
    }
    // With no card row that way, the card gets a row of its own next to its current one: from row
    // 2, down inserts at 3 and up at 2. A card already alone stays where it is, as a new row would
    // only replace its old one.
    const auto *own = std::get_if<LayoutRow::Cards>(&rows.at(*row).kind);
    if (own && own->modules.size() > 1)
        return movingToNewRow(module, direction < 0 ? *row : *row + 1);
    return *this;
}
