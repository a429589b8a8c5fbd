/*
 * Works out the prayer settings' texts and translates between picker rows and the values behind
 * them. The calculation pickers rest on the EnumTable of each option type: titles, the shown row
 * and the picked value all use a case's place in that table, so they agree as long as they share
 * it. The recording picker does the same with AdhanRecording::prayTimes(), but has an extra first
 * row while nothing is selected. No state is kept, so callers pass in the schedule, selection or
 * options each time.
 */
#include "PrayerSettingsTexts.h"

#include "CorvaneModels/Prayer/AdhanRecording.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Method = PrayerCalculationOptions::Method;
using School = PrayerCalculationOptions::School;
using HighLatitude = PrayerCalculationOptions::HighLatitude;

// Shared by the next prayer's text and symbol, so both choose the prayer by the same rule and
// calendar context.
std::optional<UpcomingPrayer> upcoming(const std::optional<PrayerSchedule> &schedule, const QDateTime &now)
{
    return schedule ? schedule->nextPrayer(now, CalendarContext::current()) : std::nullopt;
}

/// The picker's rows: the titles of one case table, in order.
template <typename E>
QStringList titlesOf()
{
    QStringList titles;
    for (const auto &row : EnumTable<E>::entries)
        titles.append(PrayerCalculationOptions::title(row.value));
    return titles;
}

// The place of a value in its case table, which is also its row in titlesOf(). A value that the
// table lacks gives -1, so no row is marked.
template <typename E>
int rowOf(E value)
{
    for (qsizetype index = 0; index < EnumTable<E>::count; ++index) {
        if (EnumTable<E>::entries[index].value == value)
            return int(index);
    }
    return -1;
}

// The reverse of rowOf(). The range is checked before the table is read, so a picker's -1 for "no
// row" leaves the field as it was.
template <typename E>
bool replaceWithRow(E &field, int row)
{
    if (row < 0 || row >= EnumTable<E>::count)
        return false;
    field = EnumTable<E>::entries[row].value;
    return true;
}

} // namespace

PrayerSettingsTexts::PrayerSettingsTexts(QObject *parent)
    : QObject(parent)
{
}

QString PrayerSettingsTexts::locationWarning(const QString &cityDraft, const QString &countryDraft)
{
    // White space alone counts as missing, and one blank field is enough for the warning. An empty
    // result means there is nothing to warn about.
    if (cityDraft.trimmed().isEmpty() || countryDraft.trimmed().isEmpty())
        return tr("Enter both city and country.");
    return {};
}

QString PrayerSettingsTexts::nextPrayer(const std::optional<PrayerSchedule> &schedule, const QDateTime &now,
                                        bool use24Hour)
{
    const std::optional<UpcomingPrayer> next = upcoming(schedule, now);
    if (!next)
        return {};
    return next->prayer.name + u" · "_s + next->prayer.displayValue(use24Hour);
}

QString PrayerSettingsTexts::nextPrayerSymbol(const std::optional<PrayerSchedule> &schedule, const QDateTime &now)
{
    const std::optional<UpcomingPrayer> next = upcoming(schedule, now);
    return next ? next->prayer.symbol() : QString();
}

QString PrayerSettingsTexts::timeZone(const std::optional<PrayerSchedule> &schedule)
{
    return schedule ? schedule->timeZoneIdentifier.value_or(QString()) : QString();
}

QString PrayerSettingsTexts::source(const std::optional<PrayerSchedule> &schedule)
{
    // A source that is present but empty is treated like a missing one, so the line never shows
    // blank.
    if (schedule && schedule->source && !schedule->source->isEmpty())
        return *schedule->source;
    return tr("Prayer times");
}

QStringList PrayerSettingsTexts::adhanPrayers()
{
    // The provider's own names, shown untranslated.
    return {u"Fajr"_s, u"Dhuhr"_s, u"Asr"_s, u"Maghrib"_s, u"Isha"_s};
}

QString PrayerSettingsTexts::prayerSymbol(const QString &name)
{
    return PrayerTime::symbol(name);
}

bool PrayerSettingsTexts::adhanOn(const QStringList &names, const QString &name)
{
    // The comparison is case-sensitive, so `name` has to be spelt as in the stored list: "fajr"
    // does not match "Fajr".
    return names.contains(name);
}

QStringList PrayerSettingsTexts::recordingNames(const std::optional<QString> &selectedID)
{
    QStringList names;
    // A missing ID and an empty one both mean that nothing is selected. The extra row moves each
    // recording down by one, which recordingIndex() and recordingID() must take into account in
    // the same way.
    if (selectedID.value_or(QString()).isEmpty())
        names.append(tr("Choose…"));
    for (const AdhanRecording &recording : AdhanRecording::prayTimes())
        names.append(recording.name);
    return names;
}

int PrayerSettingsTexts::recordingIndex(const std::optional<QString> &selectedID)
{
    const QString selected = selectedID.value_or(QString());
    if (selected.isEmpty())
        return 0;
    // With a selection the placeholder row is gone, so a recording's place in the list is its row
    // without any shift.
    const QList<AdhanRecording> &offered = AdhanRecording::prayTimes();
    for (qsizetype index = 0; index < offered.size(); ++index) {
        if (offered.at(index).id == selected)
            return int(index);
    }
    return -1;
}

