/*
 * Turns a surah's ayahs into the words, markers, titles and scroll positions of one printed page,
 * keeping no state between calls. The overloads that take a QuranState read its page text,
 * selected ayah and surah number and pass them to the list versions; a null state gives an empty
 * list, -1 or false. Ayah text is compared with the basmala in its plain form and mapped for the
 * font only afterwards, an order words() depends on.
 */
#include "MushafPageLogic.h"

#include "CorvaneServices/Quran/QuranFont.h"
#include "CorvaneServices/Quran/QuranReading.h"
#include "CorvaneServices/Quran/QuranService.h"

#include <QtCore/QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

QString MushafPageLogic::basmalaLiteral()
{
    return u"\u0628\u0650\u0633\u0652\u0645\u0650 "
           u"\u0671\u0644\u0644\u064E\u0651\u0647\u0650 "
           u"\u0671\u0644\u0631\u064E\u0651\u062D\u0652\u0645\u064E\u0670\u0646\u0650 "
           u"\u0671\u0644\u0631\u064E\u0651\u062D\u0650\u064A\u0645\u0650"_s;
}

QString MushafPageLogic::fallbackTitle()
{
    return u"\u0633\u064F\u0648\u0631\u064E\u0629\u064F"_s;
}

namespace {

/// The number of user-perceived characters in `text`.
qsizetype graphemeCount(const QString &text)
{
    // The finder starts at 0 and returns -1 once it is past the end, so an empty text counts as 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

/// `text` without its first `count` user-perceived characters.
QString dropGraphemes(const QString &text, qsizetype count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype position = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        // Asking for more characters than the text has leaves nothing, rather than failing.
        if (next < 0)
            return {};
        position = next;
    }
    return text.mid(position);
}

} // namespace

QString MushafPageLogic::fontFamily()
{
    return QuranFont::isAvailable() ? QuranFont::family.toString() : QString();
}

QString MushafPageLogic::basmala()
{
    return QuranFont::displayText(basmalaLiteral());
}

DeckAnimation MushafPageLogic::scroll()
{
    return DeckAnimation::fromSpring(DeckSpring{0.35, 1.0});
}

QStringList MushafPageLogic::words(const QuranPageAyah &ayah, qint64 surah)
{
    QString text = ayah.text;
    if (ayah.number == 1 && surah != 1) {
        // Canonically equivalent texts compare equal once both are composed the same way.
        const QString composed = text.normalized(QString::NormalizationForm_C);
        const QString basmala = basmalaLiteral();
        // The match is made on composed copies but the cut on the original, whose marks may be
        // ordered or composed differently, so a length in code units would not carry over. A
        // letter with its marks is one grapheme either way: the literal's first word is six code
        // units but three graphemes. An ayah that does not begin with the basmala is left whole.
        if (composed.startsWith(basmala.normalized(QString::NormalizationForm_C)))
            text = dropGraphemes(text, graphemeCount(basmala));
    }
    // Cutting the basmala leaves the space that followed it; skipping empty parts removes that
    // along with doubled spaces.
    return QuranFont::displayText(text).split(u' ', Qt::SkipEmptyParts);
}

QList<MushafItem> MushafPageLogic::items(const QList<QuranPageAyah> &ayahs, qint64 selectedAyah, qint64 surah)
{
    return itemsOnPage(ayahs, pageOf(ayahs, selectedAyah), surah);
}

qint64 MushafPageLogic::pageOf(const QList<QuranPageAyah> &ayahs, qint64 ayah)
{
    const auto entry = std::find_if(ayahs.cbegin(), ayahs.cend(),
                                    [ayah](const QuranPageAyah &candidate) { return candidate.number == ayah; });
    // The end test must come first, since the end iterator may not be dereferenced.
    return entry == ayahs.cend() || !entry->page ? -1 : *entry->page;
}

