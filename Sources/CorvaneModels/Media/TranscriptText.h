#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>

/// The text rules of live transcripts. Pure; any thread.
namespace TranscriptText {

/// `first` and `second`, each without blanks (space separators and tabs) at its ends, joined
/// by one space when both are non-empty; otherwise the non-empty one, or empty. Line breaks
/// at the ends stay.
[[nodiscard]] QString join(QStringView first, QStringView second);

/// The number of maximal runs of characters that are neither blanks nor line breaks
/// (U+000A to U+000D, U+0085, U+2028, U+2029).
[[nodiscard]] int wordCount(QStringView text);

/// The language of a locale identifier by name ("English (United States)", "French"); the
/// identifier itself when it names no language.
[[nodiscard]] QString languageTitle(const QString &localeID);

} // namespace TranscriptText
