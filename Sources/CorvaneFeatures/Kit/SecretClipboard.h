#pragma once

#include <QtCore/QString>

/// The clipboard write of a secret the user asked to copy.
namespace SecretClipboard {

/// Replaces the clipboard's contents with `text` as plain text, marked with the desktop's
/// password-manager hint so clipboard histories (Corvane's own too) leave it out. Does
/// nothing in a program without a GUI.
void copy(const QString &text);

} // namespace SecretClipboard
