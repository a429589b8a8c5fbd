/*
 * Turns the plain values held by the editor's sections into texts, picker places and dates.
 * Nothing is stored here: the methods are static and work from their arguments, asking QLocale for
 * the user's formats. Months arrive counted from 0 while QDate counts from 1, so the calendar
 * methods convert them first.
 */
#include "ModuleEditorTexts.h"

#include "CorvaneModels/Links/LinkShortcut.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<double, 4> focusPresetMinutes{15, 25, 45, 60};

} // namespace

ModuleEditorTexts::ModuleEditorTexts(QObject *parent)
    : QObject(parent)
{
}

bool ModuleEditorTexts::isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

QString ModuleEditorTexts::countOf(int count, int capacity)
{
    return tr("%1 of %2").arg(count).arg(capacity);
}

QList<double> ModuleEditorTexts::focusPresets()
{
    return {focusPresetMinutes.cbegin(), focusPresetMinutes.cend()};
}

// The match is exact: 1500 s is 25 minutes and gives place 1, while 1530 s is 25.5 and gives -1.
int ModuleEditorTexts::focusPresetIndex(double seconds)
{
    const double minutes = seconds / 60;
    for (std::size_t index = 0; index < focusPresetMinutes.size(); ++index) {
        if (focusPresetMinutes[index] == minutes)
            return int(index);
    }
    return -1;
}

int ModuleEditorTexts::focusMinutes(double seconds)
{
    // NaN and the infinities have no int value, so they show as 0 instead of reaching the cast.
    return std::isfinite(seconds) ? int(std::trunc(seconds / 60)) : 0;
}

QString ModuleEditorTexts::focusMinutesLabel(double seconds)
{
    return tr("%1 minutes").arg(focusMinutes(seconds));
}

QString ModuleEditorTexts::nextPrayer(PrayerState *prayer, bool uses24Hour, const QDateTime &now)
{
    if (!prayer || !prayer->prayer())
        return {};
    const std::optional<UpcomingPrayer> next = prayer->prayer()->nextPrayer(now.toUTC());
    if (!next)
        return {};
    return next->prayer.name + u" · "_s + next->prayer.displayValue(uses24Hour);
}

int ModuleEditorTexts::leadingDays(int year, int month)
{
    const QDate first(year, month + 1, 1);
    if (!first.isValid())
        return 0;
    // Qt numbers Monday 1 to Sunday 7, and adding 7 keeps the remainder from going negative. A 1st
    // on Monday in a week starting on Sunday gives (1 - 7 + 7) % 7 = 1.
    return (first.dayOfWeek() - int(QLocale().firstDayOfWeek()) + 7) % 7;
}

QDateTime ModuleEditorTexts::movedDay(const QDateTime &day, int days, int months)
{
    const QDate from = day.toLocalTime().date();
    if (!from.isValid())
        return {};
    // Starting from the 1st keeps the month right before the day is cut. From 31 January, one
    // month on, min(31, 28) - 1 adds 27 days to 1 February and gives the 28th; `days` counts on
    // from there.
    const QDate first = QDate(from.year(), from.month(), 1).addMonths(months);
    const QDate target = first.addDays(std::min(from.day(), first.daysInMonth()) - 1 + days);
    return QDateTime(target, QTime(12, 0));
}

QDateTime ModuleEditorTexts::monthGridStart(int year, int month)
{
    const QDate first(year, month + 1, 1);
    if (!first.isValid())
        return {};
    const int back = leadingDays(year, month);
    // A month that begins on the week's first day goes back a whole week, needing at most 7 + 31 =
    // 38 of the 42 cells.
    return QDateTime(first.addDays(-(back == 0 ? 7 : back)), QTime(12, 0));
}

QString ModuleEditorTexts::shortDay(const QDateTime &date)
{
    return QLocale().toString(date.toLocalTime().date(), QLocale::ShortFormat);
}

QString ModuleEditorTexts::monthTitle(int year, int month)
{
    // Counting on from January lets month 12 mean January of the next year.
    return QLocale().toString(QDate(year, 1, 1).addMonths(month), u"MMMM yyyy"_s);
}

QString ModuleEditorTexts::longDay(int year, int month, int day)
{
    return QLocale().toString(QDate(year, 1, 1).addMonths(month).addDays(day - 1), QLocale::LongFormat);
}

QString ModuleEditorTexts::armedFor(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    const QLocale locale;
    return locale.toString(local.date(), u"MMM d, yyyy"_s) + u", "_s + locale.toString(local.time(), QLocale::ShortFormat);
}

QString ModuleEditorTexts::linkName(const QUrl &url)
{
    return LinkShortcut{url}.name();
}

QString ModuleEditorTexts::linkAddress(const QUrl &url)
{
    return LinkShortcut{url}.id();
}

QUrl ModuleEditorTexts::favicon(const QUrl &url)
{
    return LinkShortcut{url}.faviconURL().value_or(QUrl());
}

#include "moc_ModuleEditorTexts.cpp"
