#include "PrayerSettingsTexts.h"

#include "CorvaneFeatures/Prayer/AdhanVoiceStatus.h"
#include "CorvaneModels/Prayer/AdhanRecording.h"
#include "CorvaneModels/Prayer/PrayerCalculationOptions.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Method = PrayerCalculationOptions::Method;
using School = PrayerCalculationOptions::School;
using HighLatitude = PrayerCalculationOptions::HighLatitude;

template <typename T>
std::optional<T> present(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return value.value<T>();
}

std::optional<QString> presentText(const QVariant &value)
{
    return present<QString>(value);
}

std::optional<QUrl> presentFile(const QVariant &value)
{
    if (const std::optional<QUrl> url = present<QUrl>(value))
        return url;
    // QML may hand a file address over as its text.
    if (const std::optional<QString> text = presentText(value); text && !text->isEmpty())
        return QUrl(*text);
    return std::nullopt;
}

std::optional<UpcomingPrayer> upcoming(const QVariant &schedule, const QDateTime &now)
{
    const std::optional<PrayerSchedule> day = present<PrayerSchedule>(schedule);
    return day ? day->nextPrayer(now, CalendarContext::current()) : std::nullopt;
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

template <typename E>
int rowOf(E value)
{
    for (qsizetype index = 0; index < EnumTable<E>::count; ++index) {
        if (EnumTable<E>::entries[index].value == value)
            return int(index);
    }
    return -1;
}

template <typename E>
bool replaceWithRaw(E &field, QStringView raw)
{
    bool ok = false;
    const int value = raw.toInt(&ok);
    for (const auto &row : EnumTable<E>::entries) {
        if (ok && row.raw == value) {
            field = row.value;
            return true;
        }
    }
    return false;
}

/// The calculation of a "method|school|highLatitude" key; the defaults for parts it lacks.
PrayerCalculationOptions calculationOfKey(const QString &key)
{
    PrayerCalculationOptions options;
    const QList<QStringView> parts = QStringView(key).split(u'|');
    if (parts.size() == 3) {
        replaceWithRaw(options.method, parts.at(0));
        replaceWithRaw(options.school, parts.at(1));
        replaceWithRaw(options.highLatitude, parts.at(2));
    }
    return options;
}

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
    if (cityDraft.trimmed().isEmpty() || countryDraft.trimmed().isEmpty())
        return tr("Enter both city and country.");
    return {};
}

QString PrayerSettingsTexts::nextPrayer(const QVariant &schedule, const QDateTime &now, bool use24Hour)
{
    const std::optional<UpcomingPrayer> next = upcoming(schedule, now);
    if (!next)
        return {};
    return next->prayer.name + u" · "_s + next->prayer.displayValue(use24Hour);
}

QString PrayerSettingsTexts::nextPrayerSymbol(const QVariant &schedule, const QDateTime &now)
{
    const std::optional<UpcomingPrayer> next = upcoming(schedule, now);
    return next ? next->prayer.symbol() : QString();
}

QString PrayerSettingsTexts::timeZone(const QVariant &schedule)
{
    const std::optional<PrayerSchedule> day = present<PrayerSchedule>(schedule);
    return day ? day->timeZoneIdentifier.value_or(QString()) : QString();
}

QString PrayerSettingsTexts::source(const QVariant &schedule)
{
    const std::optional<PrayerSchedule> day = present<PrayerSchedule>(schedule);
    if (day && day->source && !day->source->isEmpty())
        return *day->source;
    return tr("Prayer times");
}

QDateTime PrayerSettingsTexts::updatedAt(const QVariant &date)
{
    return present<QDateTime>(date).value_or(QDateTime());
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
    return names.contains(name);
}

QStringList PrayerSettingsTexts::recordingNames(const QVariant &selectedID)
{
    QStringList names;
    if (presentText(selectedID).value_or(QString()).isEmpty())
        names.append(tr("Choose…"));
    for (const AdhanRecording &recording : AdhanRecording::prayTimes())
        names.append(recording.name);
    return names;
}

