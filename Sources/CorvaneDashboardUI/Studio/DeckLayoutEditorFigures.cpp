#include "DeckLayoutEditorFigures.h"

#include "CorvanePlatform/State/StatePropertyWatch.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"
#include "CorvanePlatform/Localization/Localization.h"

#include <QtCore/QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

std::optional<ModuleID> moduleOf(const QString &raw)
{
    return fromRaw<ModuleID>(QStringView(raw));
}

QUuid rowOf(const QString &id)
{
    return QUuid::fromString(id);
}

QString rowText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QList<NotchPreviewTile> chipsOf(const QList<GridPlacement> &page)
{
    QList<NotchPreviewTile> chips;
    for (const GridPlacement &placement : page) {
        chips.append({.module = toRaw(placement.module),
                      .title = ModuleCatalog::title(placement.module),
                      .symbol = ModuleCatalog::symbol(placement.module),
                      .column = placement.column,
                      .row = placement.row,
                      .width = int(placement.size.width()),
                      .height = int(placement.size.height())});
    }
    return chips;
}

} // namespace

DeckLayoutEditorFigures::DeckLayoutEditorFigures(QObject *parent)
    : QObject(parent)
{
}

void DeckLayoutEditorFigures::setPanel(PanelPresentationFeature *panel)
{
    if (m_panel == panel)
        return;
    m_panel = panel;
    Q_EMIT panelChanged();
}

void DeckLayoutEditorFigures::setLayout(DeckLayoutFeature *layout)
{
    if (m_layout == layout)
        return;
    m_layout = layout;
    StatePropertyWatch::followSignalsUntil(m_layoutConnections, this, layout, [this] { setLayout(nullptr); },
                                           &DeckLayoutFeature::effectiveLayoutChanged);
    Q_EMIT layoutChanged();
    Q_EMIT changed();
}

NotchLayout DeckLayoutEditorFigures::effectiveLayout() const
{
    return m_layout ? m_layout->effectiveLayout() : NotchLayout{};
}

bool DeckLayoutEditorFigures::empty() const
{
    return effectiveLayout().rows.isEmpty();
}

QList<LayoutEditorRowFigures> DeckLayoutEditorFigures::rows() const
{
    const NotchLayout layout = effectiveLayout();
    QList<LayoutEditorRowFigures> rows;
    for (qsizetype index = 0; index < layout.rows.size(); ++index) {
        const LayoutRow &row = layout.rows.at(index);
        LayoutEditorRowFigures entry{
            .id = rowText(row.id),
            .index = int(index),
            .carousel = row.carousel,
            .units = layout.units(row),
            .upDisabled = index == 0,
            .downDisabled = index + 1 == layout.rows.size(),
        };
        if (row.isBand()) {
            const ModuleID band = row.modules().constFirst();
            entry.band = toRaw(band);
            entry.title = ModuleCatalog::title(band);
            entry.symbol = ModuleCatalog::symbol(band);
            entry.bandLabel =
                localized(CORVANE_TR_NOOP("%1, full-width band, row %2")).arg(ModuleCatalog::title(band)).arg(index + 1);
            entry.bandPicker = DisplayMetrics::bandHeights(band).size() >= 2;
            entry.bandStep = layout.bandStep(band);
        } else {
            const QList<QList<GridPlacement>> pages = layout.pages(row);
            for (qsizetype page = 0; page < pages.size(); ++page) {
                const bool labelled = row.carousel && pages.size() > 1;
                entry.pages.append({.label = labelled ? localized(CORVANE_TR_NOOP("Page ")) + QString::number(page + 1) : QString(),
                                    .chips = chipsOf(pages.at(page))});
            }
        }
        rows.append(entry);
    }
    return rows;
}

qreal DeckLayoutEditorFigures::gridHeight(int units)
{
    return unit * units + gap * (units - 1);
}

QRectF DeckLayoutEditorFigures::chipRect(qreal gridWidth, int column, int row, int width, int height)
{
    const qreal columnWidth = (gridWidth - (columns - 1) * gap) / columns;
    return {(columnWidth + gap) * column, (unit + gap) * row, columnWidth * width + gap * (width - 1),
            unit * height + gap * (height - 1)};
}

