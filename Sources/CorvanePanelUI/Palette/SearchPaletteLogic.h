#pragma once

#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

/// What the module search palette lists for a query, and how its highlight moves. Pure: reads
/// only the module catalogue, recomputed on every call (68 modules at most).
namespace SearchPaletteLogic {

/// One heading of the result list with its modules, sorted.
struct Group {
    QString title;
    QList<ModuleID> modules;
    friend bool operator==(const Group &, const Group &) = default;
};

/// The groups in the order the palette shows them.
[[nodiscard]] const QStringList &groupOrder();
/// The query as it is matched: trimmed, lower-cased without regard to the locale, composed
/// (NFC), so canonically equal texts match and nothing else folds.
[[nodiscard]] QString preparedQuery(const QString &query);
/// The modules whose title, else description, else group contains the query, in catalogue
/// order; every module for a blank query.
[[nodiscard]] QList<ModuleID> filtered(const QString &query);
/// The non-empty groups in display order, each sorted by title (code points after NFC, stable).
[[nodiscard]] QList<Group> groups(const QString &query);
/// The rows in the order they are shown and the arrows walk them.
[[nodiscard]] QList<ModuleID> flattened(const QString &query);
/// The highlight after the query changed: kept while still listed, else the first row.
[[nodiscard]] std::optional<ModuleID> keptSelection(std::optional<ModuleID> selected, const QList<ModuleID> &rows);
/// The highlight after an arrow: the first row when none is listed; otherwise `delta` rows
/// on, stopping at both ends. None only for an empty list.
[[nodiscard]] std::optional<ModuleID> movedSelection(std::optional<ModuleID> selected, const QList<ModuleID> &rows,
                                                     int delta);

} // namespace SearchPaletteLogic
