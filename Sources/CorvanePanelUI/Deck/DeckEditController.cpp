/*
 * Turns drags, keys and menu picks on the deck into layout changes on the target. Card and row
 * moves build up in a draft that shownLayout returns in place of the target's layout, and
 * editDragEnded commits it. Resizes, size picks and the carousel switch write to the target at
 * once through apply, while named actions and keys write without a tick. Hit testing uses the
 * frames last given to setFrames, so these have to follow the shown layout. rows() is cached until
 * shownChanged drops it.
 */
#include "DeckEditController.h"

#include "DeckEditActions.h"

#include "CorvaneModels/Geometry/DisplayMetrics.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;
using DeckGeometry::contains;

namespace {

constexpr qreal cornerSide = 26;     // a card's grip and resize corner
constexpr qreal grabberWidth = 68;   // a band's grabber, centred at its top
constexpr qreal grabberHeight = 16;
constexpr qreal resizeEdge = 12;     // a resizable band's bottom strip
constexpr qreal rowHandleWidth = 16; // a row's handle at its leading edge
constexpr qreal minimumColumn = 40;

QString uuidText(const QUuid &id)
{
    // The braces are left off for QML; QUuid's string constructor reads this form back when a row
    // id returns from there.
    return id.toString(QUuid::WithoutBraces);
}

// Rows are looked up by id each time, because their indexes shift while a drag reorders them.
std::optional<qsizetype> rowIndex(const NotchLayout &layout, const QUuid &id)
{
    for (qsizetype index = 0; index < layout.rows.size(); ++index) {
        if (layout.rows.at(index).id == id)
            return index;
    }
    return std::nullopt;
}

// The core of a card that takes a dragged card: the frame without its outer 18 % on the
// sides and 12 % at the top and bottom, so brushing a card's edge retargets nothing.
QRectF targetCore(const QRectF &frame)
{
    // For a frame of 100 by 100 at the origin the core runs from 18 to 82 across and from 12 to 88
    // down.
    return frame.adjusted(frame.width() * 0.18, frame.height() * 0.12, -frame.width() * 0.18, -frame.height() * 0.12);
}

DeckCardSize describe(const CardSize &size)
{
    return {.width = size.width(), .height = size.height(), .label = size.label()};
}

DeckPlacement describe(const GridPlacement &placement)
{
    return {.module = Module::of(placement.module),
            .column = placement.column,
            .row = placement.row,
            .size = describe(placement.size)};
}

} // namespace

DeckEditController::DeckEditController(QObject *parent)
    : QObject(parent), m_pointer(new DragPointer(this))
{
}

DeckEditController::~DeckEditController() = default;

void DeckEditController::setTarget(DeckLayoutTarget *target)
{
    if (target == m_target)
        return;
    // Without this, the previous target would go on triggering refreshes here.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (m_target) {
        connect(m_target, &DeckLayoutTarget::layoutChanged, this, &DeckEditController::targetLayoutChanged);
        connect(m_target, &DeckLayoutTarget::layoutEditingChanged, this, &DeckEditController::editingChanged);
    }
    emit targetChanged();
    // editing() and the shown layout are both read from the target, so a new target may change
    // either; listeners are told of both.
    emit editingChanged();
    shownChanged();
}

bool DeckEditController::editing() const
{
    return m_target && m_target->layoutEditing();
}

void DeckEditController::setEditing(bool editing)
{
    // No signal is emitted here: editingChanged follows from the target's own
    // layoutEditingChanged.
    if (m_target)
        m_target->setLayoutEditing(editing);
}

NotchLayout DeckEditController::shownLayout() const
{
    // The draft wins for as long as it exists, so hit testing, rows() and further moves all work
    // on what the user sees.
    if (m_draft)
        return *m_draft;
    return m_target ? m_target->effectiveLayout() : NotchLayout{};
}

void DeckEditController::setFrames(const DeckFrames &frames)
{
    m_frames = frames;
    // A retarget moves the lifted card's slot under it. Recomputing the offset from the new frames
    // keeps the card at the pointer.
    updateFollowOffsets();
}

