#pragma once

#include "CorvaneModels/Layout/NotchLayout.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>
#include <span>

/// The deck's edit actions for assistive technologies and the keyboard: the named actions of a
/// card and of a row (a band's row, or any row's handle), each with the key that runs it on the
/// focused cell in edit mode and the layout change it makes, the same change as the model's
/// nudge, move-across-rows, resize, move-row and band-resize operations.
namespace DeckEditActions {

enum class Subject { card, row };

enum class Action {
    moveLeft,
    moveRight,
    moveToPreviousRow,
    moveToNextRow,
    wider,
    narrower,
    taller,
    shorter,
    moveUp,
    moveDown,
    bandTaller,
    bandShorter,
};

struct Entry {
    Action action;
    Subject subject;
    /// The action's name, as assistive technologies show it.
    const char *label;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

/// Every action, cards first, in the order they are offered.
[[nodiscard]] std::span<const Entry> table();

/// The action of a subject named `label`.
[[nodiscard]] std::optional<Action> named(Subject subject, QStringView label);
/// The action a key press runs on a subject; modifiers other than Shift and Ctrl are ignored.
[[nodiscard]] std::optional<Action> forKey(Subject subject, int key, Qt::KeyboardModifiers modifiers);

/// The change a card action makes to `layout`.
[[nodiscard]] NotchLayout applyToCard(Action action, ModuleID module, const NotchLayout &layout);
/// The change a row action makes to `layout`; a band action on a card row changes nothing.
[[nodiscard]] NotchLayout applyToRow(Action action, const QUuid &rowId, const NotchLayout &layout);

} // namespace DeckEditActions
