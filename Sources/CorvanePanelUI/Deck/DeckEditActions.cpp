/*
 * Holds one table that ties each edit action to its subject, label and key, and carries the
 * actions out on a layout. Callers look an action up by label or by key, then pass it to
 * applyToCard or applyToRow. Those functions leave the given layout untouched and return the
 * result, which equals the input when the action does not apply.
 */
#include "DeckEditActions.h"

#include <algorithm>

namespace DeckEditActions {

namespace {

constexpr Entry entries[] = {
    {Action::moveLeft, Subject::card, "Move left", Qt::Key_Left, Qt::NoModifier},
    {Action::moveRight, Subject::card, "Move right", Qt::Key_Right, Qt::NoModifier},
    {Action::moveToPreviousRow, Subject::card, "Move to previous row", Qt::Key_Up, Qt::NoModifier},
    {Action::moveToNextRow, Subject::card, "Move to next row", Qt::Key_Down, Qt::NoModifier},
    {Action::wider, Subject::card, "Wider", Qt::Key_Right, Qt::ShiftModifier},
    {Action::narrower, Subject::card, "Narrower", Qt::Key_Left, Qt::ShiftModifier},
    {Action::taller, Subject::card, "Taller", Qt::Key_Down, Qt::ShiftModifier},
    {Action::shorter, Subject::card, "Shorter", Qt::Key_Up, Qt::ShiftModifier},
    {Action::moveUp, Subject::row, "Move up", Qt::Key_Up, Qt::NoModifier},
    {Action::moveDown, Subject::row, "Move down", Qt::Key_Down, Qt::NoModifier},
    {Action::bandTaller, Subject::row, "Taller", Qt::Key_Down, Qt::ShiftModifier},
    {Action::bandShorter, Subject::row, "Shorter", Qt::Key_Up, Qt::ShiftModifier},
};

} // namespace

std::span<const Entry> table()
{
    return entries;
}

std::optional<Action> named(Subject subject, QStringView label)
{
    for (const Entry &entry : entries) {
        // The subject has to match as well, because "Taller" and "Shorter" name both a card action
        // and a row action.
        if (entry.subject == subject && label == QLatin1StringView(entry.label))
            return entry.action;
    }
    return std::nullopt;
}

std::optional<Action> forKey(Subject subject, int key, Qt::KeyboardModifiers modifiers)
{
    // Other bits, such as the keypad flag, are dropped so they cannot spoil the comparison. Ctrl
    // is kept on purpose: no entry uses it, so Ctrl+Left matches nothing instead of moving a card.
    const Qt::KeyboardModifiers relevant = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    for (const Entry &entry : entries) {
        if (entry.subject == subject && entry.key == key && entry.modifiers == relevant)
            return entry.action;
    }
    return std::nullopt;
}

NotchLayout applyToCard(Action action, ModuleID module, const NotchLayout &layout)
{
    // Resizing starts from the size in the layout passed in, so a replay on another layout steps
    // from that layout's size.
    const CardSize size = layout.size(module);
    switch (action) {
    case Action::moveLeft:
        return layout.nudging(module, -1);
    case Action::moveRight:
        return layout.nudging(module, 1);
    case Action::moveToPreviousRow:
        return layout.movingAcrossRows(module, -1);
    case Action::moveToNextRow:
        return layout.movingAcrossRows(module, 1);
    case Action::wider:
        return layout.resizing(module, CardSize(size.width() + 1, size.height()));
    case Action::narrower:
        return layout.resizing(module, CardSize(size.width() - 1, size.height()));
    case Action::taller:
        return layout.resizing(module, CardSize(size.width(), size.height() + 1));
    case Action::shorter:
        return layout.resizing(module, CardSize(size.width(), size.height() - 1));
    // Row actions fall through to here and change nothing.
    default:
        return layout;
    }
}

NotchLayout applyToRow(Action action, const QUuid &rowId, const NotchLayout &layout)
{
    const auto found = std::find_if(layout.rows.cbegin(), layout.rows.cend(),
                                    [&rowId](const LayoutRow &row) { return row.id == rowId; });
    if (found == layout.rows.cend())
        return layout;
    const qsizetype index = found - layout.rows.cbegin();
    switch (action) {
    case Action::moveUp:
    case Action::moveDown: {
        // Clamping turns a move past either end into no move: moveUp on row 0 of 3 gives -1,
        // clamped to 0, which equals the index, so the layout is returned as it was.
        const qsizetype target =
            std::clamp<qsizetype>(index + (action == Action::moveUp ? -1 : 1), 0, layout.rows.size() - 1);
        return target == index ? layout : layout.movingRow(rowId, target);
    }
    case Action::bandTaller:
    case Action::bandShorter: {
        if (!found->isBand())
            return layout;
        // A band is addressed through the first module of its row.
        const ModuleID module = found->modules().constFirst();
        return layout.resizingBand(module, layout.bandStep(module) + (action == Action::bandTaller ? 1 : -1));
    }
    default:
        return layout;
    }
}

} // namespace DeckEditActions