QString PrayerSettingsTexts::recordingID(const std::optional<QString> &selectedID, int row)
{
    // Below the placeholder while nothing is selected.
    const int offset = selectedID.value_or(QString()).isEmpty() ? 1 : 0;
    const QList<AdhanRecording> &offered = AdhanRecording::prayTimes();
    // With nothing selected, row 0 gives -1 and so an empty ID, and row 2 gives the recording at
    // place 1. With a selection, row 0 is already the first recording. `selectedID` must therefore
    // be the one the shown rows were built from.
    const int index = row - offset;
    return index >= 0 && index < offered.size() ? offered.at(index).id : QString();
}

bool PrayerSettingsTexts::soundSaved(const std::optional<QUrl> &sound)
{
    // A URL that is not a local file gives an empty path, and a folder is not a file, so both
    // count as not saved. The disk is asked at each call.
    return sound && QFileInfo(sound->toLocalFile()).isFile();
}

QString PrayerSettingsTexts::volumePercent(double volume)
{
    // NaN shows as 0. Other values are not limited: 0.456 shows as 46 and 1.5 as 150, each with
    // the locale's percent sign.
    const double percent = std::isnan(volume) ? 0 : volume * 100;
    return QLocale().toString(percent, 'f', 0) + QLocale().percent();
}

QString PrayerSettingsTexts::soundFileLine(const std::optional<QUrl> &sound)
{
    // Only the URL's presence matters here, so the name also shows for a file that soundSaved()
    // does not find.
    if (sound)
        return sound->fileName();
    return tr("Choose an audio file to enable playback.");
}

QStringList PrayerSettingsTexts::calculationTitles(PrayerCalculationPart::Part part)
{
    // With no default case, compilers can warn when a part is added but not handled. The return
    // below the switch answers a number outside the enumeration, which a cast can produce.
    switch (part) {
    case PrayerCalculationPart::Method:
        return titlesOf<Method>();
    case PrayerCalculationPart::School:
        return titlesOf<School>();
    case PrayerCalculationPart::HighLatitude:
        return titlesOf<HighLatitude>();
    }
    return {};
}

QString PrayerSettingsTexts::calculationLabel(PrayerCalculationPart::Part part)
{
    switch (part) {
    case PrayerCalculationPart::Method:
        return tr("Calculation method");
    case PrayerCalculationPart::School:
        return tr("Asr school");
    case PrayerCalculationPart::HighLatitude:
        return tr("High-latitude rule");
    }
    return {};
}

int PrayerSettingsTexts::calculationIndex(const PrayerCalculationOptions &calculation, PrayerCalculationPart::Part part)
{
    switch (part) {
    case PrayerCalculationPart::Method:
        return rowOf(calculation.method);
    case PrayerCalculationPart::School:
        return rowOf(calculation.school);
    case PrayerCalculationPart::HighLatitude:
        return rowOf(calculation.highLatitude);
    }
    return -1;
}

// The options are taken by value, so the change is made to a copy and the caller's own stay as
// they were. An unknown part or row returns that copy unchanged.
PrayerCalculationOptions PrayerSettingsTexts::calculationWith(PrayerCalculationOptions calculation,
                                                              PrayerCalculationPart::Part part, int row)
{
    switch (part) {
    case PrayerCalculationPart::Method:
        replaceWithRow(calculation.method, row);
        break;
    case PrayerCalculationPart::School:
        replaceWithRow(calculation.school, row);
        break;
    case PrayerCalculationPart::HighLatitude:
        replaceWithRow(calculation.highLatitude, row);
        break;
    }
    return calculation;
}

QString PrayerSettingsTexts::calculationNote()
{
    return tr("Malaysia uses JAKIM zone times via the Solat MY zone service. Singapore uses the published MUIS "
              "timetable; calculation settings do not override either. Elsewhere, AlAdhan provides calculated "
              "times, not official timetables. Indonesia, Brunei and Thailand have not been validated against "
              "their local authorities. Automatic may select a neighbouring country’s method. Confirm with your "
              "local mosque before relying on reminders.");
}

// Titles and addresses are matched by place, so an entry added, removed or moved here needs the
// same change in calculationLinkAddresses().
QStringList PrayerSettingsTexts::calculationLinkTitles()
{
    return {tr("AlAdhan · methods and accuracy"), tr("Calculation credit · PrayTimes.org"),
            tr("Contains MUIS Muslim Prayer Timetable data · data.gov.sg"), tr("Singapore Open Data Licence")};
}

QStringList PrayerSettingsTexts::calculationLinkAddresses()
{
    return {u"https://aladhan.com/calculation-methods"_s, u"https://praytimes.org/"_s,
            u"https://data.gov.sg/datasets/d_a6a206cba471fe04b62dd886ef5eaf22/view"_s,
            u"https://data.gov.sg/open-data-licence"_s};
}

#include "moc_PrayerSettingsTexts.cpp"