// The first event of a drag picks the gesture from where the press began, and the state it records
// sends later events to the same handler. So a pointer that wanders over another card or row does
// not switch gesture midway.
void DeckEditController::editDragChanged(const DeckDragValue &value)
{
    if (!m_target)
        return;
    const QPointF start = value.start;
    // Row moves and band resizes are resumed before the edit mode is looked at; card gestures are
    // resumed only while editing.
    if (m_draggingRow)
        return rowMoveChanged(*m_draggingRow, value);
    if (m_bandResize)
        return bandResizeChanged(*m_bandResize, value);

    const NotchLayout shown = shownLayout();
    if (!editing()) {
        if (m_cardDrag)
            return;
        for (const auto &[module, frame] : m_frames.cards) {
            // Outside edit mode a card reacts only at its top-left corner, 26 by 26.
            if (contains(QRectF(frame.topLeft(), QSizeF(cornerSide, cornerSide)), start)) {
                // Edit mode is switched on before the move starts, since later events of a card
                // drag are handled only while editing.
                setEditing(true);
                return moveChanged(module, value);
            }
        }
        for (const LayoutRow &row : shown.rows) {
            const std::optional<QRectF> frame = m_frames.row(row.id);
            if (!row.isBand() || !frame || !contains(*frame, start))
                continue;
            // On a band from x = 0 to 360 the grabber covers 146 to 214, in the top 16 points.
            const QRectF grabber(frame->center().x() - grabberWidth / 2, frame->top(), grabberWidth, grabberHeight);
            if (contains(grabber, start)) {
                setEditing(true);
                return rowMoveChanged(row.id, value);
            }
        }
        // Anything else stays with the cards underneath.
        return;
    }

    if (m_resizeStart)
        return resizeChanged(m_resizeStart->module, value);
    if (m_cardDrag)
        return moveChanged(m_cardDrag->module, value);
    for (const auto &[module, frame] : m_frames.cards) {
        if (!contains(frame, start))
            continue;
        // The resize corner lies inside the card's frame, so it is tested before the press is
        // taken as a move.
        const QRectF corner(frame.right() - cornerSide, frame.bottom() - cornerSide, cornerSide, cornerSide);
        if (contains(corner, start))
            return resizeChanged(module, value);
        return moveChanged(module, value);
    }
    for (const LayoutRow &row : shown.rows) {
        const std::optional<QRectF> frame = m_frames.row(row.id);
        if (!row.isBand() || !frame || !contains(*frame, start))
            continue;
        const ModuleID module = row.modules().constFirst();
        const QRectF edge(frame->left(), frame->bottom() - resizeEdge, frame->width(), resizeEdge);
        // A band with fewer than two heights has nothing to resize to, so its bottom strip moves
        // the row like the rest of it.
        if (DisplayMetrics::bandHeights(module).size() >= 2 && contains(edge, start)) {
            // The height at the press is kept, as later translations are measured from it.
            m_bandResize = BandResizeStart{module, shown.bandHeight(module)};
            emit dragStateChanged();
            return bandResizeChanged(*m_bandResize, value);
        }
        return rowMoveChanged(row.id, value);
    }
    // Cards and bands have been ruled out by now, so the press lies in a row's free space, where
    // only the leading 16 points drag the row.
    for (const auto &[id, frame] : m_frames.rows) {
        if (!contains(frame, start))
            continue;
        if (start.x() < frame.left() + rowHandleWidth)
            rowMoveChanged(id, value);
        return;
    }
}

void DeckEditController::moveChanged(ModuleID module, const DeckDragValue &value)
{
    m_pointer->setLocation(value.location);
    if (!m_cardDrag) {
        const QRectF frame = m_frames.card(module).value_or(QRectF());
        // The grab is the press point relative to the card: a press at (130, 20) on a card at
        // (122, 0) gives (8, 20). It is taken once, because the frame moves as the card is
        // retargeted.
        m_cardDrag = CardDrag{module, QSizeF(value.start.x() - frame.x(), value.start.y() - frame.y())};
        emit dragStateChanged();
    }
    retarget(module, value.location);
    // The pointer has moved even when retarget changed nothing, so the offset is refreshed either
    // way.
    updateFollowOffsets();
}