QList<MushafItem> MushafPageLogic::itemsOnPage(const QList<QuranPageAyah> &ayahs, qint64 page, qint64 surah)
{
    QList<MushafItem> items;
    // -1 is pageOf()'s answer for an unknown page, and it yields an empty page here.
    if (page < 0)
        return items;
    for (const QuranPageAyah &ayah : ayahs) {
        // `page` is optional: an ayah without one compares unequal to every number and is skipped.
        if (ayah.page != page)
            continue;
        const QStringList ayahWords = words(ayah, surah);
        for (qsizetype i = 0; i < ayahWords.size(); ++i) {
            items.append(MushafItem{.text = ayahWords.at(i),
                                    .ayah = int(ayah.number),
                                    .marker = false,
                                    .anchor = i == 0 ? u"ayah-%1"_s.arg(ayah.number) : QString()});
        }
        // The marker is added even when the ayah has no words, and its anchor stays empty; such an
        // ayah then has no anchor to scroll to.
        items.append(MushafItem{.text = arabicIndicNumerals(ayah.number), .ayah = int(ayah.number), .marker = true});
    }
    return items;
}

bool MushafPageLogic::startsSurah(const QList<QuranPageAyah> &ayahs, qint64 selectedAyah)
{
    const QList<QuranPageAyah> page = QuranReading::pageAyahs(ayahs, selectedAyah);
    return !page.isEmpty() && page.first().number == 1;
}

bool MushafPageLogic::showsBasmala(const QList<QuranPageAyah> &ayahs, qint64 selectedAyah, qint64 surah)
{
    return startsSurah(ayahs, selectedAyah) && surah != 1 && surah != 9;
}

QString MushafPageLogic::bannerTitle(const QString &arabicName)
{
    // The fallback is chosen before the mapping, so both titles pass through the font's display
    // mapping.
    return QuranFont::displayText(arabicName.isEmpty() ? fallbackTitle() : arabicName);
}

QStringList MushafPageLogic::subtitle(const QString &surahName, const QString &revelation,
                                      const std::optional<qint64> &ayahCount)
{
    // The name is always the first part and each separator is a part of its own, so the list has
    // one, three or five parts. A revelation and a count of 7 give name, dot, revelation, dot, "7
    // AYAHS".
    QStringList parts{surahName.toUpper()};
    if (!revelation.isEmpty())
        parts << tr("\u00B7") << revelation.toUpper();
    if (ayahCount)
        parts << tr("\u00B7") << tr("%1 AYAHS").arg(*ayahCount);
    return parts;
}

QList<MushafItem> MushafPageLogic::itemsOnPage(QuranState *quran, int page)
{
    return quran ? itemsOnPage(quran->quranPage(), page, quran->quranSurahNumber()) : QList<MushafItem>();
}

int MushafPageLogic::pageOf(QuranState *quran)
{
    return quran ? int(pageOf(quran->quranPage(), quran->quranAyahNumber())) : -1;
}

bool MushafPageLogic::startsSurah(QuranState *quran)
{
    return quran && startsSurah(quran->quranPage(), quran->quranAyahNumber());
}

bool MushafPageLogic::showsBasmala(QuranState *quran)
{
    return quran && showsBasmala(quran->quranPage(), quran->quranAyahNumber(), quran->quranSurahNumber());
}

QString MushafPageLogic::scrollIdentity(qint64 surah, const std::optional<qint64> &mushafPage)
{
    return u"%1-%2"_s.arg(surah).arg(mushafPage.value_or(0));
}

double MushafPageLogic::centredOffset(double itemY, double itemHeight, double viewHeight, double contentHeight)
{
    // An item at 900, 40 high, in a view of 600 wants offset 620; with content of 1000 the range
    // ends at 400, so the result is 400. The inner max keeps the upper bound from falling below 0
    // when the content is shorter than the view, which std::clamp does not allow.
    const double wanted = itemY + itemHeight / 2 - viewHeight / 2;
    return std::clamp(wanted, 0.0, std::max(0.0, contentHeight - viewHeight));
}

QString MushafPageLogic::markerName(int ayah)
{
    return tr("Ayah %1").arg(ayah);
}

#include "moc_MushafPageLogic.cpp"
