#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringView>


/// The text rules shared by the lyrics and artwork lookups, where players and lyric files
/// differ from Qt's own notions of blank space, lines and numbers. Pure; any thread.
namespace TrackText {

/// A blank between words: a Unicode space separator (category Zs) or a tab.
[[nodiscard]] bool isBlank(char32_t character);
/// A line break: U+000A to U+000D, U+0085, U+2028 or U+2029.
[[nodiscard]] bool isLineBreak(char32_t character);

/// `text` without blanks at either end; line breaks stay.
[[nodiscard]] QString trimmedBlanks(QStringView text);
/// `text` without blanks or line breaks at either end.
[[nodiscard]] QString trimmedBlanksAndLineBreaks(QStringView text);

/// The non-empty lines of `text`, split at every line break (CR LF counting as one).
[[nodiscard]] QList<QStringView> lines(QStringView text);

/// `title` without bracketed notes: every "(…)" or "[…]" and the blank space before it.
[[nodiscard]] QString withoutBracketedNotes(const QString &title);

} // namespace TrackText