// Finds where the dragged card would land and stages at most one move. The order matters: the
// new-row zone comes first, then the cores of other cards, then card edges, which block any
// change, and last the free space of a row.
void DeckEditController::retarget(ModuleID module, QPointF point)
{
    const NotchLayout shown = shownLayout();
    const qsizetype rowCount = shown.rows.size();

    if (m_frames.newRow && contains(*m_frames.newRow, point)) {
        // Already alone in the last row: a new row would change nothing.
        if (rowCount > 0 && shown.rows.constLast().modules() == QList<ModuleID>{module})
            return;
        // An index equal to the row count stands for the place after the last row.
        return applyDraft([module, rowCount](const NotchLayout &layout) { return layout.movingToNewRow(module, rowCount); });
    }

    for (const auto &[other, frame] : m_frames.cards) {
        if (other == module || !contains(targetCore(frame), point))
            continue;
        const auto row = std::find_if(shown.rows.cbegin(), shown.rows.cend(),
                                      [other](const LayoutRow &candidate) { return candidate.modules().contains(other); });
        // A frame may belong to a card that is not in the shown layout; it offers no place to
        // drop.
        if (row == shown.rows.cend())
            continue;
        const QList<ModuleID> modules = row->modules();
        const qsizetype hovered = modules.indexOf(other);
        // The right half of a card puts the dragged card after it.
        qsizetype index = point.x() >= frame.center().x() ? hovered + 1 : hovered;
        // The index counts places with the dragged card taken out. In A, B, C, dragging A to the
        // right half of C gives 3, less one for A's own place, so 2.
        if (const qsizetype current = modules.indexOf(module); current >= 0) {
            if (current < hovered)
                --index;
            // The card is already there. In A, B, C, dragging A over the left half of B gives 1 -
            // 1 = 0, which is A's current place.
            if (current == index)
                return;
        }
        // The transform is kept and may be replayed on the stored layout, where hidden rows can
        // shift indexes, so it names the row by id and captures by value.
        const QUuid rowId = row->id;
        return applyDraft([module, rowId, index](const NotchLayout &layout) { return layout.moving(module, rowId, index); });
    }

    // The edges of cards, and the dragged card's own frame, retarget nothing.
    for (const auto &entry : m_frames.cards) {
        if (contains(entry.second, point))
            return;
    }

    for (const auto &[id, frame] : m_frames.rows) {
        if (!contains(frame, point))
            continue;
        const std::optional<qsizetype> index = rowIndex(shown, id);
        if (!index)
            continue;
        const LayoutRow &row = shown.rows.at(*index);
        const QList<ModuleID> modules = row.modules();
        // Bands take no cards, and a card that is already last in the row would not move.
        if (row.isBand() || (!modules.isEmpty() && modules.constLast() == module))
            continue;
        // The end is also counted without the dragged card: 2 in its own row of three, 3 in
        // another row of three.
        const qsizetype end = modules.size() - (modules.contains(module) ? 1 : 0);
        return applyDraft([module, id, end](const NotchLayout &layout) { return layout.moving(module, id, end); });
    }
}

