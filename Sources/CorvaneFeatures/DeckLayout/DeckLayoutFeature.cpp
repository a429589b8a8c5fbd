// The deck layout: loading, keeping it in step with the visible modules, the one funnel every
// edit passes, edit mode and the heights the panel sizes itself by.
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QSet>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

DeckLayoutFeature::DeckLayoutFeature(FeatureContext context, DeckLayoutInputs inputs, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_inputs(std::move(inputs))
    , m_state(new DeckLayoutState(this))
{
    connect(m_state, &DeckLayoutState::notchLayoutChanged, this, &DeckLayoutFeature::effectiveLayoutChanged);
    connect(m_state, &DeckLayoutState::notchLayoutChanged, this, &DeckLayoutFeature::lyricsBandHeightChanged);
    connect(m_state, &DeckLayoutState::pendingModuleEditorChanged, this, &DeckLayoutFeature::pendingModuleEditorChanged);
    for (auto input : {&DeckLayoutState::notchLayoutChanged, &DeckLayoutState::layoutEditingChanged,
                       &DeckLayoutState::cameraPreviewExpandedChanged})
        connect(m_state, input, this, &DeckLayoutFeature::layoutCardRowsHeightChanged);
}

void DeckLayoutFeature::loadLayout()
{
    const QList<ModuleID> visible = m_inputs.visibleModules();
    // An unreadable layout is copied aside first: the next save replaces it.
    if (const std::optional<NotchLayout> stored =
            SettingsReader(m_context.settings).decodedKeepingUnreadable(SettingKeys::notchLayout))
        m_state->setNotchLayout(stored->replacingDeliveryBand().reconciled(visible));
    else
        m_state->setNotchLayout(NotchLayout::migrated(visible));
}

void DeckLayoutFeature::reconcileLayout()
{
    m_context.traceOperation("reconcileLayout"_L1);
    NotchLayout reconciled = m_state->notchLayout().reconciled(m_inputs.visibleModules());
    if (reconciled == m_state->notchLayout())
        return;
    m_state->setNotchLayout(reconciled);
    saveLayout();
}

void DeckLayoutFeature::saveLayout()
{
    const QByteArray encoded = Json::encodeBytes(m_state->notchLayout());
    if (!encoded.isEmpty())
        m_context.settings.set(SettingKeys::notchLayout, encoded);
}

void DeckLayoutFeature::restoreDefaultLayout()
{
    m_state->setNotchLayout(NotchLayout::migrated(m_inputs.visibleModules()));
}

void DeckLayoutFeature::updateLayout(const Transform &transform)
{
    NotchLayout updated = transform(m_state->notchLayout()).normalized();
    // A drag that ends where it started costs nothing.
    if (updated == m_state->notchLayout())
        return;
    m_state->setNotchLayout(updated);
    Q_EMIT layoutEdited(updated);
    saveLayout();
    m_context.requests.relayout();
}

void DeckLayoutFeature::updateLayout(const NotchLayout &layout)
{
    updateLayout([&layout](const NotchLayout &) { return layout; });
}

void DeckLayoutFeature::resetLayout()
{
    m_context.settings.remove(SettingKeys::notchLayout);
    updateLayout([visible = m_inputs.visibleModules()](const NotchLayout &) { return NotchLayout::migrated(visible); });
}

void DeckLayoutFeature::nudgeModule(ModuleID module, int step)
{
    updateLayout([=](const NotchLayout &layout) { return layout.nudging(module, step); });
}

void DeckLayoutFeature::moveModuleAcrossRows(ModuleID module, int step)
{
    updateLayout([=](const NotchLayout &layout) { return layout.movingAcrossRows(module, step); });
}

void DeckLayoutFeature::resizeModule(ModuleID module, CardSize size)
{
    updateLayout([=](const NotchLayout &layout) { return layout.resizing(module, size); });
}

void DeckLayoutFeature::resizeBand(ModuleID module, qint64 step)
{
    updateLayout([=](const NotchLayout &layout) { return layout.resizingBand(module, step); });
}

void DeckLayoutFeature::setRowCarousel(const QUuid &rowId, bool carousel)
{
    updateLayout([&](const NotchLayout &layout) { return layout.settingCarousel(rowId, carousel); });
}

void DeckLayoutFeature::moveRow(const QUuid &rowId, int step)
{
    const QList<LayoutRow> &rows = m_state->notchLayout().rows;
    const auto found = std::find_if(rows.cbegin(), rows.cend(), [&rowId](const LayoutRow &row) { return row.id == rowId; });
    if (found == rows.cend())
        return;
    const qsizetype target = (found - rows.cbegin()) + step;
    updateLayout([&](const NotchLayout &layout) { return layout.movingRow(rowId, target); });
}

void DeckLayoutFeature::moveModule(ModuleID module, int step)
{
    if (ModuleCatalog::isBand(module)) {
        for (const LayoutRow &row : m_state->notchLayout().rows) {
            if (row.modules() == QList<ModuleID>{module}) {
                moveRow(row.id, step);
                return;
            }
        }
    }
    nudgeModule(module, step);
}

void DeckLayoutFeature::moveModuleToRow(ModuleID module, const QUuid &rowId, qint64 index)
{
    updateLayout([&](const NotchLayout &layout) { return layout.moving(module, rowId, index); });
}

void DeckLayoutFeature::moveModuleToNewRow(ModuleID module)
{
    updateLayout([=](const NotchLayout &layout) { return layout.movingToNewRow(module, layout.rows.size()); });
}

void DeckLayoutFeature::setLayoutEditing(bool editing)
{
    if (editing == m_state->layoutEditing())
        return;
    if (editing)
        setCameraPreviewExpanded(false);
    m_state->setLayoutEditing(editing);
    m_context.requests.relayout();
}

void DeckLayoutFeature::setCameraPreviewExpanded(bool expanded)
{
    if (expanded == m_state->cameraPreviewExpanded())
        return;
    m_state->setCameraPreviewExpanded(expanded);
    m_context.requests.relayout();
}

void DeckLayoutFeature::setPendingModuleEditor(std::optional<ModuleID> module)
{
    m_state->setPendingModuleEditor(module);
}

NotchLayout DeckLayoutFeature::effectiveLayout() const
{
    const QList<ModuleID> visible = m_inputs.visibleModules();
    return m_state->notchLayout().filtered(QSet<ModuleID>(visible.cbegin(), visible.cend()));
}

double DeckLayoutFeature::layoutCardRowsHeight() const
{
    const bool editing = m_state->layoutEditing();
    const std::optional<ModuleID> expanded =
        m_state->cameraPreviewExpanded() ? std::optional<ModuleID>(ModuleID::camera) : std::nullopt;
    const double height = effectiveLayout().cardRowsHeight(expanded, editing);
    return editing ? height + layoutEditBarHeight + layoutNewRowHeight : height;
}

double DeckLayoutFeature::lyricsBandHeight() const
{
    const double height = m_state->notchLayout().bandHeight(ModuleID::lyrics);
    return m_inputs.lyricsFocus() ? std::max<double>(height, DisplayMetrics::lyricsFocusBandHeight) : height;
}

void DeckLayoutFeature::followVisibleModules()
{
    Q_EMIT effectiveLayoutChanged();
    Q_EMIT layoutCardRowsHeightChanged();
}

std::optional<QString> DeckLayoutFeature::layoutPositionDescription(ModuleID module) const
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

#include "moc_DeckLayoutFeature.cpp"
