/*
 * Trims and splits text by its own rules for blanks and line breaks, and strips bracketed notes
 * from titles. Both trimming functions share one template that walks inward from each end by whole
 * code points and asks a predicate what to drop. Splitting and trimming by line breaks use the
 * same break test, so they agree on what ends a line.
 */
#include "TrackText.h"

#include <QtCore/QChar>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <utility>

namespace TrackText {

namespace {

/// The code point that starts at `at`, and how many UTF-16 units it takes.
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype at)
{
    const QChar unit = text.at(at);
    // A surrogate without its partner comes back as itself with length 1, so a walk over malformed
    // text still advances and stays in bounds. `at` must be below the size.
    if (unit.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(unit, text.at(at + 1)), 2};
    return {unit.unicode(), 1};
}

/// The code point that ends just before `end`, and how many UTF-16 units it takes.
std::pair<char32_t, qsizetype> codePointBefore(QStringView text, qsizetype end)
{
    const QChar unit = text.at(end - 1);
    if (unit.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate())
        return {QChar::surrogateToUcs4(text.at(end - 2), unit), 2};
    return {unit.unicode(), 1};
}

template<typename Predicate>
QString trimmed(QStringView text, Predicate drop)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const auto [character, units] = codePointAt(text, start);
        if (!drop(character))
            break;
        start += units;
    }
    qsizetype end = text.size();
    // Stopping at `start` keeps text that is dropped entirely from being walked twice: the first
    // loop has then reached the size, and the result is empty.
    while (end > start) {
        const auto [character, units] = codePointBefore(text, end);
        if (!drop(character))
            break;
        end -= units;
    }
    return text.sliced(start, end - start).toString();
}


} // namespace

bool isBlank(char32_t character)
{
    return character == U'\t' || QChar::category(character) == QChar::Separator_Space;
}

bool isLineBreak(char32_t character)
{
    return (character >= 0x0A && character <= 0x0D) || character == 0x85 || character == 0x2028
        || character == 0x2029;
}

QString trimmedBlanks(QStringView text)
{
    return trimmed(text, isBlank);
}

QString trimmedBlanksAndLineBreaks(QStringView text)
{
    return trimmed(text, [](char32_t character) { return isBlank(character) || isLineBreak(character); });
}

// The views point into the caller's characters, which must outlive the list.
QList<QStringView> lines(QStringView text)
{
    // Every break is a single UTF-16 unit, so the text is scanned unit by unit.
    QList<QStringView> found;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!isLineBreak(text.at(at).unicode()))
            continue;
        // Adjacent breaks leave nothing between them and add no line: "a\r\n\nb" gives "a" and
        // "b".
        if (at > start)
            found.append(text.sliced(start, at - start));
        if (text.at(at) == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        found.append(text.sliced(start));
    return found;
}

QString withoutBracketedNotes(const QString &title)
{
    // An opening bracket that is never closed matches nothing and stays. "Song (Live) [Mono]"
    // becomes "Song".
    static const QRegularExpression note(QStringLiteral(R"(\s*[\(\[][^\)\]]*[\)\]])"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QString cleaned = title;
    cleaned.remove(note);
    return cleaned;
}

} // namespace TrackText
