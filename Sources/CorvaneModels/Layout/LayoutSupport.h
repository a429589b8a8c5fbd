#pragma once

#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <bitset>
#include <cstddef>
#include <optional>

struct NotchLayout;

/// Shared steps of the layout operations, kept out of NotchLayout's interface.
namespace LayoutSupport {

/// A set of modules as one bit per module: no allocation, cheap to copy.
using ModuleBits = std::bitset<std::size_t(EnumTable<ModuleID>::count)>;

[[nodiscard]] inline std::size_t bit(ModuleID module)
{
    return std::size_t(module);
}

/// The module's raw value, made once, so map lookups need no new string.
[[nodiscard]] const QString &storedKey(ModuleID module);

/// What the first page of a card list holds (repeated modules counted once).
struct FirstPage {
    ModuleBits placed;
    qsizetype placedCount = 0;
    qsizetype distinctCount = 0;

    /// Every distinct module is on the page.
    [[nodiscard]] bool holdsAll() const { return placedCount == distinctCount; }
};

/// Packs the first page of `modules`, followed by `appended` when given, with the layout's
/// sizes, as pages() does.
[[nodiscard]] FirstPage firstPage(const NotchLayout &layout, const QList<ModuleID> &modules,
                                  std::optional<ModuleID> appended = std::nullopt);

/// How many pages pages() gives for a card row with these modules.
[[nodiscard]] qsizetype pageCount(const NotchLayout &layout, const QList<ModuleID> &modules, bool carousel);

} // namespace LayoutSupport
