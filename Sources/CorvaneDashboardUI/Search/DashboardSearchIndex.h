#pragma once

#include "DashboardSearchEntry.h"

#include <QtCore/QList>

/// The settings search behind the Dashboard's "Search settings" field: a fixed index of the
/// places where settings live, one row per searched module, and the ranking of the hits.
namespace DashboardSearchIndex {

/// The fixed rows, in table order; built once, on first use, with the texts of that moment.
[[nodiscard]] const QList<DashboardSearchEntry> &staticEntries();
/// The row of one module: its title, "Extensions", its description and group as keywords.
[[nodiscard]] const DashboardSearchEntry &moduleEntry(ModuleID module);
/// The hits for `query` among the fixed rows offered for `modules`, the rows of `modules` and
/// the settings of their editor sheets, best first; rows of equal score in title order, fixed
/// rows before module rows and module rows before settings on a tie.
[[nodiscard]] QList<DashboardSearchEntry> results(QStringView query, const QList<ModuleID> &modules);

} // namespace DashboardSearchIndex
