/*
 * Turns a prayer's clock text and name into display text and a symbol name, without changing the
 * stored fields. A text that cannot be read as a clock time is shown as the provider wrote it.
 */
#include "PrayerTime.h"

#include "PrayerClock.h"

using namespace Qt::StringLiterals;

QString PrayerTime::displayValue(bool use24Hour) const
{
    if (use24Hour)
        return value;
    return twelveHour(value).value_or(value);
}

std::optional<QString> PrayerTime::twelveHour(QStringView text)
{
    const QList<QStringView> pieces = text.split(u':', Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    const std::optional<qint64> hour = PrayerClock::wholeNumber(pieces.at(0));
    const std::optional<qint64> minute = PrayerClock::wholeNumber(pieces.at(1));
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59)
        return std::nullopt;
    // Hours 0 and 12 both leave remainder 0 and must read 12: "00:05" gives "12:05 AM", "13:05"
    // gives "1:05 PM".
    const qint64 figure = *hour % 12 == 0 ? 12 : *hour % 12;
    return u"%1:%2 %3"_s.arg(figure)
        .arg(*minute, 2, 10, QLatin1Char('0'))
        .arg(*hour < 12 ? u"AM"_s : u"PM"_s);
}

QString PrayerTime::symbol() const
{
    return symbol(name);
}

QString PrayerTime::symbol(const QString &prayerName)
{
    const QString key = prayerName.trimmed().toLower();
    if (key == "fajr"_L1)
        return u"sunrise.fill"_s;
    if (key == "dhuhr"_L1)
        return u"sun.max.fill"_s;
    if (key == "asr"_L1)
        return u"sun.min.fill"_s;
    if (key == "maghrib"_L1)
        return u"sunset.fill"_s;
    if (key == "isha"_L1)
        return u"moon.stars.fill"_s;
    // A name outside the five above, an empty one included, still gets a symbol.
    return u"moon.fill"_s;
}

#include "moc_PrayerTime.cpp"
