/*
 * Builds the card's texts and two optional reading figures from plain arguments, keeping no state
 * between calls. ayahCount() and position() search the loaded lists and return nullopt when these
 * hold no answer. ayahLine() takes such an optional count and leaves out the "of" part when it is
 * missing.
 */
#include "QuranCardLogic.h"

#include "CorvaneServices/Quran/QuranFont.h"
#include "CorvaneServices/Quran/QuranReading.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QString QuranCardLogic::title(const QString &surahName, int surahNumber)
{
    return surahName.isEmpty() ? tr("Surah %1").arg(surahNumber) : surahName;
}

QString QuranCardLogic::ayahLine(int ayah, std::optional<qint64> ayahCount)
{
    if (ayahCount)
        return tr("Ayah %1 of %2").arg(ayah).arg(*ayahCount);
    return tr("Ayah %1").arg(ayah);
}

QString QuranCardLogic::arabicName(const QString &arabicName)
{
    // The word for surah with its vowel marks, ending in the double damma.
    static const QString surahWord = u"\u0633\u064F\u0648\u0631\u064E\u0629\u064C"_s;
    return QuranFont::displayText(arabicName.isEmpty() ? surahWord : arabicName);
}

std::optional<qint64> QuranCardLogic::ayahCount(const QList<QuranSurah> &surahs, qint64 surah, const QList<QuranPageAyah> &page)
{
    const auto listed = std::find_if(surahs.cbegin(), surahs.cend(),
                                     [surah](const QuranSurah &entry) { return entry.number == surah; });
    // The list's count wins over the page's size, which only stands in while the surah is not
    // listed.
    if (listed != surahs.cend())
        return listed->numberOfAyahs;
    // The model clears the loaded ayahs whenever the surah changes, so they are this surah's.
    if (!page.isEmpty())
        return qint64(page.size());
    return std::nullopt;
}

std::optional<double> QuranCardLogic::position(const QList<QuranPageAyah> &page, qint64 ayah)
{
    const auto entry = std::find_if(page.cbegin(), page.cend(),
                                    [ayah](const QuranPageAyah &candidate) { return candidate.number == ayah; });
    // An ayah that is not loaded and one loaded without its global number both give no position.
    if (entry == page.cend() || !entry->globalNumber)
        return std::nullopt;
    return QuranReading::position(*entry->globalNumber);
}

QString QuranCardLogic::positionTooltip(double position)
{
    // Only %1 is replaced and the second percent sign stays as text: 12.5 rounds to 13 and reads
    // "13%".
    return tr("%1% through the whole Quran").arg(qint64(std::round(position)));
}

QString QuranCardLogic::recitationTitle(bool playing, bool inReader)
{
    if (inReader)
        return playing ? tr("Pause") : tr("Recite");
    return playing ? tr("Pause recitation") : tr("Recite from here");
}

QString QuranCardLogic::accessibleName(const QString &surahName, const QString &ayahLine)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the surah name would
    // not be replaced.
    return tr("Quran, %1 %2").arg(surahName, ayahLine);
}

#include "moc_QuranCardLogic.cpp"
