#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>

/// Texts of hook posts are measured in user-perceived characters (grapheme clusters), so a cut
/// never splits an emoji or a letter from its accent.
namespace HookText {

/// The first `count` user-perceived characters of `text` (all of it when shorter).
[[nodiscard]] QString prefix(const QString &text, qsizetype count);

/// How many user-perceived characters `text` holds.
[[nodiscard]] qsizetype length(QStringView text);

/// Whether every user-perceived character of `text` is a letter, a digit or "-".
[[nodiscard]] bool isLettersDigitsOrHyphens(QStringView text);

} // namespace HookText
