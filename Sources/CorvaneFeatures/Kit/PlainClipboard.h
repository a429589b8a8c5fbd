#pragma once

#include <QtCore/QString>

/// The clipboard write of a text the user asked to copy.
namespace PlainClipboard {

/// Replaces what the clipboard holds with `text`, as plain text only. Does nothing in a program
/// without a GUI.
void copy(const QString &text);

} // namespace PlainClipboard