// Works out the size from the whole translation since the press and the size at that time, not
// from the previous event. Dragging back to the start therefore restores the first size.
void DeckEditController::resizeChanged(ModuleID module, const DeckDragValue &value)
{
    const NotchLayout shown = shownLayout();
    if (!m_resizeStart) {
        const CardSize size = shown.size(module);
        const QRectF frame = m_frames.card(module).value_or(QRectF(0, 0, 100, NotchLayout::unitHeight));
        // Recovers one column from the card's width by removing the gaps it spans: (238 - 6) / 2 =
        // 116 for a card two columns wide.
        const qreal column = (frame.width() - NotchLayout::gap * (size.width() - 1)) / size.width();
        // The lower bound keeps the divisor below positive and stops a very narrow frame from
        // turning small movements into many steps.
        m_resizeStart = ResizeStart{module, size, std::max(column, minimumColumn)};
        emit dragStateChanged();
    }
    const QPointF translation = value.translation();
    // std::round takes halves away from zero: a step is taken at half a grid unit.
    const auto columns = qint64(std::round(translation.x() / (m_resizeStart->columnWidth + NotchLayout::gap)));
    // One row step is 113 + 6 = 119 points, so 59 points down add nothing and 60 add one row.
    const auto units = qint64(std::round(translation.y() / (NotchLayout::gap + NotchLayout::unitHeight)));
    const CardSize next(m_resizeStart->size.width() + columns, m_resizeStart->size.height() + units);
    // Many pointer events fall within the same step; they stop here and write nothing.
    if (next == shown.size(module))
        return;
    // A resize goes to the target during the drag rather than into the draft, so ending the drag
    // has nothing to commit for it.
    apply([module, next](const NotchLayout &layout) { return layout.resizing(module, next); });
}

void DeckEditController::rowMoveChanged(const QUuid &rowId, const DeckDragValue &value)
{
    m_pointer->setLocation(value.location);
    if (!m_draggingRow) {
        const std::optional<QRectF> frame = m_frames.row(rowId);
        // Remembers how far below the row's top the press was, so the row keeps that distance to
        // the pointer.
        m_rowGrabY = value.start.y() - (frame ? frame->top() : 0);
        m_draggingRow = rowId;
        emit dragStateChanged();
    }
    updateFollowOffsets();
    const NotchLayout shown = shownLayout();
    const std::optional<qsizetype> index = rowIndex(shown, rowId);
    if (!index)
        return;
    const qreal y = value.location.y();
    // A row trades places with its neighbour once the pointer passes the neighbour's centre, at
    // most one place per event. If the next row spans y = 119 to 232, the swap comes just beyond
    // 175.5.
    if (*index + 1 < shown.rows.size()) {
        const std::optional<QRectF> next = m_frames.row(shown.rows.at(*index + 1).id);
        if (next && y > next->center().y()) {
            const qsizetype target = *index + 1;
            return applyDraft([rowId, target](const NotchLayout &layout) { return layout.movingRow(rowId, target); });
        }
    }
    if (*index > 0) {
        const std::optional<QRectF> previous = m_frames.row(shown.rows.at(*index - 1).id);
        // The frame is looked up by row id, so the comparison uses the row now above, whatever the
        // order was when the drag began.
        if (previous && y < previous->center().y()) {
            const qsizetype target = *index - 1;
            applyDraft([rowId, target](const NotchLayout &layout) { return layout.movingRow(rowId, target); });
        }
    }
}

void DeckEditController::bandResizeChanged(const BandResizeStart &start, const DeckDragValue &value)
{
    const QList<qreal> heights = DisplayMetrics::bandHeights(start.module);
    // Without heights, index 0 below would be out of range.
    if (heights.isEmpty())
        return;
    // As with cards, the target height comes from the height at the press plus the full
    // translation. With steps of 60 and 100, a press at 60 dragged down by 25 gives 85, which is
    // nearer to 100.
    const qreal target = start.height + value.translation().y();
    qsizetype nearest = 0;
    for (qsizetype index = 1; index < heights.size(); ++index) {
        // Strictly nearer only: a tie keeps the lower step.
        if (std::abs(heights.at(index) - target) < std::abs(heights.at(nearest) - target))
            nearest = index;
    }
    if (nearest == shownLayout().bandStep(start.module))
        return;
    // Copied so that the transform holds the module itself and not a reference to the drag state.
    const ModuleID module = start.module;
    apply([module, nearest](const NotchLayout &layout) { return layout.resizingBand(module, nearest); });
}

void DeckEditController::editDragEnded()
{
    // Read before the resets, because dragging() is derived from these four members.
    const bool hadDrag = dragging();
    m_resizeStart.reset();
    m_bandResize.reset();
    m_cardDrag.reset();
    m_draggingRow.reset();
    if (hadDrag)
        emit dragStateChanged();
    // With no drag left both offsets return to zero, and the draft is committed after that.
    updateFollowOffsets();
    commitDraft();
}

