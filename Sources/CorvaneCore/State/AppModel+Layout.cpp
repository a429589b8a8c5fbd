// The deck layout in the model: loading, keeping it in step with the visible modules, the one
// funnel every edit passes, edit mode and the heights the panel sizes itself by.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Settings/SettingsReader.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {


/// `order` rearranged so the modules the layout holds follow the layout's order, each in one
/// of their slots; modules the layout does not hold (switched off) keep theirs. A module
/// listed twice in `order` keeps only its first slot.
QList<ModuleID> orderFollowingLayout(const QList<ModuleID> &order, const NotchLayout &layout)
{
    QList<ModuleID> once;
    QSet<ModuleID> inOrder;
    for (ModuleID module : order) {
        if (!inOrder.contains(module)) {
            inOrder.insert(module);
            once.append(module);
        }
    }
    QList<ModuleID> queue;
    QSet<ModuleID> laidOut;
    for (ModuleID module : layout.orderedModules()) {
        if (inOrder.contains(module) && !laidOut.contains(module))
            queue.append(module);
        laidOut.insert(module);
    }
    // Both sides hold each module of order ∩ layout once, so the queue lasts exactly.
    qsizetype next = 0;
    for (ModuleID &slot : once) {
        if (laidOut.contains(slot))
            slot = queue.at(next++);
    }
    Q_ASSERT(next == queue.size());
    return once;
}

} // namespace

void AppModel::loadLayout()
{
    const QList<ModuleID> visible = visibleModules();
    // An unreadable layout is copied aside first: the next save replaces it.
    if (const std::optional<NotchLayout> stored =
            SettingsReader(defaults()).decodedKeepingUnreadable(SettingKeys::notchLayout))
        setNotchLayout(stored->replacingDeliveryBand().reconciled(visible));
    else
        setNotchLayout(NotchLayout::migrated(visible));
}

void AppModel::reconcileLayout()
{
    trace("reconcileLayout"_L1);
    NotchLayout reconciled = notchLayout().reconciled(visibleModules());
    if (reconciled == notchLayout())
        return;
    setNotchLayout(reconciled);
    saveLayout();
}

void AppModel::saveLayout()
{
    const QByteArray encoded = Json::encodeBytes(notchLayout());
    if (!encoded.isEmpty())
        defaults().set(SettingKeys::notchLayout, encoded);
}

void AppModel::updateLayout(const LayoutTransform &transform)
{
    NotchLayout updated = transform(notchLayout()).normalized();
    // A drag that ends where it started costs nothing.
    if (updated == notchLayout())
        return;
    setNotchLayout(updated);
    const QList<ModuleID> order = orderFollowingLayout(moduleOrder(), updated);
    if (order != moduleOrder()) {
        setModuleOrder(order);
        storeModules(SettingKeys::moduleOrder, order);
    }
    saveLayout();
    Q_EMIT layoutChanged();
}

void AppModel::updateLayout(const NotchLayout &layout)
{
    updateLayout([&layout](const NotchLayout &) { return layout; });
}

void AppModel::resetLayout()
{
    defaults().remove(SettingKeys::notchLayout);
    updateLayout([visible = visibleModules()](const NotchLayout &) { return NotchLayout::migrated(visible); });
}

void AppModel::nudgeModule(ModuleID module, int step)
{
    updateLayout([=](const NotchLayout &layout) { return layout.nudging(module, step); });
}

void AppModel::moveModuleAcrossRows(ModuleID module, int step)
{
    updateLayout([=](const NotchLayout &layout) { return layout.movingAcrossRows(module, step); });
}

void AppModel::resizeModule(ModuleID module, CardSize size)
{
    updateLayout([=](const NotchLayout &layout) { return layout.resizing(module, size); });
}

void AppModel::resizeBand(ModuleID module, qint64 step)
{
    updateLayout([=](const NotchLayout &layout) { return layout.resizingBand(module, step); });
}

void AppModel::setRowCarousel(const QUuid &rowId, bool carousel)
{
    updateLayout([&](const NotchLayout &layout) { return layout.settingCarousel(rowId, carousel); });
}

void AppModel::moveRow(const QUuid &rowId, int step)
{
    const QList<LayoutRow> &rows = notchLayout().rows;
    const auto found = std::find_if(rows.cbegin(), rows.cend(), [&rowId](const LayoutRow &row) { return row.id == rowId; });
    if (found == rows.cend())
        return;
    const qsizetype target = (found - rows.cbegin()) + step;
    updateLayout([&](const NotchLayout &layout) { return layout.movingRow(rowId, target); });
}

void AppModel::moveModuleToRow(ModuleID module, const QUuid &rowId, qint64 index)
{
    updateLayout([&](const NotchLayout &layout) { return layout.moving(module, rowId, index); });
}

void AppModel::moveModuleToNewRow(ModuleID module)
{
    updateLayout([=](const NotchLayout &layout) { return layout.movingToNewRow(module, layout.rows.size()); });
}

void AppModel::setLayoutEditing(bool editing)
{
    if (editing == layoutEditing())
        return;
    if (editing)
        setCameraPreviewExpanded(false);
    AppModelState::setLayoutEditing(editing);
    Q_EMIT layoutChanged();
}

std::optional<QString> AppModel::layoutPositionDescription(ModuleID module) const
{
    const NotchLayout drawn = effectiveLayout();
    const std::optional<qsizetype> row = drawn.rowIndex(module);
    if (!row)
        return std::nullopt;
    const LayoutRow &holding = drawn.rows.at(*row);
    const qsizetype position = holding.modules().indexOf(module);
    if (position < 0)
        return std::nullopt;
    if (holding.isBand())
        return localized(CORVANE_TR_NOOP("Row %1")).arg(*row + 1);
    const CardSize size = drawn.size(module);
    return localized(CORVANE_TR_NOOP("Row %1, position %2, %3 by %4"))
        .arg(*row + 1)
        .arg(position + 1)
        .arg(size.width())
        .arg(size.height());
}

NotchLayout AppModel::effectiveLayout() const
{
    const QList<ModuleID> visible = visibleModules();
    return notchLayout().filtered(QSet<ModuleID>(visible.cbegin(), visible.cend()));
}

double AppModel::lyricsBandHeight() const
{
    const double height = notchLayout().bandHeight(ModuleID::lyrics);
    return m_lyrics->state()->showsLyricsFocus() ? std::max<double>(height, DisplayMetrics::lyricsFocusBandHeight) : height;
}

double AppModel::layoutCardRowsHeight() const
{
    const std::optional<ModuleID> expanded =
        cameraPreviewExpanded() ? std::optional<ModuleID>(ModuleID::camera) : std::nullopt;
    const double height = effectiveLayout().cardRowsHeight(expanded, layoutEditing());
    return layoutEditing() ? height + layoutEditBarHeight + layoutNewRowHeight : height;
}
