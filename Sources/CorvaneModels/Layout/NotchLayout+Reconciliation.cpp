#include "NotchLayout.h"

#include "LayoutSupport.h"

#include <algorithm>

using LayoutSupport::bit;
using LayoutSupport::ModuleBits;

namespace {

LayoutRow bandRow(ModuleID module)
{
    return LayoutRow{.kind = LayoutRow::Band{module}};
}

ModuleBits bitsOf(const QSet<ModuleID> &modules)
{
    ModuleBits bits;
    for (ModuleID module : modules)
        bits.set(bit(module));
    return bits;
}

// Keeps the bands in `keep` and, in card rows, the cards in `keep`; emptied card rows stay.
QList<LayoutRow> restricted(const QList<LayoutRow> &rows, const ModuleBits &keep)
{
    QList<LayoutRow> kept;
    kept.reserve(rows.size());
    for (const LayoutRow &row : rows) {
        if (const auto *band = std::get_if<LayoutRow::Band>(&row.kind)) {
            if (keep.test(bit(band->module)))
                kept.append(row);
            continue;
        }
        const QList<ModuleID> &modules = std::get<LayoutRow::Cards>(row.kind).modules;
        const bool allKept = std::all_of(modules.cbegin(), modules.cend(),
                                         [&](ModuleID module) { return keep.test(bit(module)); });
        if (allKept) {
            kept.append(row); // shares the list, no copy
            continue;
        }
        QList<ModuleID> remaining;
        for (ModuleID module : modules) {
            if (keep.test(bit(module)))
                remaining.append(module);
        }
        LayoutRow changed = row;
        changed.kind = LayoutRow::Cards{std::move(remaining)};
        kept.append(std::move(changed));
    }
    return kept;
}

} // namespace

NotchLayout NotchLayout::migrated(const QList<ModuleID> &modules)
{
    NotchLayout layout;
    QList<ModuleID> cards;
    ModuleBits seen;
    for (ModuleID module : modules) {
        if (seen.test(bit(module)))
            continue;
        seen.set(bit(module));
        if (ModuleCatalog::isBand(module))
            layout.rows.append(bandRow(module));
        else
            cards.append(module);
    }
    if (!cards.isEmpty())
        layout.rows.append(LayoutRow::cards(std::move(cards), true));
    return layout;
}

NotchLayout NotchLayout::replacingDeliveryBand() const
{
    const auto found = std::find_if(rows.cbegin(), rows.cend(), [](const LayoutRow &row) {
        const auto *band = std::get_if<LayoutRow::Band>(&row.kind);
        return band && band->module == ModuleID::workflows;
    });
    if (found == rows.cend())
        return *this;
    // A successor the user already placed keeps its place: the band would otherwise take it
    // from its row (the first occurrence wins), leaving gaps where the user had it.
    ModuleBits placed;
    for (const LayoutRow &row : rows) {
        if (const auto *cards = std::get_if<LayoutRow::Cards>(&row.kind)) {
            for (ModuleID module : cards->modules)
                placed.set(bit(module));
        }
    }
    QList<ModuleID> missing = ModuleCatalog::deliveryModules();
    missing.removeIf([&placed](ModuleID module) { return placed.test(bit(module)); });
    NotchLayout result = *this;
    const qsizetype index = found - rows.cbegin();
    if (missing.isEmpty())
        result.rows.removeAt(index);
    else
        result.rows[index] = LayoutRow::cards(std::move(missing));
    return result;
}

NotchLayout NotchLayout::deduplicated() const
{
    NotchLayout result = *this;
    result.rows.clear();
    result.rows.reserve(rows.size());
    ModuleBits seen;
    for (const LayoutRow &row : rows) {
        if (const auto *band = std::get_if<LayoutRow::Band>(&row.kind)) {
            if (!seen.test(bit(band->module))) {
                seen.set(bit(band->module));
                result.rows.append(row);
            }
            continue;
        }
        const QList<ModuleID> &modules = std::get<LayoutRow::Cards>(row.kind).modules;
        QList<ModuleID> retained;
        retained.reserve(modules.size());
        for (ModuleID module : modules) {
            if (!seen.test(bit(module))) {
                seen.set(bit(module));
                retained.append(module);
            }
        }
        if (retained.size() == modules.size()) {
            result.rows.append(row);
        } else {
            LayoutRow changed = row;
            changed.kind = LayoutRow::Cards{std::move(retained)};
            result.rows.append(std::move(changed));
        }
    }
    return result;
}

void NotchLayout::append(ModuleID module, qsizetype rowIndex)
{
    auto *cards = std::get_if<LayoutRow::Cards>(&rows[rowIndex].kind);
    Q_ASSERT(cards);
    if (cards)
        cards->modules.append(module);
}

NotchLayout NotchLayout::reconciled(const QList<ModuleID> &visible) const
{
    ModuleBits visibleBits;
    for (ModuleID module : visible)
        visibleBits.set(bit(module));

    NotchLayout result = deduplicated();
    result.rows = restricted(result.rows, visibleBits);

    ModuleBits present;
    for (const LayoutRow &row : std::as_const(result.rows)) {
        if (const auto *band = std::get_if<LayoutRow::Band>(&row.kind)) {
            present.set(bit(band->module));
            continue;
        }
        for (ModuleID module : std::get<LayoutRow::Cards>(row.kind).modules)
            present.set(bit(module));
    }

    for (ModuleID module : visible) {
        if (present.test(bit(module)))
            continue;
        present.set(bit(module)); // a module listed twice is placed once
        if (ModuleCatalog::isBand(module)) {
            result.rows.append(bandRow(module));
            continue;
        }
        bool placed = false;
        for (qsizetype index = result.rows.size() - 1; index >= 0 && !placed; --index) {
            const LayoutRow &row = result.rows.at(index);
            const auto *cards = std::get_if<LayoutRow::Cards>(&row.kind);
            if (!cards)
                continue;
            bool accepts = row.carousel;
            if (!accepts) {
                // The extended row must place as many cards as it holds.
                accepts = LayoutSupport::firstPage(result, cards->modules, module).placedCount
                    == cards->modules.size() + 1;
            }
            if (accepts) {
                result.append(module, index);
                placed = true;
            }
        }
        if (!placed)
            result.rows.append(LayoutRow::cards({module}));
    }
    return result.normalized();
}

NotchLayout NotchLayout::filtered(const QSet<ModuleID> &modules) const
{
    NotchLayout result = *this;
    result.rows = restricted(rows, bitsOf(modules));
    result.rows.removeIf([](const LayoutRow &row) {
        const auto *cards = std::get_if<LayoutRow::Cards>(&row.kind);
        return cards && cards->modules.isEmpty();
    });
    return result;
}