void DeckEditController::apply(const DeckLayoutTarget::Transform &transform)
{
    if (!m_target)
        return;
    const NotchLayout before = m_target->notchLayout();
    m_target->updateLayout(transform);
    // The tick is for a real change of the stored layout; a transform that returns its input stays
    // silent.
    if (m_target->notchLayout() != before)
        m_target->hapticTick();
}

// Stages one move: it is tried on the shown layout, and if the result differs it becomes the new
// draft and the transform joins the list for a replay. The target's layout is not written here.
void DeckEditController::applyDraft(const DeckLayoutTarget::Transform &transform)
{
    if (!m_target)
        return;
    const NotchLayout shown = shownLayout();
    // Normalizing before the comparison means a move that normalization undoes counts as no change
    // and is not staged.
    NotchLayout next = transform(shown).normalized();
    if (next == shown)
        return;
    // The base is taken with the first staged move only, so commitDraft can tell whether the model
    // changed at any point since then.
    if (!m_draft)
        m_draftBase = m_target->notchLayout();
    m_draft = std::move(next);
    m_staged.append(transform);
    m_target->hapticTick();
    // The target has not changed and sends no signal for a draft, so the refresh has to come from
    // here.
    shownChanged();
}

void DeckEditController::commitDraft()
{
    if (!m_draft)
        return;
    // The draft is cleared before the target is written. Otherwise targetLayoutChanged would
    // ignore the signal from that write and shownLayout would still return the draft.
    const NotchLayout draft = *std::exchange(m_draft, std::nullopt);
    const QList<DeckLayoutTarget::Transform> staged = std::exchange(m_staged, {});
    // With the target gone the moves cannot be stored, but the deck still has to drop the draft.
    if (!m_target)
        return shownChanged();
    const NotchLayout stored = m_target->notchLayout();
    if (m_target->effectiveLayout() == stored && stored == m_draftBase) {
        // Nothing hidden and nothing changed meanwhile: the draft is the whole layout.
        m_target->updateLayout([draft](const NotchLayout &) { return draft; });
    } else {
        // The draft lacks the hidden modules' rows and whatever the model changed during the
        // drag; the same moves made on the stored layout keep both.
        m_target->updateLayout([staged](const NotchLayout &layout) {
            // Normalizes after each move as applyDraft did, so that every transform meets a layout
            // in the form it was staged on.
            NotchLayout replayed = layout;
            for (const DeckLayoutTarget::Transform &transform : staged)
                replayed = transform(replayed).normalized();
            return replayed;
        });
    }
    // A write tells the deck through the model; a draft that changed nothing in the end
    // still gives way to the model's layout.
    if (m_target->notchLayout() == stored)
        shownChanged();
}

void DeckEditController::done()
{
    setEditing(false);
}

void DeckEditController::beginEditing()
{
    setEditing(true);
}

void DeckEditController::pickSize(Module::ID module, int width, int height)
{
    // An id that Module::known does not recognise is ignored, here and in the other calls that
    // take a module.
    const std::optional<ModuleID> id = Module::known(module);
    if (!id)
        return;
    const CardSize size(width, height);
    apply([id = *id, size](const NotchLayout &layout) { return layout.resizing(id, size); });
}

void DeckEditController::pickPreset(Module::ID module, int index)
{
    const QList<CardSize> presets = CardSize::presets();
    if (index < 0 || index >= presets.size())
        return;
    // The index refers to the order of CardSize::presets(), which is also the order of the choices
    // in cardSizeMenu.
    const CardSize &size = presets.at(index);
    pickSize(module, size.width(), size.height());
}

void DeckEditController::pickBandStep(Module::ID module, int step)
{
    const std::optional<ModuleID> id = Module::known(module);
    if (!id)
        return;
    apply([id = *id, step](const NotchLayout &layout) { return layout.resizingBand(id, step); });
}

