#include "TranscriptText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

namespace {

bool isTranscriptBlank(QChar character)
{
    return character == u'\t' || character.category() == QChar::Separator_Space;
}

bool isTranscriptLineBreak(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 0x0A && code <= 0x0D) || code == 0x85 || code == 0x2028 || code == 0x2029;
}

QStringView withoutTranscriptBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTranscriptBlank(text[begin]))
        ++begin;
    while (end > begin && isTranscriptBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

namespace TranscriptText {

QString join(QStringView first, QStringView second)
{
    const QStringView head = withoutTranscriptBlanks(first);
    const QStringView tail = withoutTranscriptBlanks(second);
    if (head.isEmpty())
        return tail.toString();
    if (tail.isEmpty())
        return head.toString();
    QString joined;
    joined.reserve(head.size() + 1 + tail.size());
    joined.append(head).append(u' ').append(tail);
    return joined;
}

int wordCount(QStringView text)
{
    int count = 0;
    bool inWord = false;
    for (const QChar character : text) {
        const bool separates = isTranscriptBlank(character) || isTranscriptLineBreak(character);
        if (!separates && !inWord)
            ++count;
        inWord = !separates;
    }
    return count;
}

QString languageTitle(const QString &localeID)
{
    const QLocale locale(localeID);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return localeID;
    const QString language = QLocale::languageToString(locale.language());
    if (localeID.contains(u'_') || localeID.contains(u'-'))
        return QCoreApplication::translate("TranscriptText", "%1 (%2)")
            .arg(language, QLocale::territoryToString(locale.territory()));
    return language;
}

} // namespace TranscriptText
