#pragma once

#include "CorvanePlatform/Core/Expected.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

/// Key names as the desktop driver reads them, turned into the X keysyms it presses. The one
/// reading of a key's name: the driver presses what this gives, and the agent's rules judge the
/// same keysyms, so no spelling can make the two disagree.
namespace KeyText {

/// The keysym of the key named `name`: a named key ("ctrl", "Return", "page_up"; case and
/// "_" aside), a function key "F1" to "F35" written without leading zeros or signs, or one
/// printable ASCII character (a letter as its lower-case key). Else why none.
[[nodiscard]] Expected<quint32, QString> keysym(const QString &name);
/// The keysyms of `names`, in order; the first name that names no key says why.
[[nodiscard]] Expected<QList<quint32>, QString> keysyms(const QStringList &names);

[[nodiscard]] bool isControl(quint32 keysym);
/// Alt, or the key that gives a keyboard's third level (AltGr).
[[nodiscard]] bool isAlt(quint32 keysym);
/// Super, Meta or Hyper: the keys the desktop takes for itself.
[[nodiscard]] bool isSuper(quint32 keysym);
/// F1 to F35.
[[nodiscard]] bool isFunctionKey(quint32 keysym);
/// Return, the keypad's Enter or Linefeed.
[[nodiscard]] bool isLineKey(quint32 keysym);
/// A key that switches to a text console or ends the X server.
[[nodiscard]] bool isConsoleKey(quint32 keysym);

} // namespace KeyText
