/*
 * Turns raw values, calendar sources and feature states into the texts the editor sections show.
 * The picker lists and titles come from the enum tables through three shared templates. The
 * calendar texts all pass through calendarSourceUrl(), so a source's name, its detail and the
 * matching of its problems rest on one reading of the entry. Nothing is stored, and the functions
 * that take a state accept null.
 */
#include "UtilityEditorTexts.h"

#include "CorvaneModels/Calendar/CalendarState.h"
#include "CorvaneServices/Quran/QuranReading.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

template <typename Enum>
QStringList utilityRawValues()
{
    QStringList values;
    for (const auto &row : EnumTable<Enum>::entries)
        values.append(QString::fromLatin1(row.raw));
    return values;
}

// Walks the same table as utilityRawValues(), so index i in both lists means the same entry; a
// picker can pair them by position.
template <typename Enum>
QStringList utilityTitles()
{
    QStringList titles;
    for (const auto &row : EnumTable<Enum>::entries)
        titles.append(title(row.value));
    return titles;
}

// A raw value the enum does not know comes back unchanged, so a stored choice still shows as
// something.
template <typename Enum>
QString utilityTitleOf(const QString &raw)
{
    const std::optional<Enum> known = fromRaw<Enum>(raw);
    return known ? title(*known) : raw;
}

/// The source as the reader reads it.
QUrl calendarSourceUrl(const QString &source)
{
    // Trimming comes first, or a path with a leading space would miss the slash test. A bare path
    // needs fromLocalFile(), since QUrl("/home/a.ics") has no scheme and isLocalFile() would be
    // false for it.
    const QString entry = source.trimmed();
    return entry.startsWith(u'/') ? QUrl::fromLocalFile(entry) : QUrl(entry);
}

} // namespace

UtilityEditorTexts::UtilityEditorTexts(QObject *parent)
    : QObject(parent)
{
}

QStringList UtilityEditorTexts::quranTranslations()
{
    return utilityRawValues<QuranTranslation>();
}

QStringList UtilityEditorTexts::quranTranslationTitles()
{
    return utilityTitles<QuranTranslation>();
}

QString UtilityEditorTexts::quranTranslationTitle(const QString &edition)
{
    return utilityTitleOf<QuranTranslation>(edition);
}

QStringList UtilityEditorTexts::quranReciters()
{
    return utilityRawValues<QuranReciter>();
}

QStringList UtilityEditorTexts::quranReciterTitles()
{
    return utilityTitles<QuranReciter>();
}

QString UtilityEditorTexts::quranReciterTitle(const QString &reciter)
{
    return utilityTitleOf<QuranReciter>(reciter);
}

QString UtilityEditorTexts::quranReading(QuranState *state)
{
    if (!state)
        return {};
    // The position is looked up by the selected ayah in the open page, then handed to the overload
    // that builds the text.
    return quranReading(state->quranSurahs(), state->quranSurahNumber(), state->quranAyahNumber(),
                        quranPosition(state->quranPage(), state->quranAyahNumber()));
}

QString UtilityEditorTexts::quranReading(const QList<QuranSurah> &surahs, qint64 surah, qint64 ayah,
                                         std::optional<double> position)
{
    const auto listed = std::find_if(surahs.cbegin(), surahs.cend(),
                                     [surah](const QuranSurah &entry) { return entry.number == surah; });
    const QString name = listed != surahs.cend() ? listed->englishName : u"Surah "_s + QString::number(surah);
    QString text = name + u' ' + QString::number(surah) + u':' + QString::number(ayah);
    // Rounded to the nearest whole percent: 37.6 gives "38% through". Without a position the text
    // ends after the ayah number.
    if (position)
        text += u" · "_s + tr("%1% through").arg(static_cast<qint64>(std::round(*position)));
    return text;
}

std::optional<double> UtilityEditorTexts::quranPosition(const QList<QuranPageAyah> &page, qint64 ayah)
{
    const auto found = std::find_if(page.cbegin(), page.cend(),
                                    [ayah](const QuranPageAyah &entry) { return entry.number == ayah; });
    // Two cases give none: the ayah is not on this page, or its entry has no global number to
    // measure from.
    if (found == page.cend() || !found->globalNumber)
        return std::nullopt;
    return QuranReading::position(*found->globalNumber);
}

int UtilityEditorTexts::bigCalendarEventCount(CalendarFeatureState *state)
{
    return state ? static_cast<int>(state->bigCalendarEvents().size()) : 0;
}

bool UtilityEditorTexts::calendarDenied(CalendarFeatureState *state)
{
    return state && std::holds_alternative<CalendarState::Denied>(state->calendar().value);
}

QString UtilityEditorTexts::calendarSourceName(const QString &source)
{
    const QUrl url = calendarSourceUrl(source);
    if (url.isLocalFile())
        return QFileInfo(url.toLocalFile()).fileName();
    // An entry that yields no host is shown as it was given, so its row is never blank because of
    // a failed parse.
    return url.host().isEmpty() ? source : url.host();
}

QString UtilityEditorTexts::calendarSourceDetail(const QString &source)
{
    const QUrl url = calendarSourceUrl(source);
    if (url.isLocalFile())
        return QFileInfo(url.toLocalFile()).absolutePath();
    return tr("%1 address").arg(url.scheme().toLower());
}

QString UtilityEditorTexts::calendarSourceProblems(const QString &source, CalendarFeatureState *calendar)
{
    return calendarSourceProblems(source, calendar ? calendar->calendarProblems() : QStringList());
}

// Picks out problems by the prefix "name:" and strips it: for "/home/a/team.ics", "team.ics: not
// readable" becomes "not readable". The prefix is built with calendarSourceName(), so changing
// that name also changes which problems match.
QString UtilityEditorTexts::calendarSourceProblems(const QString &source, const QStringList &problems)
{
    const QString lead = calendarSourceName(source) + u':';
    QStringList own;
    for (const QString &problem : problems) {
        // The colon is part of the prefix, so "team.ics" does not claim a problem led by
        // "team.ics.bak:".
        if (problem.startsWith(lead))
            own.append(problem.mid(lead.size()).trimmed());
    }
    return own.join(u'\n');
}

QString UtilityEditorTexts::calendarFileEntry(const QUrl &file)
{
    return file.isLocalFile() ? file.toLocalFile() : file.toString();
}

QString UtilityEditorTexts::analyticsSteps()
{
    // Each step is translated on its own, with the line breaks kept outside the translated
    // strings.
    return tr("1. Google Cloud → IAM → Service accounts → create one, then Keys → Add key → JSON.") + u'\n'
        + tr("2. Enable the \"Google Analytics Data API\" for that project.") + u'\n'
        + tr("3. GA4 Admin → Property access management → add the service account's email as Viewer.");
}

#include "moc_UtilityEditorTexts.cpp"