void DeckEditController::toggleCarousel(const QString &rowId)
{
    const QUuid id(rowId);
    const NotchLayout shown = shownLayout();
    const std::optional<qsizetype> index = rowIndex(shown, id);
    // Text that does not parse gives a null id, which normally matches no row and ends here too.
    if (!index)
        return;
    // The new value is fixed before the write, so the transform sets a state rather than flipping
    // whatever it finds.
    const bool carousel = !shown.rows.at(*index).carousel;
    apply([id, carousel](const NotchLayout &layout) { return layout.settingCarousel(id, carousel); });
}

// Returns whether the action was recognised and handed to the target, not whether the layout
// changed: moving a card that cannot move further still gives true.
bool DeckEditController::runCardAction(Module::ID module, const QString &label)
{
    const std::optional<ModuleID> id = Module::known(module);
    const std::optional<DeckEditActions::Action> action = DeckEditActions::named(DeckEditActions::Subject::card, label);
    if (!id || !action || !m_target)
        return false;
    // Straight to the model, as the model's own operations would: no draft, no tick.
    m_target->updateLayout([id = *id, action = *action](const NotchLayout &layout) {
        return DeckEditActions::applyToCard(action, id, layout);
    });
    return true;
}

bool DeckEditController::runRowAction(const QString &rowId, const QString &label)
{
    const QUuid id(rowId);
    const std::optional<DeckEditActions::Action> action = DeckEditActions::named(DeckEditActions::Subject::row, label);
    // A null id means the text was not a row id. A well-formed id of a row that does not exist
    // passes, and applyToRow then leaves the layout unchanged.
    if (id.isNull() || !action || !m_target)
        return false;
    m_target->updateLayout([id, action = *action](const NotchLayout &layout) {
        return DeckEditActions::applyToRow(action, id, layout);
    });
    return true;
}

bool DeckEditController::cardKey(Module::ID module, int key, int modifiers)
{
    const auto action = DeckEditActions::forKey(DeckEditActions::Subject::card, key, Qt::KeyboardModifiers(modifiers));
    if (!editing() || !action)
        return false;
    // The action is turned back into its label so that keys and assistive technologies share one
    // path through runCardAction.
    for (const DeckEditActions::Entry &entry : DeckEditActions::table()) {
        if (entry.action == *action)
            return runCardAction(module, QString::fromLatin1(entry.label));
    }
    return false;
}

bool DeckEditController::rowKey(const QString &rowId, int key, int modifiers)
{
    const auto action = DeckEditActions::forKey(DeckEditActions::Subject::row, key, Qt::KeyboardModifiers(modifiers));
    if (!editing() || !action)
        return false;
    // Shift+Down on a row finds bandTaller, whose label is "Taller"; runRowAction looks that up
    // among row actions, so the card action of the same name is not run.
    for (const DeckEditActions::Entry &entry : DeckEditActions::table()) {
        if (entry.action == *action)
            return runRowAction(rowId, QString::fromLatin1(entry.label));
    }
    return false;
}

DeckCardSize DeckEditController::sizeOf(Module::ID module) const
{
    const std::optional<ModuleID> id = Module::known(module);
    // An unknown module is described with the default card size.
    return describe(id ? shownLayout().size(*id) : CardSize());
}

QList<DeckCardSize> DeckEditController::sizePresets()
{
    QList<DeckCardSize> presets;
    for (const CardSize &size : CardSize::presets())
        presets.append(describe(size));
    return presets;
}

DeckSizeMenu DeckEditController::cardSizeMenu(const DeckCardSize &size)
{
    DeckSizeMenu menu{.title = size.label};
    // The selected choice is found by width and height alone, so a differing label does not
    // matter. A size outside the presets leaves every choice unselected.
    for (const DeckCardSize &preset : sizePresets())
        menu.choices.append({.title = preset.label, .selected = preset.width == size.width && preset.height == size.height});
    return menu;
}

DeckSizeMenu DeckEditController::bandSizeMenu(int step, int steps)
{
    // A band offers at most three steps; a higher step reads as the tallest.
    const QStringList titles{tr("Slim"), tr("Standard"), tr("Tall")};
    // Clamping keeps the lookup inside the three titles: step 4 becomes 2 and reads "Tall", and a
    // negative step reads "Slim".
    const auto title = [&titles](int index) { return titles.at(std::clamp(index, 0, int(titles.size()) - 1)); };
    DeckSizeMenu menu{.title = title(step)};
    for (int index = 0; index < steps; ++index)
        menu.choices.append({.title = title(index), .selected = index == step});
    return menu;
}

