/*
 * Turns the Quran state and the enum tables into picker entries, menu titles and short texts,
 * holding no data of its own. Each picker is built as a list of value and title pairs, from which
 * choiceTitles() takes the titles and choiceIndex() finds the selected value. The overloads taking
 * a QuranState or QuranFeature accept null and read the lists themselves. Entries are rebuilt on
 * each call, so an index is meaningful only against the same surah list.
 */
#include "QuranReaderLogic.h"

#include "CorvaneModels/Quran/QuranReciter.h"
#include "CorvaneModels/Quran/QuranTranslation.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

template <typename E>
QList<QuranChoice> choicesOf()
{
    // Entries follow the table's row order, so the titles, the index lookups and the value lookups
    // built from them agree on positions.
    QList<QuranChoice> choices;
    for (const auto &row : EnumTable<E>::entries)
        choices.append(QuranChoice{.value = QString::fromUtf8(row.raw), .title = QString::fromUtf8(row.title)});
    return choices;
}

} // namespace

int QuranReaderLogic::juz(int page)
{
    // Without this branch page 21 would come out as juz 2, because -1 / 20 truncates to 0.
    if (page < 22)
        return 1;
    // Integer division keeps 20 pages together: pages 22 to 41 give 2 and page 42 gives 3. Page
    // 604 would give 31, which the cap brings back to 30.
    return std::min((page - 22) / 20 + 2, 30);
}

QuranPageBadge QuranReaderLogic::pageBadge(const std::optional<qint64> &mushafPage)
{
    if (!mushafPage)
        return {};
    const int page = int(*mushafPage);
    return {true, tr("PAGE %1").arg(page), tr("JUZ %1").arg(juz(page))};
}

QList<QuranChoice> QuranReaderLogic::surahChoices(const QList<QuranSurah> &surahs)
{
    QList<QuranChoice> choices;
    if (surahs.isEmpty()) {
        for (int number = 1; number <= 114; ++number)
            choices.append(QuranChoice{.value = QString::number(number), .title = tr("%1. Surah %1").arg(number)});
        return choices;
    }
    // The name is filled in last, so a percent sequence inside it is not taken for a placeholder.
    for (const QuranSurah &surah : surahs)
        choices.append(QuranChoice{.value = QString::number(surah.number),
                                   .title = u"%1. %2"_s.arg(surah.number).arg(surah.englishName)});
    return choices;
}

QStringList QuranReaderLogic::choiceTitles(const QList<QuranChoice> &choices)
{
    QStringList titles;
    for (const QuranChoice &choice : choices)
        titles.append(choice.title);
    return titles;
}

int QuranReaderLogic::choiceIndex(const QList<QuranChoice> &choices, const QString &value)
{
    const auto found = std::find_if(choices.cbegin(), choices.cend(),
                                    [&value](const QuranChoice &choice) { return choice.value == value; });
    // With duplicate values the first entry wins.
    return found == choices.cend() ? -1 : int(found - choices.cbegin());
}

QList<QuranChoice> QuranReaderLogic::translationChoices()
{
    return choicesOf<QuranTranslation>();
}

QList<QuranChoice> QuranReaderLogic::reciterChoices()
{
    return choicesOf<QuranReciter>();
}

QString QuranReaderLogic::reciterTitle(const QString &raw)
{
    const std::optional<QuranReciter> reciter = fromRaw<QuranReciter>(raw);
    // A raw value that matches no reciter gives a null string.
    return reciter ? title(*reciter) : QString();
}

QStringList QuranReaderLogic::pageChoices()
{
    return {tr("Black page, white text"), tr("Parchment")};
}

int QuranReaderLogic::surahNumberAt(const QList<QuranChoice> &choices, int index)
{
    // Both ends are checked because choiceIndex() reports a missing entry as -1, which would
    // otherwise reach at().
    return index >= 0 && index < choices.size() ? choices.at(index).value.toInt() : 1;
}

QStringList QuranReaderLogic::surahTitles(QuranState *quran)
{
    return choiceTitles(surahChoices(quran ? quran->quranSurahs() : QList<QuranSurah>()));
}

int QuranReaderLogic::selectedSurahIndex(QuranState *quran)
{
    return quran ? choiceIndex(surahChoices(quran->quranSurahs()), QString::number(quran->quranSurahNumber())) : -1;
}

int QuranReaderLogic::surahNumberAt(QuranState *quran, int index)
{
    return surahNumberAt(surahChoices(quran ? quran->quranSurahs() : QList<QuranSurah>()), index);
}

QStringList QuranReaderLogic::translationTitles()
{
    return choiceTitles(translationChoices());
}

QStringList QuranReaderLogic::reciterTitles()
{
    return choiceTitles(reciterChoices());
}

int QuranReaderLogic::translationIndex(const QString &selected)
{
    return choiceIndex(translationChoices(), selected);
}

int QuranReaderLogic::reciterIndex(const QString &selected)
{
    return choiceIndex(reciterChoices(), selected);
}

QString QuranReaderLogic::translationValue(int index)
{
    // QList::value() returns a default entry for an index out of range, so -1 gives an empty
    // string.
    return translationChoices().value(index).value;
}

QString QuranReaderLogic::reciterValue(int index)
{
    return reciterChoices().value(index).value;
}

QStringList QuranReaderLogic::bookmarkTitles(QuranFeature *quran)
{
    const QStringList keys = quran ? quran->state()->quranBookmarks() : QStringList();
    // A null feature also ends here, so the loop below runs only with a valid pointer.
    if (keys.isEmpty())
        return {tr("No bookmarks yet")};
    QStringList titles;
    for (const QString &key : keys)
        titles.append(quran->quranBookmarkTitle(key));
    return titles;
}

QString QuranReaderLogic::reference(int surah, int ayah)
{
    return u"%1:%2"_s.arg(surah).arg(ayah);
}

bool QuranReaderLogic::isBookmarked(const QStringList &bookmarks, qint64 surah, qint64 ayah)
{
    // Bookmarks are matched as text, so the key must be written exactly as reference() writes it:
    // surah 2, ayah 255 is "2:255".
    return bookmarks.contains(reference(int(surah), int(ayah)));
}

bool QuranReaderLogic::isBookmarked(QuranState *quran)
{
    return quran && isBookmarked(quran->quranBookmarks(), quran->quranSurahNumber(), quran->quranAyahNumber());
}

double QuranReaderLogic::translationBoxHeight(double measured)
{
    // A measured 10 becomes 18, 50 stays 50 and 200 becomes 84.
    return std::clamp(measured, 18.0, 84.0);
}

QString QuranReaderLogic::positionLine(const std::optional<double> &position, const QLocale &locale)
{
    if (!position)
        return {};
    // The locale picks the decimal separator, so 12.5 may read "12,5".
    return tr("%1% through the Quran").arg(locale.toString(*position, 'f', 1));
}

#include "moc_QuranReaderLogic.cpp"
