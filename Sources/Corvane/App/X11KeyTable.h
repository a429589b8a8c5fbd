#pragma once

#include <QtCore/QtGlobal>

#include <optional>

/// The stored shortcut form (KeyCombo's position codes and modifier bits) in X11 terms.
namespace X11KeyTable {

/// The X keycode of a position code (the evdev code plus 8, as the X server numbers keys);
/// none for a code outside the table.
[[nodiscard]] std::optional<quint8> keycode(quint32 positionCode);
/// The evdev code of a position code; none outside the table.
[[nodiscard]] std::optional<quint16> evdevCode(quint32 positionCode);
/// X modifier bits: Command → Control, Shift → Shift, Option → Mod1, Control → Mod4.
[[nodiscard]] quint16 modifiers(quint32 comboModifiers);

} // namespace X11KeyTable
