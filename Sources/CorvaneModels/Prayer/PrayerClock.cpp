#include "PrayerClock.h"

#include "CorvaneModels/Calendar/CalendarContext.h"

#include <QtCore/QList>

#include <limits>

namespace PrayerClock {

std::optional<qint64> wholeNumber(QStringView text)
{
    bool negative = false;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // Accumulate towards the negative side, which holds one more value than the positive.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        const qint64 digit = unit - u'0';
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == lowest)
        return std::nullopt;
    return -value;
}

std::optional<Reading> reading(QStringView text)
{
    QList<qint64> numbers;
    for (const QStringView piece : text.split(u':', Qt::SkipEmptyParts)) {
        if (const std::optional<qint64> number = wholeNumber(piece))
            numbers.append(*number);
    }
    if (numbers.size() != 2)
        return std::nullopt;
    return Reading{numbers.at(0), numbers.at(1)};
}

std::optional<QDateTime> moment(Reading reading, const QDateTime &instant, const CalendarContext &calendar)
{
    if (reading.hour < 0 || reading.hour > 23 || reading.minute < 0 || reading.minute > 59)
        return std::nullopt;
    return calendar.instant(calendar.day(instant), QTime(int(reading.hour), int(reading.minute)));
}

std::optional<QDateTime> moment(QStringView text, const QDateTime &instant, const CalendarContext &calendar)
{
    if (const std::optional<Reading> read = reading(text))
        return moment(*read, instant, calendar);
    return std::nullopt;
}

} // namespace PrayerClock
