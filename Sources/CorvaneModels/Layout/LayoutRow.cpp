/*
 * Builds card rows, lists a row's modules whichever kind it is, and hashes a row over the fields
 * that equality compares.
 */
#include "LayoutRow.h"

LayoutRow LayoutRow::cards(QList<ModuleID> modules, bool carousel)
{
    // `id` is left out of the initialiser, so its default member initialiser runs and creates a
    // fresh identifier.
    return LayoutRow{.kind = Cards{std::move(modules)}, .carousel = carousel};
}

QList<ModuleID> LayoutRow::modules() const
{
    if (const auto *band = std::get_if<Band>(&kind))
        return {band->module};
    return std::get<Cards>(kind).modules;
}

size_t qHash(const LayoutRow &row, size_t seed) noexcept
{
    size_t hash = qHashMulti(seed, row.id, row.carousel, row.kind.index());
    if (const auto *band = std::get_if<LayoutRow::Band>(&row.kind))
        return qHashMulti(hash, band->module);
    const QList<ModuleID> &modules = std::get<LayoutRow::Cards>(row.kind).modules;
    return qHashRange(modules.cbegin(), modules.cend(), qHashMulti(hash, modules.size()));
}