int PrayerSettingsTexts::recordingIndex(const QVariant &selectedID)
{
    const QString selected = presentText(selectedID).value_or(QString());
    if (selected.isEmpty())
        return 0;
    const QList<AdhanRecording> &offered = AdhanRecording::prayTimes();
    for (qsizetype index = 0; index < offered.size(); ++index) {
        if (offered.at(index).id == selected)
            return int(index);
    }
    return -1;
}

QString PrayerSettingsTexts::recordingID(const QVariant &selectedID, int row)
{
    // Below the placeholder while nothing is selected.
    const int offset = presentText(selectedID).value_or(QString()).isEmpty() ? 1 : 0;
    const QList<AdhanRecording> &offered = AdhanRecording::prayTimes();
    const int index = row - offset;
    return index >= 0 && index < offered.size() ? offered.at(index).id : QString();
}

QString PrayerSettingsTexts::voiceState(bool downloading, const QVariant &sound)
{
    if (downloading)
        return u"downloading"_s;
    const std::optional<QUrl> file = presentFile(sound);
    return file && QFileInfo(file->toLocalFile()).isFile() ? u"saved"_s : u"missing"_s;
}

QString PrayerSettingsTexts::voiceTitle(bool downloading, const QVariant &progress, const QVariant &detail,
                                        const QVariant &sound)
{
    return AdhanVoiceStatus::of(downloading, present<double>(progress), presentText(detail), presentFile(sound)).title;
}

QString PrayerSettingsTexts::voiceDetail(bool downloading, const QVariant &progress, const QVariant &detail,
                                         const QVariant &sound)
{
    return AdhanVoiceStatus::of(downloading, present<double>(progress), presentText(detail), presentFile(sound))
        .detail.value_or(QString());
}

QString PrayerSettingsTexts::volumePercent(double volume)
{
    const double percent = std::isnan(volume) ? 0 : volume * 100;
    return QLocale().toString(percent, 'f', 0) + QLocale().percent();
}

QString PrayerSettingsTexts::soundFileLine(const QVariant &sound)
{
    if (const std::optional<QUrl> file = presentFile(sound))
        return file->fileName();
    return tr("Choose an audio file to enable playback.");
}

QStringList PrayerSettingsTexts::calculationTitles(const QString &field)
{
    if (field == "method"_L1)
        return titlesOf<Method>();
    if (field == "school"_L1)
        return titlesOf<School>();
    if (field == "highLatitude"_L1)
        return titlesOf<HighLatitude>();
    return {};
}

QString PrayerSettingsTexts::calculationLabel(const QString &field)
{
    if (field == "method"_L1)
        return tr("Calculation method");
    if (field == "school"_L1)
        return tr("Asr school");
    if (field == "highLatitude"_L1)
        return tr("High-latitude rule");
    return {};
}

QString PrayerSettingsTexts::calculationKey(PrayerState *state)
{
    return state ? state->prayerCalculation().cacheKey() : PrayerCalculationOptions{}.cacheKey();
}

int PrayerSettingsTexts::calculationIndex(const QString &key, const QString &field)
{
    const PrayerCalculationOptions calculation = calculationOfKey(key);
    if (field == "method"_L1)
        return rowOf(calculation.method);
    if (field == "school"_L1)
        return rowOf(calculation.school);
    if (field == "highLatitude"_L1)
        return rowOf(calculation.highLatitude);
    return -1;
}

QVariant PrayerSettingsTexts::calculationWith(const QString &key, const QString &field, int row)
{
    PrayerCalculationOptions calculation = calculationOfKey(key);
    if (field == "method"_L1)
        replaceWithRow(calculation.method, row);
    else if (field == "school"_L1)
        replaceWithRow(calculation.school, row);
    else if (field == "highLatitude"_L1)
        replaceWithRow(calculation.highLatitude, row);
    return QVariant::fromValue(calculation);
}

QString PrayerSettingsTexts::calculationNote()
{
    return tr("Malaysia uses JAKIM zone times via the Solat MY zone service. Singapore uses the published MUIS "
              "timetable; calculation settings do not override either. Elsewhere, AlAdhan provides calculated "
              "times, not official timetables. Indonesia, Brunei and Thailand have not been validated against "
              "their local authorities. Automatic may select a neighbouring country’s method. Confirm with your "
              "local mosque before relying on reminders.");
}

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
