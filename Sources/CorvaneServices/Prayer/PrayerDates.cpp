/*
 * Converts between instants and fixed-pattern text, and finds day boundaries, in a time zone the
 * caller passes each time. Reading is done by a small hand-written parser that walks the pattern
 * and the text together, while writing goes through the C locale. Day arithmetic is handed to a
 * CalendarContext made for the call, so no state is kept and the functions can be called in any
 * order.
 */
#include "PrayerDates.h"

#include "CorvaneServices/Networking/InternetDateTime.h"

#include "CorvaneModels/Calendar/CalendarContext.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace PrayerDates {

namespace {

// The order matters: parse() takes the index plus one as the month, so "Aug" at index 7 gives 8.
constexpr std::array<QStringView, 12> monthAbbreviations = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                            u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

CalendarContext calendarIn(const QTimeZone &zone)
{
    return CalendarContext{.timeZone = zone};
}

/// Reads one to `maxDigits` digits (exactly `maxDigits` when `exact`) at `at`.
std::optional<int> number(QStringView text, qsizetype &at, int maxDigits, bool exact)
{
    int value = 0;
    int count = 0;
    // isDigit() also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // value, hence the ASCII limit.
    while (at < text.size() && count < maxDigits && text[at].isDigit() && text[at].unicode() < 128) {
        value = value * 10 + (text[at].unicode() - u'0');
        ++at;
        ++count;
    }
    if (count == 0 || (exact && count != maxDigits))
        return std::nullopt;
    return value;
}

} // namespace

// An invalid instant or zone gives an empty string.
QString format(const QDateTime &instant, const QTimeZone &zone, QStringView pattern)
{
    if (!instant.isValid() || !zone.isValid())
        return {};
    return QLocale::c().toString(instant.toTimeZone(zone), pattern);
}

std::optional<QDateTime> parse(QStringView text, QStringView pattern, const QTimeZone &zone)
{
    if (!zone.isValid())
        return std::nullopt;
    // The clock fields start at 0, so a pattern without them means midnight. Day and month start
    // at -1, so a pattern lacking either ends in an invalid date and no result.
    int day = -1, month = -1, year = -1, hour = 0, minute = 0, second = 0;
    qsizetype at = 0;
    qsizetype p = 0;
    while (p < pattern.size()) {
        const QStringView rest = pattern.mid(p);
        std::optional<int> read;
        if (rest.startsWith(u"yyyy")) {
            read = number(text, at, 4, true);
            year = read.value_or(-1);
            p += 4;
        } else if (rest.startsWith(u"MMM")) {
            read.reset();
            for (std::size_t index = 0; index < monthAbbreviations.size(); ++index) {
                if (text.mid(at, 3).compare(monthAbbreviations[index], Qt::CaseInsensitive) == 0) {
                    read = int(index) + 1;
                    at += 3;
                    break;
                }
            }
            month = read.value_or(-1);
            p += 3;
        } else if (rest.startsWith(u"MM") || rest.startsWith(u"dd") || rest.startsWith(u"HH")
                   || rest.startsWith(u"mm") || rest.startsWith(u"ss")) {
            // Reading stops at the first non-digit, so with "dd-MMM-yyyy" both "1-Aug-2025" and
            // "01-Aug-2025" give day 1.
            read = number(text, at, 2, false);
            const int value = read.value_or(-1);
            switch (rest[0].unicode()) {
            case u'M': month = value; break;
            case u'd': day = value; break;
            case u'H': hour = value; break;
            case u'm': minute = value; break;
            default: second = value; break;
            }
            p += 2;
        } else {
            // A literal must match exactly. It reads no number, so it skips the check after the
            // branches.
            if (at >= text.size() || text[at] != pattern[p])
                return std::nullopt;
            ++at;
            ++p;
            continue;
        }
        if (!read)
            return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // Range checks are left to Qt's types, which reject 31 February or hour 24.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return calendarIn(zone).instant(date, time);
}

std::optional<QDateTime> startOfDay(const QDateTime &instant, const QTimeZone &zone)
{
    const CalendarContext calendar = calendarIn(zone);
    return calendar.startOfDay(calendar.day(instant));
}

std::optional<QDateTime> endOfDay(const QDateTime &instant, const QTimeZone &zone)
{
    const CalendarContext calendar = calendarIn(zone);
    const QDate day = calendar.day(instant);
    if (!day.isValid())
        return std::nullopt;
    // Steps by calendar date rather than by 24 hours, so a day lengthened or shortened by a clock
    // change still ends at the right instant.
    return calendar.startOfDay(day.addDays(1));
}

std::optional<QDateTime> addingDays(const QDateTime &instant, int days, const QTimeZone &zone)
{
    return calendarIn(zone).addingDays(instant, days);
}

std::optional<QDateTime> internetDateTime(QStringView text)
{
    // The timetable services write whole seconds and "+08:00"; anything else is a text of
    // another kind.
    const bool colonOffset = text.endsWith(u'Z') || (text.size() > 3 && text[text.size() - 3] == u':');
    // In "+08:00" the third character from the end is a colon; in "+0800" it is '8', so that form
    // is refused.
    if (text.contains(u'.') || !colonOffset)
        return std::nullopt;
    return InternetDateTime::read(text);
}

} // namespace PrayerDates
