#include "NotchLayout.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "LayoutSupport.h"

#include <algorithm>
#include <array>

namespace LayoutSupport {

const QString &storedKey(ModuleID module)
{
    static const auto keys = [] {
        std::array<QString, std::size_t(EnumTable<ModuleID>::count)> made;
        for (ModuleID each : ModuleCatalog::allCases())
            made[bit(each)] = ModuleCatalog::id(each);
        return made;
    }();
    return keys[bit(module)];
}

} // namespace LayoutSupport

using LayoutSupport::storedKey;

CardSize NotchLayout::size(ModuleID module) const
{
    if (!sizes.isEmpty()) {
        const auto found = sizes.constFind(storedKey(module));
        if (found != sizes.cend())
            return *found;
    }
    return ModuleCatalog::defaultCardSize(module);
}

int NotchLayout::bandStep(ModuleID module) const
{
    const qsizetype steps = DisplayMetrics::bandHeights(module).size();
    const qint64 stored = bandSteps ? bandSteps->value(storedKey(module), 0) : 0;
    return int(std::clamp<qint64>(stored, 0, std::max<qint64>(steps - 1, 0)));
}

qreal NotchLayout::bandHeight(ModuleID module) const
{
    return DisplayMetrics::bandHeights(module).value(bandStep(module), 0);
}

QList<ModuleID> NotchLayout::orderedModules() const
{
    QList<ModuleID> modules;
    for (const LayoutRow &row : rows)
        modules.append(row.modules());
    return modules;
}

std::optional<qsizetype> NotchLayout::rowIndex(ModuleID module) const
{
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const LayoutRow::Kind &kind = rows.at(index).kind;
        if (const auto *band = std::get_if<LayoutRow::Band>(&kind)) {
            if (band->module == module)
                return index;
        } else if (std::get<LayoutRow::Cards>(kind).modules.contains(module)) {
            return index;
        }
    }
    return std::nullopt;
}

NotchLayout NotchLayout::resizingBand(ModuleID module, qint64 step) const
{
    const qsizetype steps = DisplayMetrics::bandHeights(module).size();
    if (!ModuleCatalog::isBand(module) || steps <= 1)
        return *this;
    QMap<QString, qint64> chosen = bandSteps.value_or(QMap<QString, qint64>());
    const qint64 limited = std::clamp<qint64>(step, 0, steps - 1);
    if (limited == 0)
        chosen.remove(storedKey(module));
    else
        chosen.insert(storedKey(module), limited);
    NotchLayout result = *this;
    result.bandSteps = chosen.isEmpty() ? std::nullopt : std::optional(chosen);
    return result;
}

qsizetype NotchLayout::indexOfRow(const QUuid &rowId) const
{
    const auto found = std::find_if(rows.cbegin(), rows.cend(),
                                    [&](const LayoutRow &row) { return row.id == rowId; });
    return found == rows.cend() ? -1 : found - rows.cbegin();
}

size_t qHash(const NotchLayout &layout, size_t seed) noexcept
{
    size_t hash = qHashRange(layout.rows.cbegin(), layout.rows.cend(), seed);
    for (auto it = layout.sizes.cbegin(); it != layout.sizes.cend(); ++it)
        hash = qHashMulti(hash, it.key(), it.value());
    hash = qHashMulti(hash, layout.bandSteps.has_value());
    if (layout.bandSteps) {
        for (auto it = layout.bandSteps->cbegin(); it != layout.bandSteps->cend(); ++it)
            hash = qHashMulti(hash, it.key(), it.value());
    }
    return hash;
}