QString DeckEditController::positionDescription(Module::ID module) const
{
    const std::optional<ModuleID> id = Module::known(module);
    return id && m_target ? m_target->positionDescription(*id) : QString();
}

QList<DeckRow> DeckEditController::rows() const
{
    // The cache holds as long as the shown layout does, so any change to that layout has to go
    // through shownChanged or QML keeps old rows.
    if (m_rows)
        return *m_rows;
    const NotchLayout shown = shownLayout();
    QList<DeckRow> rows;
    for (const LayoutRow &row : shown.rows) {
        DeckRow entry{.id = uuidText(row.id), .band = row.isBand(), .carousel = row.carousel, .units = shown.units(row)};
        entry.holdsCamera = !row.isBand() && row.modules().contains(ModuleID::camera);
        if (row.isBand()) {
            // Relies on a band's row holding at least one module.
            const ModuleID module = row.modules().constFirst();
            entry.module = Module::of(module);
            entry.bandStep = shown.bandStep(module);
            entry.bandSteps = int(DisplayMetrics::bandHeights(module).size());
            entry.bandHeight = shown.bandHeight(module);
        }
        // Bands go through the same paging as card rows, so their entries carry whatever pages the
        // layout gives them.
        for (const QList<GridPlacement> &page : shown.pages(row)) {
            DeckPage placements;
            for (const GridPlacement &placement : page)
                placements.placements.append(describe(placement));
            entry.pages.append(placements);
        }
        rows.append(entry);
    }
    m_rows = rows;
    return rows;
}

// Lists the modules of card rows in shown order, row by row, and leaves bands out. During a drag
// this is the order of the draft.
QList<ModuleID> DeckEditController::cardModules() const
{
    QList<ModuleID> modules;
    for (const LayoutRow &row : shownLayout().rows) {
        if (!row.isBand())
            modules.append(row.modules());
    }
    return modules;
}

Module::ID DeckEditController::liftedModule() const
{
    return m_cardDrag ? Module::of(m_cardDrag->module) : Module::ID::None;
}

Module::ID DeckEditController::resizingModule() const
{
    return m_resizeStart ? Module::of(m_resizeStart->module) : Module::ID::None;
}

QString DeckEditController::draggingRow() const
{
    return m_draggingRow ? uuidText(*m_draggingRow) : QString();
}

bool DeckEditController::dragging() const
{
    // Dragging has no flag of its own: any one of the four gesture states makes it true.
    return m_cardDrag || m_resizeStart || m_bandResize || m_draggingRow;
}

void DeckEditController::updateFollowOffsets()
{
    const QPointF location = m_pointer->location();
    // Without a lifted card the offset is zero, so the same code also puts things back when a drag
    // ends.
    const QPointF lifted =
        m_cardDrag ? PointerFollow::cardOffset(true, location, m_cardDrag->grab, m_frames.card(m_cardDrag->module))
                   : QPointF();
    const qreal row =
        m_draggingRow ? PointerFollow::rowOffset(true, location, m_rowGrabY, m_frames.row(*m_draggingRow)) : 0;
    // Both values are compared first, since this runs on pointer events and on new frames and
    // bindings should not be woken for nothing.
    if (lifted != m_liftedOffset) {
        m_liftedOffset = lifted;
        emit liftedOffsetChanged();
    }
    if (row != m_rowOffset) {
        m_rowOffset = row;
        emit rowOffsetChanged();
    }
}

void DeckEditController::targetLayoutChanged()
{
    // While a draft is staged the deck keeps showing it.
    if (!m_draft)
        shownChanged();
}

void DeckEditController::shownChanged()
{
    // The cache is dropped before the signal, because a listener that calls rows() in response
    // would otherwise get the old list.
    m_rows.reset();
    emit shownLayoutChanged();
}

#include "moc_DeckEditController.cpp"
