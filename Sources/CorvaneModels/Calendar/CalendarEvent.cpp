#include "CalendarEvent.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 msecsPerMinute = 60'000;
constexpr qint64 imminentMSecs = 300'000;

/// Whole minutes from `from` to `to`, rounded towards positive infinity.
qint64 minutesRoundedUp(const QDateTime &from, const QDateTime &to)
{
    const qint64 msecs = from.msecsTo(to);
    qint64 minutes = msecs / msecsPerMinute; // towards zero: already rounded up when negative
    if (msecs > 0 && msecs % msecsPerMinute != 0)
        ++minutes;
    return minutes;
}

} // namespace

bool CalendarEvent::hasEnded(const QDateTime &now) const
{
    return endDate <= now;
}

bool CalendarEvent::isImminent(const QDateTime &now) const
{
    return now.msecsTo(startDate) <= imminentMSecs;
}

QString CalendarEvent::countdown(const QDateTime &now) const
{
    const qint64 minutes = minutesRoundedUp(now, startDate);
    if (minutes < 0)
        return u"Live now"_s;
    if (minutes == 0)
        return u"Starting"_s;
    if (minutes == 1)
        return u"In 1 min"_s;
    if (minutes < 60)
        return u"In %1 min"_s.arg(minutes);
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    if (rest != 0)
        return u"In %1h %2m"_s.arg(hours).arg(rest);
    return u"In %1h"_s.arg(hours);
}

size_t qHash(const CalendarEvent &event, size_t seed) noexcept
{
    // Each optional adds a presence marker before its value, so absent and empty differ.
    return qHashMulti(seed, event.title, event.startDate, event.endDate, event.calendar,
                      event.url.has_value(), event.url.value_or(QUrl()), event.isAllDay,
                      event.colorHex.has_value(), event.colorHex.value_or(QString()));
}

#include "moc_CalendarEvent.cpp"