bool DeckLayoutEditorFigures::accepts(const QString &text)
{
    const std::optional<ModuleID> module = moduleOf(text);
    return module && !ModuleCatalog::isBand(*module);
}

bool DeckLayoutEditorFigures::dropOnRow(const QString &text, const QString &rowId)
{
    if (!accepts(text) || !m_layout)
        return false;
    const QUuid id = rowOf(rowId);
    const NotchLayout layout = effectiveLayout();
    // The end of the row as the editor shows it.
    const auto row = std::find_if(layout.rows.cbegin(), layout.rows.cend(), [&](const LayoutRow &each) { return each.id == id; });
    const qint64 end = row == layout.rows.cend() ? 0 : row->modules().size();
    m_layout->moveModuleToRow(*moduleOf(text), id, end);
    return true;
}

bool DeckLayoutEditorFigures::dropOnChip(const QString &text, const QString &target)
{
    if (!accepts(text) || !m_layout)
        return false;
    const std::optional<ModuleID> onto = moduleOf(target);
    if (!onto)
        return true;
    for (const LayoutRow &row : effectiveLayout().rows) {
        const qsizetype position = row.modules().indexOf(*onto);
        if (position >= 0) {
            m_layout->moveModuleToRow(*moduleOf(text), row.id, position);
            break;
        }
    }
    return true;
}

bool DeckLayoutEditorFigures::dropOnNewRow(const QString &text)
{
    if (!accepts(text) || !m_layout)
        return false;
    m_layout->moveModuleToNewRow(*moduleOf(text));
    return true;
}

QList<LayoutEditorSizeOption> DeckLayoutEditorFigures::sizeOptions(const QString &module) const
{
    const std::optional<ModuleID> id = moduleOf(module);
    const CardSize current = id ? effectiveLayout().size(*id) : CardSize();
    QList<LayoutEditorSizeOption> options;
    for (const CardSize &preset : CardSize::presets()) {
        options.append({.label = preset.label(),
                        .width = int(preset.width()),
                        .height = int(preset.height()),
                        .current = id && preset == current});
    }
    return options;
}

void DeckLayoutEditorFigures::resize(const QString &module, int width, int height)
{
    if (const std::optional<ModuleID> id = moduleOf(module); id && m_layout)
        m_layout->resizeModule(*id, CardSize(width, height));
}

void DeckLayoutEditorFigures::nudge(const QString &module, int step)
{
    if (const std::optional<ModuleID> id = moduleOf(module); id && m_layout)
        m_layout->nudgeModule(*id, step);
}

void DeckLayoutEditorFigures::moveAcrossRows(const QString &module, int step)
{
    if (const std::optional<ModuleID> id = moduleOf(module); id && m_layout)
        m_layout->moveModuleAcrossRows(*id, step);
}

void DeckLayoutEditorFigures::moveRow(const QString &rowId, int step)
{
    if (m_layout)
        m_layout->moveRow(rowOf(rowId), step);
}

void DeckLayoutEditorFigures::resizeBand(const QString &module, int step)
{
    if (const std::optional<ModuleID> id = moduleOf(module); id && m_layout)
        m_layout->resizeBand(*id, step);
}

void DeckLayoutEditorFigures::setCarousel(const QString &rowId, bool carousel)
{
    if (m_layout)
        m_layout->setRowCarousel(rowOf(rowId), carousel);
}

void DeckLayoutEditorFigures::editInNotch()
{
    if (!m_layout || !m_panel)
        return;
    m_layout->setLayoutEditing(true);
    m_panel->requestExpand(std::optional<bool>(true));
}

void DeckLayoutEditorFigures::reset()
{
    if (m_layout)
        m_layout->resetLayout();
}

#include "moc_DeckLayoutEditorFigures.cpp"
#include "moc_HardwareFitPresetButton.cpp"
#include "moc_LayoutEditorPageFigures.cpp"
#include "moc_LayoutEditorRowFigures.cpp"
#include "moc_LayoutEditorSizeOption.cpp"
#include "moc_LockScreenSettingsKind.cpp"
#include "moc_LockScreenSettingsRow.cpp"
#include "moc_NotchGeometrySection.cpp"
#include "moc_NotchGeometrySliderRow.cpp"
#include "moc_NotchGeometryTile.cpp"
#include "moc_NotchPreviewRow.cpp"
#include "moc_NotchPreviewTile.cpp"
